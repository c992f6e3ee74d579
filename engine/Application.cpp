/*
 * Ties the program together: the constructor reads the saved files, init() builds the managers and
 * states, and the destructor writes the files back. Once running, the base class calls
 * onStateFinished(), and switchState() leaves the old state and enters the one named by
 * profile.nextStateId. The shared Profile carries the stage, modes and unlocks between states, so
 * the order in which its fields are read and changed matters. The states, ship and profile are
 * members, so the pointers handed out in init() stay valid for the life of the application.
 */
#include "engine/Application.h"

#include <GL/gl.h>

#include "bosses/ShootingStar.h"
#include "engine/Controls.h"
#include "engine/Globals.h"
#include "engine/Log.h"
#include "engine/SettingsFiles.h"
#include "platform/DisplaySettings.h"
#include "media/TextureManager.h"
#include "media/SoundManager.h"
#include "media/MeshManager.h"
#include "media/Font.h"
#include "world/StarShootCommand.h"

// init() loads these names through standardTextureNames, and switchState() passes the same list to
// the texture purge. The array size is repeated in the header and must change along with the
// entries.
const char* const Application::kStandardTextures[56] = {
    "fontinter.tex",       "fontinter.tga",         "krailoskir_s.tga",     "tir2.tga",
    "bomb.tga",            "krailoskir.tga",        "black.tga",            "button.tga",
    "cursor.tex",          "panel_left.tex",        "panel_down.tex",       "panel_corner.tex",
    "bombray.tga",         "bonuscash1000.tga",     "bonuscashext.tga",     "bonuscashmed.tga",
    "bonusprimary.tga",    "bonusprimaryext.tga",   "bonusprimarymed.tga",  "bonussecondary.tga",
    "bonussecondaryext.tga", "bonussecondarymed.tga", "bonusbomb.tga",      "bonusbombext.tga",
    "bonusbombmed.tga",    "fumee_boom2.tga",       "flamme2.tga",          "exp06.tex",
    "machingun.tex",       "gunboom.tga",           "mk2.tex",              "mk2boom.tga",
    "photon.tex",          "photonboom.tga",        "pulse.tex",            "pulseboom.tga",
    "waves.tex",           "impact_waves.tga",      "mstandard.tga",        "side2.tex",
    "side3.tex",           "side4.tex",             "sideboom.tga",         "front_side.tga",
    "front_sideboom.tga",  "mk2.tex",               "mk2boom.tga",          "turret.tga",
    "impact_turret.tga",   "plasma.tga",            "plasmaboom.tga",       "impact_hornets.tga",
    "impact_hornets_r.tga", "impact_hornets_b.tga", "starboom.tga",         "starshockwave.tga",
};

Application::Application() {
    // The log comes first because each later step reports to it.
    gLog.open("krail.log");
    gLog << "Starting application" << std::endl;

    gLog << "Mounting VFS...";
    // If this throws, the destructor doesn't run, so no settings or scores are written back.
    archive.mount("data/krail.dat");
    gLog << "done" << std::endl;

    configMissing = 0;
    gLog << "Enumerating resolutions...";
    enumerateDisplayModes();
    gLog << (getMaxColorDepth() < 32 ? "32bpp unsupported, switching to 16bpp (max:" : "done (max:")
         << unsigned(getMaxResolutionIndex()) << ")" << std::endl;

    if (!loadConfig()) {
        setDefaultVideoMode();
        // Remembered for init(), which then picks the video quality by detection.
        configMissing = 1;
    }

    gLog << "Loading high scores...";
    // Resetting before the load gives the table a defined content even when the score file can't
    // be read.
    profile.highScores.reset();
    gLog << (profile.highScores.load("KrailOskir.scr") ? "done" : "failed") << std::endl;

    gLog << "Loading saved games...";
    switch (SavedGame::loadAll("KrailOskir.sav", profile.savedGames)) {
        case SavedGame::CannotOpen: gLog << "failed (cannot open file)"; break;
        case SavedGame::Cheater: gLog << "failed (cheater)"; break;
        case SavedGame::Loaded: gLog << "done"; break;
    }
    gLog << std::endl;

    for (const char* name : kStandardTextures) standardTextureNames.push_back(name);
}

