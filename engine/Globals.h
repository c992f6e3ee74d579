#pragma once
// Program-wide objects, set once by the Application and never deleted.
// Forward declarations only, so that any folder may include this header.

class VirtualFileSystem;
class TextureManager;
class SoundManager;
class MeshManager;
class Font;
class PlayerShip;
class Keyboard;
class Joystick;
class Controls;
class Mouse;
class GameState;

extern VirtualFileSystem* gFileSystem;
extern TextureManager* gTextureManager;
extern SoundManager* gSoundManager;
extern MeshManager* gMeshManager;
extern Font* gFont;
extern PlayerShip* gPlayerShip;
extern Keyboard* gKeyboard;
extern Joystick* gJoystick;
extern Controls* gControls;
extern Mouse* gMouse;

// The current game: the game state while a stage runs, the shop while the shop runs.
// All four always point at the same object; each group of readers has its own.
extern GameState* gGame;        // bosses, enemies, shots, projectile impacts
extern GameState* gLevelGame;   // level commands
extern GameState* gLightGame;   // light commands, when they are built
extern GameState* gWeaponGame;  // weapons, when they fire
