/*
 * Registers HoleImage as an image kind that layouts can name.
 */
#include "game/making/HoleImage.h"

#include "engine/ComponentRegistry.h"

void HoleImage::RegisterComponent() {
  engine::Image::RegisterKind<HoleImage>(engine::ComponentRegistry::Instance(), "HoleImage");
}