// Only the configuration decides the result; the outcome of reading the unlocks isn't reported to
// the caller.
bool Application::loadConfig() {
    SettingsFiles::readUnlocks("info.lck", profile);
    return SettingsFiles::readConfig("KrailOskir.cfg");
}

// Also runs after a start that stopped early, so the controls and managers may still be null and
// are tested before use.
Application::~Application() {
    SettingsFiles::writeUnlocks("info.lck", profile);

    gLog << "Saving high scores...";
    gLog << (profile.highScores.save("KrailOskir.scr") ? "done" : "failed") << std::endl;

    // Without devices (run stopped early) there is nothing to save, and an existing
    // controls file must not be emptied.
    gLog << "Saving controls configuration...";
    gLog << (gControls && gControls->save("KrailOskir.ctr") ? "done" : "failed") << std::endl;

    gLog << "Saving configuration...";
    gLog << (SettingsFiles::writeConfig("KrailOskir.cfg") ? "done" : "failed") << std::endl;

    gLog << "Releasing texmanager...";
    if (gTextureManager) gTextureManager->freeAll();
    gLog << "done" << std::endl;
    gLog << "Releasing meshmanager...";
    if (gMeshManager) gMeshManager->releaseAll();
    gLog << "done" << std::endl;
}

// Called at the end of startUp(), with SDL, the renderer and the input devices already set up. The
// order matters: the file system goes to the managers before anything is loaded, and each state
// gets its pointers before its own init().
int32_t Application::init() {
    playerShip.profile = &profile;
    gFileSystem = &archive;
    // The level command's stars are the bosses' own.
    StarShootCommand::createStar = [](const Vector3& position, const Vector3& velocity,
                                      const Vector3& target) -> Actor* {
        return ShootingStar::create(position, velocity, target);
    };

    if (configMissing) detectVideoQuality();

    gLog << "Creating textures manager...";
    gTextureManager = new TextureManager();
    gTextureManager->fileSystem = gFileSystem;
    gLog << "done" << std::endl;

    gLog << "Creating sound manager...";
    gSoundManager = new SoundManager();
    gSoundManager->setFileSystem(gFileSystem);
    gLog << "done" << std::endl;

    gLog << "Creating meshes manager...";
    gMeshManager = new MeshManager();
    gMeshManager->fileSystem = gFileSystem;
    gLog << "done" << std::endl << std::endl;

    gLog << "Building fonts...";
    Font* font = new Font();
    font->glyphWidth = 1.0f;
    font->glyphHeight = 1.0f;
    font->advance = 0.5f;
    font->name = "fontinter.tex";  // a new video mode builds the font again from it
    font->reserveLists();
    font->build(font->name);
    gFont = font;
    gLog << "done" << std::endl << std::endl;

    introState.renderer = &renderer;
    gameState.renderer = &renderer;
    shopState.renderer = &renderer;
    menuState.renderer = &renderer;
    endingState.renderer = &renderer;
    introState.profile = &profile;
    gameState.ship = &playerShip;
    gameState.profile = &profile;
    shopState.ship = &playerShip;
    menuState.ship = &playerShip;
    endingState.ship = &playerShip;
    shopState.profile = &profile;
    menuState.profile = &profile;
    endingState.profile = &profile;

    gLog << "Initializing intro...";
    introState.init();
    gLog << "done" << std::endl;
    gLog << "Initializing game engine...";
    gameState.init();
    gLog << "done" << std::endl;
    gLog << "Initializing shop...";
    shopState.init();
    gLog << "done" << std::endl;
    gLog << "Initializing interface manager...";
    menuState.init();
    gLog << "done" << std::endl << std::endl;
    endingState.init();

    gLog << "Loading standard textures...";
    // Repeated names in the list are simply requested again.
    for (const std::string& name : standardTextureNames) gTextureManager->getTexture(name);
    gLog << "done" << std::endl;

    introState.enter();
    currentState = &introState;
    profile.stateId = Profile::Intro;
    // Set last, so the state init() calls and the intro's enter() have to reach the ship through
    // their own pointers, not this global.
    gPlayerShip = &playerShip;
    return 0;
}

