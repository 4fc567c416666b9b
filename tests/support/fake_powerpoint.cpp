/*
 * Builds the automation objects of a fake PowerPoint. An application's ActivePresentation leads to
 * a presentation, and its ActiveWindow leads through Selection and SlideRange to a Shapes
 * collection. Every member first goes through Enter, which logs the call and fails it with E_FAIL
 * when its "Object.Member" name is in `failing`, so a test can break any single step. AddOLEObject
 * appends an Added record and returns a new shape whose OLEFormat.Object is a Flash or Media
 * Player control; successful puts on the shape or the control are written into that record.
 */
#include "support/fake_powerpoint.h"

#include "addin/win32/office_dispatch.h"
#include "platform/win32/com/result_macros.h"

namespace {

// A property that hands out a new reference to `object` on every read.
FakeDispatch::Member Holding(ComPtr<IDispatch> object) {
  // The lambda owns a reference to `object`, keeping it alive as long as the property exists.
  return [object](const std::vector<Variant>&, Variant* result) {
    *result = Variant(object.get());
    return S_OK;
  };
}

std::string Text(const Variant& value) {
  // Booleans are written as true or false, so a record reads "EmbedMovie=true"; other values go
  // through their ANSI text form.
  if (value.type() == VT_BOOL) return value.get().boolVal ? "true" : "false";
  std::string text;
  value.ToAnsi(&text);
  return text;
}

}  // namespace

HRESULT FakePowerPoint::Enter(const std::string& call) {
  log.push_back(call);
  // The member is whatever follows the first space: "Get Presentation.Path" is matched as
  // "Presentation.Path". A call with no space gives npos + 1 = 0 and is matched whole.
  std::string member = call.substr(call.find(' ') + 1);
  return failing.count(member) ? E_FAIL : S_OK;
}

ComPtr<IDispatch> FakePowerPoint::Control(const std::string& class_name, std::size_t shape) {
  auto control = MakeCom<FakeDispatch>();
  // The shape is kept as an index into `added`, which stays valid when later AddOLEObject calls
  // grow the vector and move its elements.
  auto record = [this, shape](const char* property) {
    return [this, shape, property](const Variant& value) {
      HRESULT hr = Enter(std::string("Put Control.") + property);
      // A property is recorded only when its put succeeds, so a failed put leaves only its log
      // line.
      if (SUCCEEDED(hr)) added[shape].properties.push_back(property + ("=" + Text(value)));
      return hr;
    };
  };
  // Any other class name gives a control with none of these members.
  if (class_name == "ShockwaveFlash.ShockwaveFlash.1") {
    control->AcceptInterface(kIidShockwaveFlash);
    control->OnPut("Movie", record("Movie")).OnPut("Base", record("Base"))
        .OnPut("EmbedMovie", record("EmbedMovie"));
  } else if (class_name == "WMPlayer.OCX.7") {
    control->AcceptInterface(kIidWmpPlayer4);
    auto settings = MakeCom<FakeDispatch>();
    settings->OnPut("autoStart", record("autoStart"));
    // The settings getter holds this reference, so the settings object lives as long as the
    // control's getter does.
    ComPtr<IDispatch> owned = settings;
    control->OnPut("URL", record("URL"))
        .OnGet("settings", [this, owned](const std::vector<Variant>&, Variant* result) {
          HRESULT hr = Enter("Get Control.settings");
          if (SUCCEEDED(hr)) *result = Variant(owned.get());
          return hr;
        });
  }
  return control;
}

