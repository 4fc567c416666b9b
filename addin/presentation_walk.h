#pragma once

// The presentation's Shockwave Flash and Windows Media Player controls, found as
// PowerPoint holds them: on every slide, and on the masters and layouts the version has
// (PowerPoint 2000: the slide master and the title master; 2002 and later: each design's
// master, and in 2002 and 2003 its title master; 2007 and later: each custom layout of
// those masters too). Only ActiveX
// controls are looked at, by the class they were made as, so an object of another kind
// never has its server started. A place or a shape that cannot be read is passed over.

#include <functional>
#include <string>
#include <vector>

#include "addin/office/office_model.h"
#include "common/media_list.h"

namespace office {

// Which places besides the slides a version of PowerPoint has.
struct MasterPlaces {
  bool title_master = false;  // the presentation's SlideMaster and TitleMaster
  bool designs = false;       // each design's SlideMaster
  bool design_title_masters = false;  // each design's TitleMaster, where it has one
  bool layouts = false;       // each custom layout of each design's master
};

// The places of Application.Version ("9.0" ... "14.0"); a version that cannot be read
// gets those of PowerPoint 2000, which every later version has too.
MasterPlaces MasterPlacesOf(const std::string& version);

struct FoundControl {
  ObjectPlace place;
  std::string shape_name;
  std::string prog_id;
  MediaControl control;
  OleFormat& format;
};

using ControlVisitor = std::function<void(const FoundControl& found)>;

// Visits the controls in a fixed order (slides, then masters, then layouts, each in
// the order PowerPoint counts them), so that a copy of the presentation is visited in
// the same order as the presentation.
void VisitMediaControls(Presentation& presentation, const MasterPlaces& places,
                        const ControlVisitor& visit);

// The controls with their properties. A control that will not load or give its
// properties is listed unreadable with the reason. Reaching a control may mark the
// presentation changed: its Saved state is put back as it was. `prog_ids`, when given,
// receives each object's OLEFormat.ProgID, in the list's order.
MediaList ReadMediaObjects(Application& application, Presentation& presentation,
                           std::vector<std::string>* prog_ids = nullptr);

}  // namespace office