void Application::resume() {
    ApplicationBase::resume();
    if (gSoundManager) gSoundManager->resumeAll();
}

void Application::pause() {
    ApplicationBase::pause();
    if (gSoundManager) gSoundManager->pauseAll();
}

// currentState changes only after enter() returns, so it still names the previous state while the
// new one is being set up.
void Application::enterState(StateInterface& state) {
    state.enter();
    currentState = &state;
}

// Works in a fixed order: leave the old state, release resources, correct nextStateId for a
// finished game, enter the new state, then record it. profile.stateId holds the old state until
// the last line, and several tests below depend on that.
void Application::switchState() {
    // Undoes the turbo step of an earlier game; the Game case sets it again if turbo is still on.
    gameState.timeStep = State::kTimeStep;
    if (currentState) currentState->leave();
    if (gTextureManager) gTextureManager->purge(standardTextureNames);
    // Music is kept only on the way from no state to the menu.
    if (gSoundManager && !(profile.stateId == Profile::NoState && profile.nextStateId == Profile::Menu))
        gSoundManager->freeAllMusic();

    // A finished game passes here twice. Leaving Game without cheats goes to Ending; when Ending
    // finishes, stateId is no longer Game, so the other branch grants unlocks and goes to the
    // menu. With cheats the first pass goes straight to the menu and unlocks nothing.
    if (profile.stage >= 13) {
        if (profile.stateId == Profile::Game && !profile.cheatEnabled) {
            profile.nextStateId = Profile::Ending;
        } else {
            if (profile.difficulty >= 1 && !profile.cheatEnabled) {
                // The message flag is taken before the unlock is set, so it is 1 only the first
                // time. A first win at difficulty 1 outside swarm mode gives swarmMessage 1 and
                // turboMessage 0; a win in swarm mode can also unlock turbo.
                menuState.swarmMessage = profile.swarmUnlocked ? 0 : 1;
                profile.swarmUnlocked = 1;
                if (profile.swarmMode) {
                    menuState.turboMessage = profile.turboUnlocked ? 0 : 1;
                    profile.turboUnlocked = 1;
                } else {
                    menuState.turboMessage = 0;
                }
            } else {
                menuState.swarmMessage = 0;
                menuState.turboMessage = 0;
            }
            profile.nextStateId = Profile::Menu;
            // Pretends the switch comes from Game, so that the high-score test in the Menu case
            // also holds after the ending.
            profile.stateId = Profile::Game;
        }
    } else {
        menuState.swarmMessage = 0;
        menuState.turboMessage = 0;
    }

    switch (profile.nextStateId) {
        case Profile::Intro: enterState(introState); break;
        case Profile::NoState: break;
        case Profile::Menu:
            enterState(menuState);
            // The name page needs a game that was neither abandoned nor cheated and a score that
            // ranks; -1 means no rank. It is opened after enter(), so the menu is already set up.
            if (!profile.gameAbandoned && !profile.cheatEnabled && profile.stateId == Profile::Game &&
                profile.highScores.getRank(playerShip.score) != -1)
                menuState.showNameEntryPage();
            break;
        case Profile::Game:
            // Stage 0 starts a new run, so the ship is reset; on later stages it keeps what it
            // has.
            if (profile.stage == 0) playerShip.reset();
            if (profile.turboMode) gameState.timeStep = double(0.0375f);
            // The globals must point at the game before loadLevel() runs, so that code reached
            // from there can use them.
            gGame = gLevelGame = gLightGame = gWeaponGame = &gameState;
            // An index outside the table loads no level, yet the game state is still entered.
            if (profile.stage >= 0 && profile.stage < GameState::kStageCount)
                gameState.loadLevel(GameState::kStageFiles[profile.stage]);
            enterState(gameState);
            break;
        case Profile::Shop: enterState(shopState); break;
        case Profile::Ending: enterState(endingState); break;
        default: break;
    }
    profile.stateId = profile.nextStateId;
}
