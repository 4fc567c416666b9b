#pragma once

#include <memory>

#include "addin/office/office_model.h"

namespace office {

// The current slide's shapes and the objects on the way to them: the active window,
// its selection, the selection's slide range. The shapes are held only while the
// objects that gave them are, and all are released innermost first.
struct SlideShapes {
  std::unique_ptr<DocumentWindow> window;
  std::unique_ptr<Selection> selection;
  std::unique_ptr<SlideRange> range;
  std::unique_ptr<Shapes> shapes;

  SlideShapes() = default;
  SlideShapes(const SlideShapes&) = delete;
  SlideShapes& operator=(const SlideShapes&) = delete;
  ~SlideShapes();
};

// Walks from the application to the shapes of the slide being edited. False when any
// step fails or gives nothing.
bool WalkToShapes(Application& application, SlideShapes* slide);

}  // namespace office
