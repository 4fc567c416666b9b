#include "addin/win32/office_dispatch.h"

#include <string>
#include <utility>

#include "addin/win32/com/com_ptr.h"
#include "addin/win32/com/dispatch.h"
#include "addin/win32/com/result_macros.h"

// {D27CDB6C-AE6D-11CF-96B8-444553540000}
const IID kIidShockwaveFlash = {0xD27CDB6C, 0xAE6D, 0x11CF,
                                {0x96, 0xB8, 0x44, 0x45, 0x53, 0x54, 0x00, 0x00}};
// {6C497D62-8919-413C-82DB-E935FB3EC584}
const IID kIidWmpPlayer4 = {0x6C497D62, 0x8919, 0x413C,
                            {0x82, 0xDB, 0xE9, 0x35, 0xFB, 0x3E, 0xC5, 0x84}};

namespace {

using office::HResult;

// Every adapter is a counted reference to the object it stands for.
class Adapter {
 protected:
  explicit Adapter(IDispatch* object) : object_(object) {}
  IDispatch* object() const { return object_.get(); }

 private:
  ComPtr<IDispatch> object_;
};

// Takes the object a property or method returned and wraps it in `Wrapper`; a server
// that reports success but returns no object gives nothing, as the model expects.
template <class Wrapper, class Interface, class... Extra>
HResult Give(HRESULT hr, ComPtr<IDispatch>& object, std::unique_ptr<Interface>* out,
             Extra&&... extra) {
  out->reset();
  if (SUCCEEDED(hr) && object)
    *out = std::make_unique<Wrapper>(object.get(), std::forward<Extra>(extra)...);
  return hr;
}

class MediaPlayerSettingsAdapter : public office::MediaPlayerSettings, Adapter {
 public:
  explicit MediaPlayerSettingsAdapter(IDispatch* object) : Adapter(object) {}
  HResult SetAutoStart(bool auto_start) override {
    return DispatchPut(object(), "autoStart", Variant(auto_start));
  }
};

class MediaPlayerAdapter : public office::MediaPlayer, Adapter {
 public:
  MediaPlayerAdapter(IDispatch* object, GuardedCallChecker& checker)
      : Adapter(object), checker_(checker) {}
  HResult SetUrl(const std::string& url) override {
    return DispatchPut(object(), "URL", Variant(url));
  }
  HResult Settings(std::unique_ptr<office::MediaPlayerSettings>* settings) override {
    ComPtr<IDispatch> result;
    HRESULT hr = VANTORELLE_GUARDED(checker_, "this->get_settings(&ppSettings)",
                                    DispatchGetObject(object(), "settings", result.put()));
    return Give<MediaPlayerSettingsAdapter>(hr, result, settings);
  }

 private:
  GuardedCallChecker& checker_;
};

class ShockwaveFlashAdapter : public office::ShockwaveFlash, Adapter {
 public:
  explicit ShockwaveFlashAdapter(IDispatch* object) : Adapter(object) {}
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

class ControlObjectAdapter : public office::ControlObject, Adapter {
 public:
  ControlObjectAdapter(IDispatch* object, GuardedCallChecker& checker)
      : Adapter(object), checker_(checker) {}
  HResult QueryShockwaveFlash(std::unique_ptr<office::ShockwaveFlash>* flash) override {
    ComPtr<IDispatch> control;
    HRESULT hr = Query(kIidShockwaveFlash, &control);
    return Give<ShockwaveFlashAdapter>(hr, control, flash);
  }
  HResult QueryMediaPlayer(std::unique_ptr<office::MediaPlayer>* player) override {
    ComPtr<IDispatch> control;
    HRESULT hr = Query(kIidWmpPlayer4, &control);
    return Give<MediaPlayerAdapter>(hr, control, player, checker_);
  }

 private:
  HRESULT Query(const IID& iid, ComPtr<IDispatch>* control) {
    return object()->QueryInterface(iid, reinterpret_cast<void**>(control->put()));
  }
  GuardedCallChecker& checker_;
};

class OleFormatAdapter : public office::OleFormat, Adapter {
 public:
  OleFormatAdapter(IDispatch* object, GuardedCallChecker& checker)
      : Adapter(object), checker_(checker) {}
  HResult Object(std::unique_ptr<office::ControlObject>* control) override {
    ComPtr<IDispatch> result;
    HRESULT hr = DispatchGetObject(object(), "Object", result.put());
    return Give<ControlObjectAdapter>(hr, result, control, checker_);
  }

