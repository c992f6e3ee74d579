/*
 * Defines the program-wide pointers, which are null until they are assigned, so code that may run
 * earlier has to check them.
 */
#include "engine/Globals.h"

VirtualFileSystem* gFileSystem = nullptr;
TextureManager* gTextureManager = nullptr;
SoundManager* gSoundManager = nullptr;
MeshManager* gMeshManager = nullptr;
Font* gFont = nullptr;
PlayerShip* gPlayerShip = nullptr;
Keyboard* gKeyboard = nullptr;
Joystick* gJoystick = nullptr;
Controls* gControls = nullptr;
Mouse* gMouse = nullptr;

GameState* gGame = nullptr;
GameState* gLevelGame = nullptr;
GameState* gLightGame = nullptr;
GameState* gWeaponGame = nullptr;
