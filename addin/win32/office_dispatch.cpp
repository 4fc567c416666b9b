#include "addin/win32/office_dispatch.h"

#include <string>
#include <utility>

#include "addin/win32/dispatch_adapter.h"
#include "platform/win32/com/com_ptr.h"
#include "platform/win32/com/dispatch.h"
#include "platform/win32/com/result_macros.h"

// {D27CDB6C-AE6D-11CF-96B8-444553540000}
const IID kIidShockwaveFlash = {0xD27CDB6C, 0xAE6D, 0x11CF,
                                {0x96, 0xB8, 0x44, 0x45, 0x53, 0x54, 0x00, 0x00}};
// {6C497D62-8919-413C-82DB-E935FB3EC584}
const IID kIidWmpPlayer4 = {0x6C497D62, 0x8919, 0x413C,
                            {0x82, 0xDB, 0xE9, 0x35, 0xFB, 0x3E, 0xC5, 0x84}};

namespace {

using office::HResult;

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
  HResult Settings(std::unique_ptr<office::MediaPlayerSettings>* settings) override {
    ComPtr<IDispatch> result;
    HRESULT hr = VANTORELLE_GUARDED(checker(), "this->get_settings(&ppSettings)",
                                    DispatchGetObject(object(), "settings", &result));
    return Wrap<MediaPlayerSettingsAdapter>(hr, result, checker(), settings);
  }
};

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
};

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
  HRESULT Query(const IID& iid, ComPtr<IDispatch>* control) {
    return QueryTo(object(), iid, control);
  }
};

// A property that holds the next object of the walk, wrapped in `Adapter`.
template <class Adapter, class Interface>
HResult GetObject(const DispatchAdapter& from, const char* property,
                  std::unique_ptr<Interface>* out) {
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
};

class ShapeAdapter : public office::Shape, public DispatchAdapter {
 public:
  using DispatchAdapter::DispatchAdapter;
  HResult GetOleFormat(std::unique_ptr<office::OleFormat>* format) override {
    return GetObject<OleFormatAdapter>(*this, "OLEFormat", format);
  }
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
    if (SUCCEEDED(hr) && !result.ToDispatch(&added)) hr = DISP_E_TYPEMISMATCH;
    return Wrap<ShapeAdapter>(hr, added, checker(), shape);
  }
};

class SlideRangeAdapter : public office::SlideRange, public DispatchAdapter {
 public:
  using DispatchAdapter::DispatchAdapter;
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
  HResult Path(std::string* path) override {
    Variant value;
    RETURN_IF_FAILED(DispatchGet(object(), "Path", &value));
    return value.ToAnsi(path) ? S_OK : DISP_E_TYPEMISMATCH;
  }
  HResult Save() override { return DispatchCall(object(), "Save", {}); }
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
};

}  // namespace

std::unique_ptr<office::Application> DispatchApplication(IDispatch* application,
                                                         GuardedCallChecker& checker) {
  return std::make_unique<ApplicationAdapter>(ComPtr<IDispatch>(application), checker);
}