 private:
  GuardedCallChecker& checker_;
};

class ShapeAdapter : public office::Shape, Adapter {
 public:
  ShapeAdapter(IDispatch* object, GuardedCallChecker& checker)
      : Adapter(object), checker_(checker) {}
  HResult GetOleFormat(std::unique_ptr<office::OleFormat>* format) override {
    ComPtr<IDispatch> result;
    HRESULT hr = DispatchGetObject(object(), "OLEFormat", result.put());
    return Give<OleFormatAdapter>(hr, result, format, checker_);
  }
  HResult SetWidth(float points) override {
    return DispatchPut(object(), "Width", Variant(static_cast<double>(points)));
  }
  HResult SetHeight(float points) override {
    return DispatchPut(object(), "Height", Variant(static_cast<double>(points)));
  }
  HResult Delete() override { return DispatchCall(object(), "Delete", {}); }

 private:
  GuardedCallChecker& checker_;
};

class ShapesAdapter : public office::Shapes, Adapter {
 public:
  ShapesAdapter(IDispatch* object, GuardedCallChecker& checker)
      : Adapter(object), checker_(checker) {}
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
    if (SUCCEEDED(hr) && !result.ToDispatch(added.put())) hr = DISP_E_TYPEMISMATCH;
    return Give<ShapeAdapter>(hr, added, shape, checker_);
  }

 private:
  GuardedCallChecker& checker_;
};

// The walk from the window to the slide's shapes: each step one property that holds
// the next object.
template <class Wrapper, class Interface>
HResult Walk(IDispatch* from, const char* property, std::unique_ptr<Interface>* out,
             GuardedCallChecker& checker) {
  ComPtr<IDispatch> result;
  HRESULT hr = DispatchGetObject(from, property, result.put());
  return Give<Wrapper>(hr, result, out, checker);
}

class SlideRangeAdapter : public office::SlideRange, Adapter {
 public:
  SlideRangeAdapter(IDispatch* object, GuardedCallChecker& checker)
      : Adapter(object), checker_(checker) {}
  HResult GetShapes(std::unique_ptr<office::Shapes>* shapes) override {
    return Walk<ShapesAdapter>(object(), "Shapes", shapes, checker_);
  }

 private:
  GuardedCallChecker& checker_;
};

class SelectionAdapter : public office::Selection, Adapter {
 public:
  SelectionAdapter(IDispatch* object, GuardedCallChecker& checker)
      : Adapter(object), checker_(checker) {}
  HResult GetSlideRange(std::unique_ptr<office::SlideRange>* range) override {
    return Walk<SlideRangeAdapter>(object(), "SlideRange", range, checker_);
  }

 private:
  GuardedCallChecker& checker_;
};

class DocumentWindowAdapter : public office::DocumentWindow, Adapter {
 public:
  DocumentWindowAdapter(IDispatch* object, GuardedCallChecker& checker)
      : Adapter(object), checker_(checker) {}
  HResult GetSelection(std::unique_ptr<office::Selection>* selection) override {
    return Walk<SelectionAdapter>(object(), "Selection", selection, checker_);
  }

 private:
  GuardedCallChecker& checker_;
};

class PresentationAdapter : public office::Presentation, Adapter {
 public:
  explicit PresentationAdapter(IDispatch* object) : Adapter(object) {}
  HResult Path(std::string* path) override {
    Variant value;
    RETURN_IF_FAILED(DispatchGet(object(), "Path", &value));
    return value.ToAnsi(path) ? S_OK : DISP_E_TYPEMISMATCH;
  }
  HResult Save() override { return DispatchCall(object(), "Save", {}); }
};

class ApplicationAdapter : public office::Application, Adapter {
 public:
  ApplicationAdapter(IDispatch* object, GuardedCallChecker& checker)
      : Adapter(object), checker_(checker) {}
  HResult ActivePresentation(std::unique_ptr<office::Presentation>* presentation) override {
    ComPtr<IDispatch> result;
    HRESULT hr = DispatchGetObject(object(), "ActivePresentation", result.put());
    return Give<PresentationAdapter>(hr, result, presentation);
  }
  HResult ActiveWindow(std::unique_ptr<office::DocumentWindow>* window) override {
    return Walk<DocumentWindowAdapter>(object(), "ActiveWindow", window, checker_);
  }

 private:
  GuardedCallChecker& checker_;
};

}  // namespace

std::unique_ptr<office::Application> DispatchApplication(IDispatch* application,
                                                         GuardedCallChecker& checker) {
  return std::make_unique<ApplicationAdapter>(application, checker);
}