ComPtr<IDispatch> FakePowerPoint::Shape(std::size_t index, const std::string& class_name) {
  ComPtr<IDispatch> control = Control(class_name, index);
  auto format = MakeCom<FakeDispatch>();
  format->OnGet("Object", [this, control](const std::vector<Variant>&, Variant* result) {
    HRESULT hr = Enter("Get OLEFormat.Object");
    if (SUCCEEDED(hr)) *result = Variant(control.get());
    return hr;
  });
  ComPtr<IDispatch> owned_format = format;
  auto shape = MakeCom<FakeDispatch>();
  auto size = [this, index](const char* property) {
    return [this, index, property](const Variant& value) {
      HRESULT hr = Enter(std::string("Put Shape.") + property);
      if (SUCCEEDED(hr)) added[index].properties.push_back(property + ("=" + Text(value)));
      return hr;
    };
  };
  shape->OnGet("OLEFormat",
               [this, owned_format](const std::vector<Variant>&, Variant* result) {
                 HRESULT hr = Enter("Get Shape.OLEFormat");
                 if (SUCCEEDED(hr)) *result = Variant(owned_format.get());
                 return hr;
               })
      .OnPut("Width", size("Width"))
      .OnPut("Height", size("Height"))
      .OnCall("Delete", [this, index](const std::vector<Variant>&, Variant*) {
        HRESULT hr = Enter("Call Shape.Delete");
        // A delete is only marked; the record stays in `added`, so the indices of later shapes
        // never shift.
        if (SUCCEEDED(hr)) added[index].deleted = true;
        return hr;
      });
  return shape;
}

FakePowerPoint::FakePowerPoint() {
  auto shapes = MakeCom<FakeDispatch>();
  shapes->OnCall("AddOLEObject", [this](const std::vector<Variant>& args, Variant* result) {
    // A failed AddOLEObject adds no record and returns no shape.
    RETURN_IF_FAILED(Enter("Call Shapes.AddOLEObject"));
    added.push_back({args, {}, false});
    // The class name is the fifth argument; with fewer arguments it is empty and the shape's
    // control has no members.
    std::string class_name = args.size() > 4 ? Text(args[4]) : std::string();
    ComPtr<IDispatch> shape = Shape(added.size() - 1, class_name);
    *result = Variant(shape.get());
    return S_OK;
  });

  // The walk from the window to the shapes, one property a step.
  ComPtr<IDispatch> next = shapes;
  // The walk is built from the inside out: each holder returns the one made before it. After the
  // loop `next` is the window, whose Selection gives the selection, whose SlideRange gives the
  // range, whose Shapes gives the collection.
  const char* const steps[][2] = {
      {"SlideRange", "Shapes"}, {"Selection", "SlideRange"}, {"Window", "Selection"}};
  for (const auto& step : steps) {
    auto holder = MakeCom<FakeDispatch>();
    std::string call = std::string("Get ") + step[0] + "." + step[1];
    FakeDispatch::Member hold = Holding(next);
    holder->OnGet(step[1], [this, call, hold](const std::vector<Variant>& args, Variant* result) {
      HRESULT hr = Enter(call);
      // The held object is handed out only when Enter lets the call through.
      return SUCCEEDED(hr) ? hold(args, result) : hr;
    });
    next = holder;
  }
  ComPtr<IDispatch> window = next;

  auto presentation = MakeCom<FakeDispatch>();
  presentation
      ->OnGet("Path",
              [this](const std::vector<Variant>&, Variant* result) {
                HRESULT hr = Enter("Get Presentation.Path");
                if (SUCCEEDED(hr)) *result = Variant(path);
                return hr;
              })
      .OnGet("FullName",
             [this](const std::vector<Variant>&, Variant* result) {
               HRESULT hr = Enter("Get Presentation.FullName");
               if (SUCCEEDED(hr)) *result = Variant(full_name);
               return hr;
             })
      .OnCall("Save", [this](const std::vector<Variant>&, Variant*) {
        RETURN_IF_FAILED(Enter("Call Presentation.Save"));
        // `saves` counts only successful saves, while a failing save_result is still returned; a
        // name in `failing` stops the call before either happens.
        if (SUCCEEDED(save_result)) ++saves;
        return save_result;
      });
  ComPtr<IDispatch> owned_presentation = presentation;

  auto application = MakeCom<FakeDispatch>();
  FakeDispatch::Member hold_presentation = Holding(owned_presentation);
  FakeDispatch::Member hold_window = Holding(window);
  application
      ->OnGet("ActivePresentation",
              [this, hold_presentation](const std::vector<Variant>& args, Variant* result) {
                HRESULT hr = Enter("Get Application.ActivePresentation");
                return SUCCEEDED(hr) ? hold_presentation(args, result) : hr;
              })
      .OnGet("ActiveWindow",
             [this, hold_window](const std::vector<Variant>& args, Variant* result) {
               HRESULT hr = Enter("Get Application.ActiveWindow");
               return SUCCEEDED(hr) ? hold_window(args, result) : hr;
             });
  application_ = application;
}
