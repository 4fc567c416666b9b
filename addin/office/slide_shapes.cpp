/*
 * Walks from the active window through its selection and slide range to the shapes, stopping at
 * the first step that fails or gives nothing, and releases them innermost first.
 */
#include "addin/office/slide_shapes.h"

namespace office {

SlideShapes::~SlideShapes() {
  shapes.reset();
  range.reset();
  selection.reset();
  window.reset();
}

bool WalkToShapes(Application& application, SlideShapes* slide) {
  return Gave(application.ActiveWindow(&slide->window), slide->window) &&
         Gave(slide->window->GetSelection(&slide->selection), slide->selection) &&
         Gave(slide->selection->GetSlideRange(&slide->range), slide->range) &&
         Gave(slide->range->GetShapes(&slide->shapes), slide->shapes);
}

}  // namespace office
