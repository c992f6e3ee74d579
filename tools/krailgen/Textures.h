// Procedural textures: sprites, sheets, hulls, skies, grounds, height maps, logos and widgets.
#pragma once

#include "krailgen/Archive.h"
#include "krailgen/Recipe.h"

namespace gen {

// Paints the texture of one recipe; the archive name is the recipe name.
Bytes paintTexture(const Recipe& r);

}  // namespace gen
