/*
 * Finds a presentation's Flash and Media Player controls by walking the slides, then the masters
 * and layouts that the version's MasterPlaces select, and reads each control's properties into a
 * media list. Every collection is counted and walked by 1-based index. An item, shape or read that
 * fails is skipped rather than ending the walk. Each control reaches the visitor as a FoundControl
 * whose format reference lives only for that call.
 */
#include "addin/presentation_walk.h"

#include <cstdio>
#include <cstdlib>
#include <memory>

namespace office {
namespace {

constexpr int kFirstVersionWithDesigns = 10;  // PowerPoint 2002
constexpr int kFirstVersionWithLayouts = 12;  // PowerPoint 2007, which has no title masters

void VisitShape(Shape& shape, const ObjectPlace& place, const ControlVisitor& visit) {
  int32_t type = 0;
  // The type is checked before the OLE format is fetched, so shapes of other types are never asked
  // for one.
  if (Failed(shape.Type(&type)) || type != kOleControlObjectType) return;
  std::unique_ptr<OleFormat> format;
  if (!Gave(shape.GetOleFormat(&format), format)) return;
  std::string prog_id;
  if (Failed(format->ProgId(&prog_id))) return;
  const MediaControl control = ControlOfClass(prog_id);
  if (control == MediaControl::kOther) return;
  std::string name;
  // A name that cannot be read becomes empty, and the control is still visited.
  if (Failed(shape.Name(&name))) name.clear();
  // `format` is owned here, so the visitor must not keep the FoundControl after it returns.
  visit({place, name, prog_id, control, *format});
}

void VisitHolder(ShapeHolder& holder, const ObjectPlace& place, const ControlVisitor& visit) {
  std::unique_ptr<Shapes> shapes;
  int32_t count = 0;
  if (!Gave(holder.GetShapes(&shapes), shapes) || Failed(shapes->Count(&count))) return;
  for (int32_t index = 1; index <= count; ++index) {
    std::unique_ptr<Shape> shape;
    if (Gave(shapes->Item(index, &shape), shape)) VisitShape(*shape, place, visit);
  }
}

// Each item of a counted collection that can be had, with its index.
template <class Item>
void ForEachItem(const std::function<HResult(int32_t*)>& count_of,
                 const std::function<HResult(int32_t, std::unique_ptr<Item>*)>& item_at,
                 const std::function<void(int32_t, Item&)>& use) {
  int32_t count = 0;
  // A count that cannot be read visits nothing. An item that cannot be had is skipped, and the
  // walk goes on to the next index.
  if (Failed(count_of(&count))) return;
  for (int32_t index = 1; index <= count; ++index) {
    std::unique_ptr<Item> item;
    if (Gave(item_at(index, &item), item)) use(index, *item);
  }
}

void VisitSlides(Presentation& presentation, const ControlVisitor& visit) {
  ForEachItem<ShapeHolder>(
      [&](int32_t* count) { return presentation.SlideCount(count); },
      [&](int32_t index, std::unique_ptr<ShapeHolder>* slide) {
        return presentation.Slide(index, slide);
      },
      [&](int32_t index, ShapeHolder& slide) {
        // A slide's place is its 1-based index with an empty name.
        VisitHolder(slide, {ObjectPlaceKind::kSlide, index, ""}, visit);
      });
}

void VisitMaster(const std::function<HResult(std::unique_ptr<Master>*)>& get,
                 const ObjectPlace& place, const ControlVisitor& visit) {
  std::unique_ptr<Master> master;
  if (Gave(get(&master), master)) VisitHolder(*master, place, visit);
}

void VisitTitleMasters(Presentation& presentation, const ControlVisitor& visit) {
  VisitMaster([&](auto* out) { return presentation.SlideMaster(out); },
              {ObjectPlaceKind::kMaster, 0, ""}, visit);
  bool has_title_master = false;
  // The slide master is visited either way. The title master is visited only when HasTitleMaster
  // is read and true.
  if (Failed(presentation.HasTitleMaster(&has_title_master)) || !has_title_master) return;
  VisitMaster([&](auto* out) { return presentation.TitleMaster(out); },
              {ObjectPlaceKind::kTitleMaster, 0, ""}, visit);
}

void VisitLayouts(Master& master, const ControlVisitor& visit) {
  ForEachItem<ShapeHolder>(
      [&](int32_t* count) { return master.CustomLayoutCount(count); },
      [&](int32_t index, std::unique_ptr<ShapeHolder>* layout) {
        return master.CustomLayout(index, layout);
      },
      [&](int32_t, ShapeHolder& layout) {
        std::string name;
        if (Failed(layout.Name(&name))) name.clear();
        // Layout places carry slide 0 and the layout's name. Two layouts of one name therefore
        // share a place, and their shapes are told apart only by occurrence.
        VisitHolder(layout, {ObjectPlaceKind::kLayout, 0, name}, visit);
      });
}

void VisitDesignMasters(Design& design, bool with_title_master, const ControlVisitor& visit) {
  std::string name;
  if (Failed(design.Name(&name))) name.clear();
  // Both masters of a design take the design's name as their place name.
  VisitMaster([&](auto* out) { return design.SlideMaster(out); },
              {ObjectPlaceKind::kMaster, 0, name}, visit);
  bool has_title_master = false;
  if (!with_title_master || Failed(design.HasTitleMaster(&has_title_master)) ||
      !has_title_master)
    return;
  VisitMaster([&](auto* out) { return design.TitleMaster(out); },
              {ObjectPlaceKind::kTitleMaster, 0, name}, visit);
}

// Masters first, then every layout, so a list reads as the presentation is built.
void VisitDesigns(Presentation& presentation, const MasterPlaces& places,
                  const ControlVisitor& visit) {
  const auto count = [&](int32_t* out) { return presentation.DesignCount(out); };
  const auto item = [&](int32_t index, std::unique_ptr<Design>* design) {
    return presentation.Design(index, design);
  };
  // Two passes over the designs put every master before any layout. The count and item lambdas
  // serve both passes.
  ForEachItem<Design>(count, item, [&](int32_t, Design& design) {
    VisitDesignMasters(design, places.design_title_masters, visit);
  });
  if (!places.layouts) return;
  ForEachItem<Design>(count, item, [&](int32_t, Design& design) {
    std::unique_ptr<Master> master;
    if (Gave(design.SlideMaster(&master), master)) VisitLayouts(*master, visit);
  });
}

std::string StatusText(const char* what, HResult status) {
  char text[96];
  // Text longer than the 96-byte buffer is cut short by snprintf.
  std::snprintf(text, sizeof text, "%s (0x%08lX)", what,
                static_cast<unsigned long>(static_cast<uint32_t>(status)));
  return text;
}

HResult ReadFlash(ControlObject& object, ControlProperties* properties) {
  std::unique_ptr<ShockwaveFlash> flash;
  HResult status = object.QueryShockwaveFlash(&flash);
  if (!Gave(status, flash)) return Failed(status) ? status : kNoInterface;
  // The first failing read of Movie, Base or EmbedMovie fails the whole object.
  if (Failed(status = flash->Movie(&properties->movie))) return status;
  if (Failed(status = flash->Base(&properties->base))) return status;
  if (Failed(status = flash->EmbedMovie(&properties->embed_movie))) return status;
  // Controls before Flash Player 6 have no FlashVars: their movies read none.
  if (Failed(flash->FlashVars(&properties->flash_vars))) properties->flash_vars.clear();
  return kOk;
}

HResult ReadMediaPlayer(ControlObject& object, ControlProperties* properties) {
  std::unique_ptr<MediaPlayer> player;
  const HResult status = object.QueryMediaPlayer(&player);
  if (!Gave(status, player)) return Failed(status) ? status : kNoInterface;
  return player->Url(&properties->url);
}

MediaObject ReadObject(const FoundControl& found) {
  MediaObject object;
  object.place = found.place;
  object.control = found.control;
  // Identity is filled in before loading, so even an unreadable object keeps its key and its place
  // in the list order.
  object.shape_name = found.shape_name;
  std::unique_ptr<ControlObject> control;
  HResult status = found.format.Object(&control);
  if (!Gave(status, control)) {
    object.readable = false;
    object.unreadable_reason =
        StatusText("the control would not load", Failed(status) ? status : kFail);
    return object;
  }
  status = found.control == MediaControl::kShockwaveFlash
               ? ReadFlash(*control, &object.properties)
               : ReadMediaPlayer(*control, &object.properties);
  if (Failed(status)) {
    object.readable = false;
    object.unreadable_reason =
        status == kUnspellableText
            ? "its file names hold characters that the system code page cannot spell"
            : StatusText("the control would not give its properties", status);
    // Partly read properties are thrown away, so an unreadable object carries only defaults.
    object.properties = ControlProperties();
  }
  return object;
}

}  // namespace

MasterPlaces MasterPlacesOf(const std::string& version) {
  // atoi reads the leading digits. "11.0" gives 11: designs and design title masters, no layouts,
  // no presentation title master. "12.0" adds layouts and drops design title masters. "" and "9.0"
  // give only the title master.
  const int major = std::atoi(version.c_str());
  MasterPlaces places;
  places.designs = major >= kFirstVersionWithDesigns;
  places.title_master = !places.designs;
  places.layouts = major >= kFirstVersionWithLayouts;
  places.design_title_masters = places.designs && !places.layouts;
  return places;
}

void VisitMediaControls(Presentation& presentation, const MasterPlaces& places,
                        const ControlVisitor& visit) {
  VisitSlides(presentation, visit);
  // The presentation's masters and the designs never both run, since title_master is set only when
  // designs is not.
  if (places.title_master) VisitTitleMasters(presentation, visit);
  if (places.designs) VisitDesigns(presentation, places, visit);
}

MediaList ReadMediaObjects(Application& application, Presentation& presentation,
                           std::vector<std::string>* prog_ids) {
  std::string version;
  if (Failed(application.Version(&version))) version.clear();
  bool saved_before = false;
  // When Saved cannot be read beforehand, nothing is put back afterwards.
  const bool saved_known = !Failed(presentation.Saved(&saved_before));
  MediaList list;
  VisitMediaControls(presentation, MasterPlacesOf(version),
                     [&](const FoundControl& found) {
                       list.push_back(ReadObject(found));
                       // prog_ids is filled in the same callback, so its entries line up with the
                       // list.
                       if (prog_ids) prog_ids->push_back(found.prog_id);
                     });
  bool saved_after = saved_before;
  // The flag is restored when it changed or when it can no longer be read.
  if (saved_known && (Failed(presentation.Saved(&saved_after)) || saved_after != saved_before))
    presentation.SetSaved(saved_before);
  return list;
}

}  // namespace office
