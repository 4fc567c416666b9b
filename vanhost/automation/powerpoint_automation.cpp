/*
 * Builds PowerPoint's automation object tree out of AutomationObject instances over the office
 * model. Below the application, each object is made afresh whenever its parent's property is read
 * or its parent's method is called. Walk, ItemMember and ControlInterface fetch a model object
 * into a unique_ptr, and Keep turns it into a shared_ptr that the new object's lambdas capture, so
 * the model object lives as long as the automation object does. Text, Flag and Points convert
 * incoming Variants for property puts, and answer DISP_E_TYPEMISMATCH before the model is touched.
 * CommandBars is first put to the CommandBarsAutomation observer, which can refuse it.
 */
#include "vanhost/automation/powerpoint_automation.h"

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/win32/com/result_macros.h"
#include "vanhost/automation/automation_object.h"
#include "vanhost/automation/command_bars_automation.h"

// The one interface besides IDispatch that the application object accepts; PowerPointApplication
// registers it with AcceptInterface.
const IID kPowerPointApplicationInterface = {0x91493442, 0x5A91, 0x11CF,
                                             {0x87, 0x00, 0x00, 0xAA, 0x00, 0x60, 0x26, 0x3B}};

namespace {

using Args = std::vector<Variant>;

// The interfaces of the two controls, as their makers publish them.
const IID kShockwaveFlashInterface = {0xD27CDB6C, 0xAE6D, 0x11CF,
                                      {0x96, 0xB8, 0x44, 0x45, 0x53, 0x54, 0x00, 0x00}};
// Both ids serve twice: as the control object's OnQuery keys and as the interface the typed object
// accepts, so a QueryInterface on the control leads to an object that answers for the same id.
const IID kWmpPlayer4Interface = {0x6C497D62, 0x8919, 0x413C,
                                  {0x82, 0xDB, 0xE9, 0x35, 0xFB, 0x3E, 0xC5, 0x84}};

// Each automation object keeps the model object it stands for.
template <class T>
std::shared_ptr<T> Keep(std::unique_ptr<T> object) {
  // Ownership moves to a shared_ptr so that every lambda registered on one automation object can
  // hold its own copy of the model object.
  return std::shared_ptr<T>(std::move(object));
}

// A member that hands out the next object of the walk: the model's call, then its
// object made an automation object by `make`.
template <class T, class Call, class Make>
AutomationObject::Member Walk(Call call, Make make) {
  // Each read makes a new model object and a new automation object, so two reads of one property
  // give two distinct objects.
  return [call, make](const Args&, Variant* result) {
    std::unique_ptr<T> next;
    const office::HResult status = call(&next);
    // On failure *result is left untouched and the model's status is the caller's.
    if (office::Failed(status)) return static_cast<HRESULT>(status);
    // A successful call that yields no object leaves *result unset but still reports success.
    if (next) *result = Variant(make(Keep(std::move(next))).get());
    // The model's own success code is passed through rather than replaced by S_OK.
    return static_cast<HRESULT>(status);
  };
}

// String property setter: the Variant is converted to ANSI text first, and one that cannot be
// converted never reaches the model.
std::function<HRESULT(const Variant&)> Text(std::function<office::HResult(const std::string&)> set) {
  return [set](const Variant& value) {
    std::string text;
    return value.ToAnsi(&text) ? static_cast<HRESULT>(set(text)) : DISP_E_TYPEMISMATCH;
  };
}

// Boolean property setter, with the same conversion-then-call order as Text.
std::function<HRESULT(const Variant&)> Flag(std::function<office::HResult(bool)> set) {
  return [set](const Variant& value) {
    bool flag = false;
    return value.ToBool(&flag) ? static_cast<HRESULT>(set(flag)) : DISP_E_TYPEMISMATCH;
  };
}

// Read as a double, then narrowed to the model's float; for example 72.5 reaches the model as
// 72.5f.
std::function<HRESULT(const Variant&)> Points(std::function<office::HResult(float)> set) {
  return [set](const Variant& value) {
    double points = 0;
    return value.ToDouble(&points) ? static_cast<HRESULT>(set(static_cast<float>(points)))
                                   : DISP_E_TYPEMISMATCH;
  };
}

// A property's getter over the model's: the value it reads, as a Variant.
template <class T>
AutomationObject::Member Getter(std::function<office::HResult(T*)> get) {
  return [get](const Args&, Variant* result) {
    // Value-initialized, so a model getter that succeeds without writing still yields 0, false or
    // an empty string.
    T value{};
    const office::HResult status = get(&value);
    // A failing getter leaves *result as the caller passed it.
    if (!office::Failed(status)) *result = Variant(value);
    return static_cast<HRESULT>(status);
  };
}

// A collection's Item(index), from 1: the model's item made an automation object.
template <class T>
AutomationObject::Member ItemMember(
    std::function<office::HResult(int32_t, std::unique_ptr<T>*)> item,
    std::function<ComPtr<IDispatch>(std::shared_ptr<T>)> make) {
  return [item, make](const Args& args, Variant* result) {
    int32_t index = 0;
    // Exactly one argument that converts to a 32-bit integer is required; none, two, or a
    // non-numeric index is a type mismatch. The index reaches the model as given, so 0 or a value
    // past Count is the model's to reject.
    if (args.size() != 1 || !args[0].ToInt32(&index)) return DISP_E_TYPEMISMATCH;
    std::unique_ptr<T> next;
    const office::HResult status = item(index, &next);
    if (office::Failed(status)) return static_cast<HRESULT>(status);
    // As in Walk, a success with no item leaves *result unset.
    if (next) *result = Variant(make(Keep(std::move(next))).get());
    return static_cast<HRESULT>(status);
  };
}

// A collection of the model folded into a count and an item by index.
template <class T>
ComPtr<IDispatch> CollectionObject(std::function<office::HResult(int32_t*)> count,
                                   std::function<office::HResult(int32_t, std::unique_ptr<T>*)> item,
                                   std::function<ComPtr<IDispatch>(std::shared_ptr<T>)> make) {
  // The collection keeps only the two functions, so each Count or Item asks the model anew rather
  // than reading a snapshot.
  auto object = MakeCom<AutomationObject>();
  object->OnGet("Count", Getter<int32_t>(count)).OnCall("Item", ItemMember<T>(item, make));
  return object;
}

ComPtr<IDispatch> FlashObject(std::shared_ptr<office::ShockwaveFlash> flash) {
  auto object = MakeCom<AutomationObject>();
  // Answers for the Flash interface besides IDispatch; FlashVars is registered only as a getter.
  object->AcceptInterface(kShockwaveFlashInterface)
      .OnPut("Movie", Text([flash](const std::string& v) { return flash->SetMovie(v); }))
      .OnPut("Base", Text([flash](const std::string& v) { return flash->SetBase(v); }))
      .OnPut("EmbedMovie", Flag([flash](bool v) { return flash->SetEmbedMovie(v); }))
      .OnGet("Movie", Getter<std::string>([flash](std::string* v) { return flash->Movie(v); }))
      .OnGet("Base", Getter<std::string>([flash](std::string* v) { return flash->Base(v); }))
      .OnGet("EmbedMovie", Getter<bool>([flash](bool* v) { return flash->EmbedMovie(v); }))
      .OnGet("FlashVars",
             Getter<std::string>([flash](std::string* v) { return flash->FlashVars(v); }));
  return object;
}

ComPtr<IDispatch> SettingsObject(std::shared_ptr<office::MediaPlayerSettings> settings) {
  auto object = MakeCom<AutomationObject>();
  // Only autoStart is exposed, and only for writing.
  object->OnPut("autoStart", Flag([settings](bool v) { return settings->SetAutoStart(v); }));
  return object;
}

ComPtr<IDispatch> MediaPlayerObject(std::shared_ptr<office::MediaPlayer> player) {
  auto object = MakeCom<AutomationObject>();
  // URL can be read and written; settings is a walk to a fresh settings object on each read.
  object->AcceptInterface(kWmpPlayer4Interface)
      .OnPut("URL", Text([player](const std::string& v) { return player->SetUrl(v); }))
      .OnGet("URL", Getter<std::string>([player](std::string* v) { return player->Url(v); }))
      .OnGet("settings", Walk<office::MediaPlayerSettings>(
                             [player](auto* out) { return player->Settings(out); }, SettingsObject));
  return object;
}

// The control's interface, asked for by QueryInterface: the model answers only for the
// control the shape was made as.
template <class T, class Query, class Make>
AutomationObject::Query ControlInterface(Query query, Make make) {
  // Runs when the control object is asked for this interface; the model's query fills `part` only
  // when the shape was made as this kind of control.
  return [query, make](void** out) {
    std::unique_ptr<T> part;
    const office::HResult status = query(&part);
    if (office::Failed(status)) return static_cast<HRESULT>(status);
    // A successful query with no part is reported as E_NOINTERFACE. Otherwise the new object's
    // reference is detached into *out, so the caller owns the count that QueryInterface hands
    // back.
    if (!part) return E_NOINTERFACE;
    *out = make(Keep(std::move(part))).detach();
    return S_OK;
  };
}

ComPtr<IDispatch> ControlObject(std::shared_ptr<office::ControlObject> control) {
  auto object = MakeCom<AutomationObject>();
  // The control object has no properties of its own; which of the two queries succeeds is decided
  // by the model.
  object->OnQuery(kShockwaveFlashInterface,
                  ControlInterface<office::ShockwaveFlash>(
                      [control](auto* out) { return control->QueryShockwaveFlash(out); },
                      FlashObject))
      .OnQuery(kWmpPlayer4Interface,
               ControlInterface<office::MediaPlayer>(
                   [control](auto* out) { return control->QueryMediaPlayer(out); },
                   MediaPlayerObject));
  return object;
}

// An object of the walk whose one property leads to the next.
ComPtr<IDispatch> StepObject(const char* property, AutomationObject::Member next) {
  auto object = MakeCom<AutomationObject>();
  object->OnGet(property, std::move(next));
  return object;
}

ComPtr<IDispatch> OleFormatObject(std::shared_ptr<office::OleFormat> format) {
  // Object is a walk to the control inside the shape. The cast below relies on StepObject having
  // made an AutomationObject, so ProgID can be added to the same object.
  ComPtr<IDispatch> object = StepObject(
      "Object", Walk<office::ControlObject>([format](auto* out) { return format->Object(out); },
                                            ControlObject));
  static_cast<AutomationObject*>(object.get())
      ->OnGet("ProgID", Getter<std::string>([format](std::string* v) { return format->ProgId(v); }));
  return object;
}

ComPtr<IDispatch> ShapeObject(std::shared_ptr<office::Shape> shape) {
  auto object = MakeCom<AutomationObject>();
  object->OnGet("OLEFormat", Walk<office::OleFormat>(
                                 [shape](auto* out) { return shape->GetOleFormat(out); },
                                 OleFormatObject))
      .OnGet("Type", Getter<int32_t>([shape](int32_t* v) { return shape->Type(v); }))
      .OnGet("Name", Getter<std::string>([shape](std::string* v) { return shape->Name(v); }))
      .OnPut("Width", Points([shape](float v) { return shape->SetWidth(v); }))
      .OnPut("Height", Points([shape](float v) { return shape->SetHeight(v); }))
      .OnCall("Delete", [shape](const Args&, Variant*) {
        // Delete ignores its arguments and returns the model's status.
        return static_cast<HRESULT>(shape->Delete());
      });
  return object;
}

// An argument as the given type, or `fallback` when it was left out.
template <class T, class Convert>
bool Argument(const Args& args, std::size_t index, T fallback, Convert convert, T* out) {
  *out = fallback;
  // An index past the end means the caller passed fewer arguments, so the fallback stands.
  if (index >= args.size()) return true;
  const VARIANT& value = args[index].get();
  // IDispatch callers mark a skipped optional argument as VT_ERROR with DISP_E_PARAMNOTFOUND, and
  // VT_EMPTY is taken the same way; both keep the fallback.
  if ((value.vt == VT_ERROR && value.scode == DISP_E_PARAMNOTFOUND) || value.vt == VT_EMPTY)
    return true;
  // A present argument that fails to convert makes Argument return false, which fails the whole
  // call.
  return convert(args[index], out);
}

// Shapes.AddOLEObject(Left, Top, Width, Height, ClassName, FileName, DisplayAsIcon,
// IconFileName, IconIndex, IconLabel, Link).
HRESULT AddOleObject(office::Shapes& shapes, const Args& args, Variant* result) {
  office::OleObjectArguments a;
  // Left out, Width and Height reach the model as -1, and Left and Top reach it as 0.
  double left = 0, top = 0, width = -1, height = -1;
  auto number = [](const Variant& v, double* out) { return v.ToDouble(out); };
  auto text = [](const Variant& v, std::string* out) { return v.ToAnsi(out); };
  auto flag = [](const Variant& v, bool* out) { return v.ToBool(out); };
  auto whole = [](const Variant& v, int32_t* out) { return v.ToInt32(out); };
  // A single argument of the wrong type fails the call before the model is touched. For example,
  // AddOLEObject(10, 20) gives left 10, top 20, width and height -1, empty class and file names,
  // no icon and no link.
  if (!Argument(args, 0, 0.0, number, &left) || !Argument(args, 1, 0.0, number, &top) ||
      !Argument(args, 2, -1.0, number, &width) || !Argument(args, 3, -1.0, number, &height) ||
      !Argument(args, 4, std::string(), text, &a.class_name) ||
      !Argument(args, 5, std::string(), text, &a.file_name) ||
      !Argument(args, 6, false, flag, &a.display_as_icon) ||
      !Argument(args, 7, std::string(), text, &a.icon_file_name) ||
      !Argument(args, 8, int32_t{0}, whole, &a.icon_index) ||
      !Argument(args, 9, std::string(), text, &a.icon_label) ||
      !Argument(args, 10, false, flag, &a.link))
    return DISP_E_TYPEMISMATCH;
  // Numbers are read as doubles and narrowed to the float fields of the model's arguments.
  a.left = static_cast<float>(left);
  a.top = static_cast<float>(top);
  a.width = static_cast<float>(width);
  a.height = static_cast<float>(height);
  std::unique_ptr<office::Shape> shape;
  const office::HResult status = shapes.AddOleObject(a, &shape);
  if (office::Failed(status)) return status;
  // The new shape becomes an automation object only when the model returned one.
  if (shape) *result = Variant(ShapeObject(Keep(std::move(shape))).get());
  return status;
}

ComPtr<IDispatch> ShapesObject(std::shared_ptr<office::Shapes> shapes) {
  auto object = MakeCom<AutomationObject>();
  // AddOLEObject, Count and Item each capture the same shapes model object.
  object->OnCall("AddOLEObject", [shapes](const Args& args, Variant* result) {
    return AddOleObject(*shapes, args, result);
  })
      .OnGet("Count", Getter<int32_t>([shapes](int32_t* v) { return shapes->Count(v); }))
      .OnCall("Item", ItemMember<office::Shape>(
                          [shapes](int32_t index, auto* out) { return shapes->Item(index, out); },
                          ShapeObject));
  return object;
}

// A slide or a custom layout.
ComPtr<IDispatch> HolderObject(std::shared_ptr<office::ShapeHolder> holder) {
  // Serves slides, custom layouts and, through MasterObject, masters, so all of them answer Shapes
  // and Name.
  auto object = MakeCom<AutomationObject>();
  object->OnGet("Shapes", Walk<office::Shapes>([holder](auto* out) { return holder->GetShapes(out); },
                                               ShapesObject))
      .OnGet("Name", Getter<std::string>([holder](std::string* v) { return holder->Name(v); }));
  return object;
}

ComPtr<IDispatch> MasterObject(std::shared_ptr<office::Master> master) {
  // A master starts from the holder members (Shapes, Name), since it is passed as a ShapeHolder,
  // and gains CustomLayouts on the same object.
  ComPtr<IDispatch> object = HolderObject(master);
  static_cast<AutomationObject*>(object.get())
      ->OnGet("CustomLayouts", [master](const Args&, Variant* result) {
        *result = Variant(CollectionObject<office::ShapeHolder>(
                              [master](int32_t* count) { return master->CustomLayoutCount(count); },
                              [master](int32_t index, auto* out) {
                                return master->CustomLayout(index, out);
                              },
                              HolderObject)
                              .get());
        // Making the collection does not call the model, so reading CustomLayouts always succeeds;
        // model failures surface only from Count or Item.
        return S_OK;
      });
  return object;
}

ComPtr<IDispatch> DesignObject(std::shared_ptr<office::Design> design) {
  // SlideMaster and TitleMaster both walk to MasterObject; HasTitleMaster is read from the model,
  // not derived from TitleMaster.
  auto object = MakeCom<AutomationObject>();
  object->OnGet("Name", Getter<std::string>([design](std::string* v) { return design->Name(v); }))
      .OnGet("SlideMaster", Walk<office::Master>(
                                [design](auto* out) { return design->SlideMaster(out); },
                                MasterObject))
      .OnGet("HasTitleMaster",
             Getter<bool>([design](bool* v) { return design->HasTitleMaster(v); }))
      .OnGet("TitleMaster", Walk<office::Master>(
                                [design](auto* out) { return design->TitleMaster(out); },
                                MasterObject));
  return object;
}

ComPtr<IDispatch> SlideRangeObject(std::shared_ptr<office::SlideRange> range) {
  // The range answers only Shapes, which leads to the same shapes object as a slide's.
  return StepObject("Shapes", Walk<office::Shapes>(
                                  [range](auto* out) { return range->GetShapes(out); },
                                  ShapesObject));
}

ComPtr<IDispatch> SelectionObject(std::shared_ptr<office::Selection> selection) {
  return StepObject("SlideRange", Walk<office::SlideRange>(
                                      [selection](auto* out) { return selection->GetSlideRange(out); },
                                      SlideRangeObject));
}

ComPtr<IDispatch> WindowObject(std::shared_ptr<office::DocumentWindow> window) {
  return StepObject("Selection", Walk<office::Selection>(
                                     [window](auto* out) { return window->GetSelection(out); },
                                     SelectionObject));
}

// What the check of the presentation's media and the collection use.
void AddPresentationMembers(AutomationObject& object,
                            std::shared_ptr<office::Presentation> presentation) {
  // Every lambda below captures this copy, so each member keeps the presentation alive.
  const std::shared_ptr<office::Presentation> p = presentation;
  object.OnGet("FullName", Getter<std::string>([p](std::string* v) { return p->FullName(v); }))
      .OnGet("Saved", Getter<bool>([p](bool* v) { return p->Saved(v); }))
      .OnPut("Saved", Flag([p](bool v) { return p->SetSaved(v); }))
      .OnGet("HasTitleMaster", Getter<bool>([p](bool* v) { return p->HasTitleMaster(v); }))
      .OnGet("SlideMaster",
             Walk<office::Master>([p](auto* out) { return p->SlideMaster(out); }, MasterObject))
      .OnGet("TitleMaster",
             Walk<office::Master>([p](auto* out) { return p->TitleMaster(out); }, MasterObject))
      .OnCall("SaveCopyAs", [p](const Args& args, Variant*) {
        // FileFormat left out is ppSaveAsDefault, as PowerPoint takes it.
        constexpr int32_t kDefaultFormat = 11;
        std::string path;
        int32_t format = kDefaultFormat;
        // FileName is required and must convert to text, and FileFormat is optional. A FileFormat
        // that is present but not an integer is also a mismatch. For example,
        // SaveCopyAs("copy.ppt") passes format 11 to the model.
        if (args.empty() || !args[0].ToAnsi(&path) ||
            !Argument(args, 1, kDefaultFormat,
                      [](const Variant& v, int32_t* out) { return v.ToInt32(out); }, &format))
          return DISP_E_TYPEMISMATCH;
        // Whether the copy was written is reported only through the model's status.
        return static_cast<HRESULT>(p->SaveCopyAs(path, format));
      })
      .OnCall("Close", [p](const Args&, Variant*) { return static_cast<HRESULT>(p->Close()); })
      .OnGet("Slides", [p](const Args&, Variant* result) {
        *result = Variant(CollectionObject<office::ShapeHolder>(
                              [p](int32_t* count) { return p->SlideCount(count); },
                              [p](int32_t index, auto* out) { return p->Slide(index, out); },
                              HolderObject)
                              .get());
        // As with CustomLayouts, reading Slides always succeeds; Count and Item carry the model's
        // failures.
        return S_OK;
      })
      .OnGet("Designs", [p](const Args&, Variant* result) {
        *result = Variant(CollectionObject<office::Design>(
                              [p](int32_t* count) { return p->DesignCount(count); },
                              [p](int32_t index, auto* out) { return p->Design(index, out); },
                              DesignObject)
                              .get());
        // Designs follows the same pattern, with DesignObject making each item.
        return S_OK;
      });
}

ComPtr<IDispatch> PresentationObject(std::shared_ptr<office::Presentation> presentation) {
  // Path and Save are registered here, and the members shared through AddPresentationMembers
  // follow on the same object.
  auto object = MakeCom<AutomationObject>();
  object->OnGet("Path",
                [presentation](const Args&, Variant* result) {
                  std::string path;
                  const office::HResult status = presentation->Path(&path);
                  // A failed Path read leaves *result untouched.
                  if (!office::Failed(status)) *result = Variant(path);
                  return static_cast<HRESULT>(status);
                })
      .OnCall("Save", [presentation](const Args&, Variant*) {
        return static_cast<HRESULT>(presentation->Save());
      });
  AddPresentationMembers(*object.get(), presentation);
  return object;
}

// Presentations.Open(FileName, ReadOnly, Untitled, WithWindow).
ComPtr<IDispatch> PresentationsObject(office::Application& model) {
  // The model is held by raw pointer; the header requires the application model to outlive every
  // object handed out.
  auto object = MakeCom<AutomationObject>();
  office::Application* application = &model;
  object->OnCall("Open", [application](const Args& args, Variant* result) {
    office::OpenArguments a;
    std::string path;
    auto flag = [](const Variant& v, bool* out) { return v.ToBool(out); };
    auto text = [](const Variant& v, std::string* out) { return v.ToAnsi(out); };
    // All four arguments are optional. FileName left out opens an empty path, WithWindow defaults
    // to true, and ReadOnly and Untitled default to false.
    if (!Argument(args, 0, std::string(), text, &path) ||
        !Argument(args, 1, false, flag, &a.read_only) ||
        !Argument(args, 2, false, flag, &a.untitled) ||
        !Argument(args, 3, true, flag, &a.with_window))
      return DISP_E_TYPEMISMATCH;
    std::unique_ptr<office::Presentation> opened;
    const office::HResult status = application->OpenPresentation(path, a, &opened);
    if (office::Failed(status)) return static_cast<HRESULT>(status);
    // A successful open with no presentation leaves *result unset.
    if (opened) *result = Variant(PresentationObject(Keep(std::move(opened))).get());
    return static_cast<HRESULT>(status);
  });
  return object;
}

}  // namespace

