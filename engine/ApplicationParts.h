#pragma once
// The parts of the game the Application wires in once they exist in the tree: the build
// defines KRAIL_HAVE_RENDERER, _TEXTURES, _SOUND, _MESHES, _FONT, _GAMESTATE and _SHIP for
// each part present (transitional, until every part has landed).
