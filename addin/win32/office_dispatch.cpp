/*
 * Puts the add-in's Office model over PowerPoint's automation objects through late-bound IDispatch
 * calls. DispatchApplication gives the root adapter. Each property or method that yields another
 * object comes back through Wrap, so every adapter down the walk (presentation, slide, shapes,
 * shape, OLE format, control, settings) shares the root's checker. The Get helpers clear their
 * output first and turn a Variant of the wrong type into DISP_E_TYPEMISMATCH. URL, Movie, Base,
 * FlashVars and FullName go through GetExactText, and the other texts through ToAnsi.
 */
#include "addin/win32/office_dispatch.h"

#include <string>
#include <utility>

#include "addin/win32/dispatch_adapter.h"
#include "platform/win32/com/com_ptr.h"
#include "platform/win32/com/dispatch.h"
#include "platform/win32/com/result_macros.h"
#include "platform/win32/wide_text.h"

// {D27CDB6C-AE6D-11CF-96B8-444553540000}
const IID kIidShockwaveFlash = {0xD27CDB6C, 0xAE6D, 0x11CF,
                                {0x96, 0xB8, 0x44, 0x45, 0x53, 0x54, 0x00, 0x00}};
// {6C497D62-8919-413C-82DB-E935FB3EC584}
const IID kIidWmpPlayer4 = {0x6C497D62, 0x8919, 0x413C,
                            {0x82, 0xDB, 0xE9, 0x35, 0xFB, 0x3E, 0xC5, 0x84}};

