#pragma once
// The parts of the game the Application wires in once they exist in the tree.
// (Transitional: each test goes away when every part has landed.)
#if __has_include("media/Renderer.h")
#define KRAIL_HAVE_RENDERER 1
#endif
#if __has_include("media/TextureManager.h")
#define KRAIL_HAVE_TEXTURES 1
#endif
#if __has_include("media/SoundManager.h")
#define KRAIL_HAVE_SOUND 1
#endif
#if __has_include("media/MeshManager.h")
#define KRAIL_HAVE_MESHES 1
#endif
#if __has_include("media/Font.h")
#define KRAIL_HAVE_FONT 1
#endif
#if __has_include("platform/DisplaySettings.h")
#define KRAIL_HAVE_DISPLAY 1
#endif
#if __has_include("world/GameState.cpp")
#define KRAIL_HAVE_GAMESTATE 1
#endif
#if __has_include("player/PlayerShip.cpp")
#define KRAIL_HAVE_SHIP 1
#endif
