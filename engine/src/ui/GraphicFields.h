#pragma once
// The fields every graphic keeps in layouts, for the registrations of graphic types.
#include "engine/ComponentRegistry.h"
#include "engine/ui/Graphic.h"

namespace engine {

template <class G>
ComponentRegistry::Builder<G> GraphicFields(ComponentRegistry::Builder<G> b) {
  return b.Field("color", &Graphic::color)
      .Field("raycastTarget", &Graphic::raycastTarget)
      .Field("material", &Graphic::material)
      .Field("drawOutsideMask", &Graphic::drawOutsideMask);
}

}  // namespace engine