ComPtr<IDispatch> PowerPointApplication(office::Application& office, CommandBarsAutomation& bars,
                                        const std::string& version) {
  // Made once per call. It holds raw pointers to the model and to the command bars, so both must
  // outlive it and every object reached from it.
  auto application = MakeCom<AutomationObject>();
  office::Application* model = &office;
  CommandBarsAutomation* command_bars = &bars;
  application->AcceptInterface(kPowerPointApplicationInterface)
      .OnGet("Name", [](const Args&, Variant* result) {
        *result = Variant("Microsoft PowerPoint");
        return S_OK;
      })
      .OnGet("Version", [version](const Args&, Variant* result) {
        *result = Variant(version);
        return S_OK;
      })
      .OnGet("ActivePresentation",
             Walk<office::Presentation>(
                 [model](auto* out) { return model->ActivePresentation(out); }, PresentationObject))
      .OnGet("ActiveWindow",
             Walk<office::DocumentWindow>([model](auto* out) { return model->ActiveWindow(out); },
                                          WindowObject))
      .OnGet("Presentations", [model](const Args&, Variant* result) {
        *result = Variant(PresentationsObject(*model).get());
        return S_OK;
      })
      .OnGet("CommandBars", [command_bars](const Args&, Variant* result) {
        // The observer sees the access before any bars object is handed out; a failure it returns
        // is returned here and *result stays unset.
        RETURN_IF_FAILED(command_bars->Observe("CommandBars"));
        *result = Variant(command_bars->Bars().get());
        return S_OK;
      });
  return application;
}