namespace {

using office::HResult;

// MsoTriState's true, which PowerPoint's flags take and give.
constexpr int32_t kMsoTrue = -1;

// Reads a property as text in the system code page. The text is cleared first, so any failure
// leaves it empty, including a value that is not text.
HResult GetText(IDispatch* object, const char* name, std::string* text) {
  text->clear();
  Variant value;
  RETURN_IF_FAILED(DispatchGet(object, name, &value));
  return value.ToAnsi(text) ? S_OK : DISP_E_TYPEMISMATCH;
}

// A text that names a file: a character the code page lacks must not arrive as its
// look-alike, which would name another file.
HResult GetExactText(IDispatch* object, const char* name, std::string* text) {
  // Cleared before anything can fail, so a caller never sees a stale name next to an error.
  text->clear();
  Variant value;
  std::wstring wide;
  RETURN_IF_FAILED(DispatchGet(object, name, &value));
  // Read wide first, so that the conversion below can report the characters CP_ACP cannot spell
  // instead of substituting them.
  if (!value.ToWide(&wide)) return DISP_E_TYPEMISMATCH;
  bool unspellable = false;
  std::string ansi = BytesFromWide(wide, CP_ACP, &unspellable);
  // The text stays empty and the caller gets kUnspellableText rather than a look-alike name.
  if (unspellable) return office::kUnspellableText;
  *text = std::move(ansi);
  return S_OK;
}

// Reads a Boolean property. The flag starts as false, so a failed read or a non-Boolean value
// leaves false beside the error.
HResult GetFlag(IDispatch* object, const char* name, bool* flag) {
  *flag = false;
  Variant value;
  RETURN_IF_FAILED(DispatchGet(object, name, &value));
  return value.ToBool(flag) ? S_OK : DISP_E_TYPEMISMATCH;
}

// Reads an integer property. The number starts as 0, so every failure leaves 0 behind.
HResult GetNumber(IDispatch* object, const char* name, int32_t* number) {
  *number = 0;
  Variant value;
  RETURN_IF_FAILED(DispatchGet(object, name, &value));
  return value.ToInt32(number) ? S_OK : DISP_E_TYPEMISMATCH;
}

// Gives the tri-state value PowerPoint's flags take: true becomes kMsoTrue (-1) and false becomes
// 0, never 1.
Variant TriState(bool value) { return Variant(value ? kMsoTrue : int32_t{0}); }

// The Count of a collection that a property holds (Presentation.Slides.Count).
HResult CollectionCount(IDispatch* object, const char* collection, int32_t* count) {
  *count = 0;
  // The collection object is fetched fresh on each call and released when this returns.
  ComPtr<IDispatch> items;
  RETURN_IF_FAILED(DispatchGetObject(object, collection, &items));
  // A collection property that succeeds but holds no object is reported as E_POINTER, so Count is
  // never asked of null.
  if (!items) return E_POINTER;
  return GetNumber(items.get(), "Count", count);
}

// Item(index) of a collection that a property holds, wrapped in `Adapter`.
template <class Adapter, class Interface>
HResult CollectionItem(IDispatch* object, const char* collection, int32_t index,
                       GuardedCallChecker& checker, std::unique_ptr<Interface>* out) {
  // out is emptied first, so the early returns below leave nothing handed out.
  out->reset();
  ComPtr<IDispatch> items;
  RETURN_IF_FAILED(DispatchGetObject(object, collection, &items));
  if (!items) return E_POINTER;
  Variant item;
  // index goes to Item unchanged; its base is whatever the collection's Item accepts.
  const HRESULT hr = DispatchCall(items.get(), "Item", {Variant(index)}, &item);
  // A failed Item call, or an item that is not an object, gives no adapter; Wrap passes the
  // HRESULT on.
  return Wrap<Adapter>(hr, item, checker, out);
}

// Drives the player's settings object; autoStart is the only property it writes.
class MediaPlayerSettingsAdapter : public office::MediaPlayerSettings, public DispatchAdapter {
 public:
  using DispatchAdapter::DispatchAdapter;
  HResult SetAutoStart(bool auto_start) override {
    return DispatchPut(object(), "autoStart", Variant(auto_start));
  }
};

class MediaPlayerAdapter : public office::MediaPlayer, public DispatchAdapter {
 public:
  using DispatchAdapter::DispatchAdapter;
  HResult SetUrl(const std::string& url) override {
    return DispatchPut(object(), "URL", Variant(url));
  }
  // Read exactly because the URL names the played file.
  HResult Url(std::string* url) override { return GetExactText(object(), "URL", url); }
  HResult Settings(std::unique_ptr<office::MediaPlayerSettings>* settings) override {
    ComPtr<IDispatch> result;
    // The settings fetch is the one call here handed to VANTORELLE_GUARDED, with the checker, a
    // label and the call itself; the HRESULT it yields goes on to Wrap.
    HRESULT hr = VANTORELLE_GUARDED(checker(), "this->get_settings(&ppSettings)",
                                    DispatchGetObject(object(), "settings", &result));
    // A success with no settings object gives an empty settings pointer together with the success
    // code.
    return Wrap<MediaPlayerSettingsAdapter>(hr, result, checker(), settings);
  }
};

// Writes and reads the Flash control's properties by name. Movie, Base and FlashVars are read
// exactly, since they can name files.
class ShockwaveFlashAdapter : public office::ShockwaveFlash, public DispatchAdapter {
 public:
  using DispatchAdapter::DispatchAdapter;
  HResult SetMovie(const std::string& movie) override {
    return DispatchPut(object(), "Movie", Variant(movie));
  }
  HResult SetBase(const std::string& base) override {
    return DispatchPut(object(), "Base", Variant(base));
  }
  HResult SetEmbedMovie(bool embed) override {
    return DispatchPut(object(), "EmbedMovie", Variant(embed));
  }
  HResult Movie(std::string* movie) override { return GetExactText(object(), "Movie", movie); }
  HResult Base(std::string* base) override { return GetExactText(object(), "Base", base); }
  HResult EmbedMovie(bool* embed) override { return GetFlag(object(), "EmbedMovie", embed); }
  HResult FlashVars(std::string* flash_vars) override {
    return GetExactText(object(), "FlashVars", flash_vars);
  }
};

// The object an OLE shape holds. Each Query method asks it for one control's interface; a failed
// query hands out nothing and returns the query's HRESULT.
class ControlObjectAdapter : public office::ControlObject, public DispatchAdapter {
 public:
  using DispatchAdapter::DispatchAdapter;
  HResult QueryShockwaveFlash(std::unique_ptr<office::ShockwaveFlash>* flash) override {
    ComPtr<IDispatch> control;
    HRESULT hr = Query(kIidShockwaveFlash, &control);
    return Wrap<ShockwaveFlashAdapter>(hr, control, checker(), flash);
  }
  HResult QueryMediaPlayer(std::unique_ptr<office::MediaPlayer>* player) override {
    ComPtr<IDispatch> control;
    HRESULT hr = Query(kIidWmpPlayer4, &control);
    return Wrap<MediaPlayerAdapter>(hr, control, checker(), player);
  }

 private:
  // The interface is received as IDispatch, so the control's properties are then driven by name
  // like the rest of the model.
  HRESULT Query(const IID& iid, ComPtr<IDispatch>* control) {
    return QueryTo(object(), iid, control);
  }
};

// A property that holds the next object of the walk, wrapped in `Adapter`.
template <class Adapter, class Interface>
HResult GetObject(const DispatchAdapter& from, const char* property,
                  std::unique_ptr<Interface>* out) {
  // The common step of the walk: the next object comes from a property of `from` and inherits
  // from's checker.
  ComPtr<IDispatch> result;
  HRESULT hr = DispatchGetObject(from.object(), property, &result);
  return Wrap<Adapter>(hr, result, from.checker(), out);
}

class OleFormatAdapter : public office::OleFormat, public DispatchAdapter {
 public:
  using DispatchAdapter::DispatchAdapter;
  HResult Object(std::unique_ptr<office::ControlObject>* control) override {
    return GetObject<ControlObjectAdapter>(*this, "Object", control);
  }
  // ProgID is converted with ToAnsi, without the exact check that file names get.
  HResult ProgId(std::string* prog_id) override { return GetText(object(), "ProgID", prog_id); }
};

class ShapeAdapter : public office::Shape, public DispatchAdapter {
 public:
  using DispatchAdapter::DispatchAdapter;
  HResult GetOleFormat(std::unique_ptr<office::OleFormat>* format) override {
    return GetObject<OleFormatAdapter>(*this, "OLEFormat", format);
  }
  // The raw integer PowerPoint reports; nothing here maps it.
  HResult Type(int32_t* type) override { return GetNumber(object(), "Type", type); }
  HResult Name(std::string* name) override { return GetText(object(), "Name", name); }
  // Points arrive as float and are widened to double for the Variant.
  HResult SetWidth(float points) override {
    return DispatchPut(object(), "Width", Variant(static_cast<double>(points)));
  }
  HResult SetHeight(float points) override {
    return DispatchPut(object(), "Height", Variant(static_cast<double>(points)));
  }
  HResult Delete() override { return DispatchCall(object(), "Delete", {}); }
};

class ShapesAdapter : public office::Shapes, public DispatchAdapter {
 public:
  using DispatchAdapter::DispatchAdapter;
  // The eleven arguments go positionally: Left, Top, Width, Height, ClassName, FileName,
  // DisplayAsIcon, IconFileName, IconIndex, IconLabel, Link.
  HResult AddOleObject(const office::OleObjectArguments& a,
                       std::unique_ptr<office::Shape>* shape) override {
    Variant result;
    HRESULT hr = DispatchCall(
        object(), "AddOLEObject",
        {Variant(static_cast<double>(a.left)), Variant(static_cast<double>(a.top)),
         Variant(static_cast<double>(a.width)), Variant(static_cast<double>(a.height)),
         Variant(a.class_name), Variant(a.file_name), Variant(a.display_as_icon),
         Variant(a.icon_file_name), Variant(a.icon_index), Variant(a.icon_label),
         Variant(a.link)},
        &result);
    ComPtr<IDispatch> added;
    // Unlike Wrap's Variant overload, a successful call whose result ToDispatch cannot turn into
    // an object becomes DISP_E_TYPEMISMATCH rather than a quiet empty shape.
    if (SUCCEEDED(hr) && !result.ToDispatch(&added)) hr = DISP_E_TYPEMISMATCH;
    return Wrap<ShapeAdapter>(hr, added, checker(), shape);
  }
  HResult Count(int32_t* count) override { return GetNumber(object(), "Count", count); }
  HResult Item(int32_t index, std::unique_ptr<office::Shape>* shape) override {
    Variant item;
    // Item is called on this collection itself. There is no property hop as in CollectionItem, so
    // no E_POINTER case.
    const HRESULT hr = DispatchCall(object(), "Item", {Variant(index)}, &item);
    return Wrap<ShapeAdapter>(hr, item, checker(), shape);
  }
};

// What holds shapes: a slide, a custom layout, a master (Interface).
template <class Interface>
class HolderAdapter : public Interface, public DispatchAdapter {
 public:
  using DispatchAdapter::DispatchAdapter;
  // One body serves every holder, since slides, custom layouts and masters all expose Shapes and
  // Name under the same names.
  HResult GetShapes(std::unique_ptr<office::Shapes>* shapes) override {
    return GetObject<ShapesAdapter>(*this, "Shapes", shapes);
  }
  HResult Name(std::string* name) override { return GetText(object(), "Name", name); }
};

using ShapeHolderAdapter = HolderAdapter<office::ShapeHolder>;

// A holder that also has custom layouts. Each layout is handed out as a plain ShapeHolder adapter.
class MasterAdapter : public HolderAdapter<office::Master> {
 public:
  using HolderAdapter::HolderAdapter;
  HResult CustomLayoutCount(int32_t* count) override {
    return CollectionCount(object(), "CustomLayouts", count);
  }
  HResult CustomLayout(int32_t index, std::unique_ptr<office::ShapeHolder>* layout) override {
    return CollectionItem<ShapeHolderAdapter>(object(), "CustomLayouts", index, checker(),
                                              layout);
  }
};

// A design's name and masters. SlideMaster and TitleMaster use the same property names as on
// PresentationAdapter.
class DesignAdapter : public office::Design, public DispatchAdapter {
 public:
  using DispatchAdapter::DispatchAdapter;
  HResult Name(std::string* name) override { return GetText(object(), "Name", name); }
  HResult SlideMaster(std::unique_ptr<office::Master>* master) override {
    return GetObject<MasterAdapter>(*this, "SlideMaster", master);
  }
  HResult HasTitleMaster(bool* has) override { return GetFlag(object(), "HasTitleMaster", has); }
  HResult TitleMaster(std::unique_ptr<office::Master>* master) override {
    return GetObject<MasterAdapter>(*this, "TitleMaster", master);
  }
};

class SlideRangeAdapter : public office::SlideRange, public DispatchAdapter {
 public:
  using DispatchAdapter::DispatchAdapter;
  // Shapes of the current slide range. It is reached from ActiveWindow through Selection and
  // SlideRange.
  HResult GetShapes(std::unique_ptr<office::Shapes>* shapes) override {
    return GetObject<ShapesAdapter>(*this, "Shapes", shapes);
  }
};

class SelectionAdapter : public office::Selection, public DispatchAdapter {
 public:
  using DispatchAdapter::DispatchAdapter;
  HResult GetSlideRange(std::unique_ptr<office::SlideRange>* range) override {
    return GetObject<SlideRangeAdapter>(*this, "SlideRange", range);
  }
};

class DocumentWindowAdapter : public office::DocumentWindow, public DispatchAdapter {
 public:
  using DispatchAdapter::DispatchAdapter;
  HResult GetSelection(std::unique_ptr<office::Selection>* selection) override {
    return GetObject<SelectionAdapter>(*this, "Selection", selection);
  }
};

class PresentationAdapter : public office::Presentation, public DispatchAdapter {
 public:
  using DispatchAdapter::DispatchAdapter;
  // Path is converted with ToAnsi, so unlike FullName it gets no kUnspellableText for characters
  // the code page lacks.
  HResult Path(std::string* path) override {
    Variant value;
    RETURN_IF_FAILED(DispatchGet(object(), "Path", &value));
    return value.ToAnsi(path) ? S_OK : DISP_E_TYPEMISMATCH;
  }
  HResult FullName(std::string* full_name) override {
    return GetExactText(object(), "FullName", full_name);
  }
  HResult Save() override { return DispatchCall(object(), "Save", {}); }
  // No format: the copy is saved in the presentation's own.
  HResult SaveCopyAs(const std::string& path, int32_t file_format) override {
    // path and file_format go positionally, as FileName and FileFormat.
    return DispatchCall(object(), "SaveCopyAs", {Variant(path), Variant(file_format)});
  }
  HResult Close() override { return DispatchCall(object(), "Close", {}); }
  HResult Saved(bool* saved) override { return GetFlag(object(), "Saved", saved); }
  // Written as a tri-state: SetSaved(true) sends -1 and SetSaved(false) sends 0.
  HResult SetSaved(bool saved) override { return DispatchPut(object(), "Saved", TriState(saved)); }
  HResult SlideCount(int32_t* count) override { return CollectionCount(object(), "Slides", count); }
  HResult Slide(int32_t index, std::unique_ptr<office::ShapeHolder>* slide) override {
    // Slides are handed out as plain ShapeHolder adapters, like custom layouts.
    return CollectionItem<ShapeHolderAdapter>(object(), "Slides", index, checker(), slide);
  }
  HResult SlideMaster(std::unique_ptr<office::Master>* master) override {
    return GetObject<MasterAdapter>(*this, "SlideMaster", master);
  }
  HResult HasTitleMaster(bool* has) override { return GetFlag(object(), "HasTitleMaster", has); }
  HResult TitleMaster(std::unique_ptr<office::Master>* master) override {
    return GetObject<MasterAdapter>(*this, "TitleMaster", master);
  }
  HResult DesignCount(int32_t* count) override {
    return CollectionCount(object(), "Designs", count);
  }
  HResult Design(int32_t index, std::unique_ptr<office::Design>* design) override {
    return CollectionItem<DesignAdapter>(object(), "Designs", index, checker(), design);
  }
};

class ApplicationAdapter : public office::Application, public DispatchAdapter {
 public:
  using DispatchAdapter::DispatchAdapter;
  HResult ActivePresentation(std::unique_ptr<office::Presentation>* presentation) override {
    return GetObject<PresentationAdapter>(*this, "ActivePresentation", presentation);
  }
  HResult ActiveWindow(std::unique_ptr<office::DocumentWindow>* window) override {
    return GetObject<DocumentWindowAdapter>(*this, "ActiveWindow", window);
  }
  HResult Version(std::string* version) override { return GetText(object(), "Version", version); }
  // Presentations.Open(FileName, ReadOnly, Untitled, WithWindow).
  HResult OpenPresentation(const std::string& path, const office::OpenArguments& a,
                           std::unique_ptr<office::Presentation>* presentation) override {
    // Emptied first, so the early returns below hand out nothing.
    presentation->reset();
    ComPtr<IDispatch> presentations;
    RETURN_IF_FAILED(DispatchGetObject(object(), "Presentations", &presentations));
    // A Presentations property that succeeds with no object is reported as E_POINTER, as in
    // CollectionCount.
    if (!presentations) return E_POINTER;
    Variant opened;
    // Each flag becomes a tri-state. For example, read_only true, untitled false and with_window
    // true send -1, 0 and -1.
    const HRESULT hr = DispatchCall(
        presentations.get(), "Open",
        {Variant(path), TriState(a.read_only), TriState(a.untitled), TriState(a.with_window)},
        &opened);
    return Wrap<PresentationAdapter>(hr, opened, checker(), presentation);
  }
};

}  // namespace

// Wraps the pointer in a ComPtr for the root adapter and passes the checker on by reference. Every
// adapter reached from the result keeps that same reference.
std::unique_ptr<office::Application> DispatchApplication(IDispatch* application,
                                                         GuardedCallChecker& checker) {
  return std::make_unique<ApplicationAdapter>(ComPtr<IDispatch>(application), checker);
}
