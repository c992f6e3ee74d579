/*
 * Runs one stage: loads the level, steps the world and ends in a stage clear or a game over. init
 * comes once, then loadLevel, enter, the steps and leave for each stage, because preloading needs
 * the globals init sets and enter links the ground loadLevel chose. Actors sit in lists by kind,
 * which drive their updates, while their nodes are linked in roots. An actor leaves by setting its
 * node's dead flag, which is acted on late in the step. Both endings write the next state to the
 * profile and set finished.
 */
#include "world/GameState.h"

#include <algorithm>
#include <cstdio>

#include "bosses/AnnorBoss.h"
#include "bosses/CityBoss.h"
#include "bosses/CoquorBoss.h"
#include "bosses/DesertBoss.h"
#include "bosses/SpaceBoss.h"
#include "engine/Actor.h"
#include "engine/Enemy.h"
#include "engine/Keyboard.h"
#include "engine/ConfigFile.h"
#include "engine/Log.h"
#include "engine/VfsFile.h"
#include "engine/VirtualFileSystem.h"
#include "engine/Profile.h"
#include "engine/Random.h"
#include "engine/Shot.h"
#include "media/AnimatedLight.h"
#include "media/Camera.h"
#include "media/ExplosionPool.h"
#include "media/GunBoomPool.h"
#include "media/ColorQuad.h"
#include "media/FogNode.h"
#include "media/Panel.h"
#include "media/Renderer.h"
#include "media/Screenshot.h"
#include "media/ScrollingBackdrop.h"
#include "media/SoundManager.h"
#include "media/TextLabel.h"
#include "media/TextureManager.h"
#include "platform/DisplaySettings.h"
#include "player/Bonus.h"
#include "player/PlayerShip.h"
#include "player/Projectile.h"
#include "world/EnemyDefinition.h"
#include "world/Ground.h"
#include "world/Hud.h"
#include "world/LevelCommand.h"
#include "world/LevelScript.h"
#include "world/Trajectory.h"

// Vertical limits of play. enter sets them again for each stage: the bottom is -13.6 over a ground
// and -22 where the level has none.
float gPlayfieldTop = 22.0f;
float gPlayfieldBottom = -13.6f;

namespace {
const int kKeyEscape = 27;
const int kKeyTab = 9;
const int kKeyNumLock = 300;
const int kKeyCapsLock = 301;
const int kKeyLeftAlt = 308;
const int kKeyF6 = 287;
const int kKeyF7 = 288;
const int kKeyF8 = 289;
// Highest key code looked at while paused, itself included.
const int kLastKey = 321;

const char* const kStageClearMusic = "data/bin/stageclear.bin";
const char* const kGameOverMusic = "data/bin/gameover.bin";

// Places a freshly built node and its children so that the first drawn frame does not slide in.
void settle(Node& node) {
    node.updateTransform();
    for (Node* child : node.children)
        settle(*child);
}

void settleWithPrevious(Node& node) {
    settle(node);
    node.storePrevious();
}

// Rotations about different axes do not commute, so the order of the two turns matters. enter
// repeats them after resetting the light.
void turnStaticLight(AnimatedLight& light) {
    light.rotation.rotateX(2.35f);
    light.rotation.rotateY(0.85f);
}

// Fills the gap with the last element, so the cost is the same at any index but the order is lost:
// taking index 1 from A, B, C, D leaves A, D, C. The index may then hold an element not yet
// visited, so a loop must not advance after a removal.
template <typename T>
void removeAt(std::vector<T>& list, std::size_t index) {
    list[index] = list.back();
    list.pop_back();
}

// Pads on the left and never cuts: 1250 at width 8 gets four spaces, a longer text comes back
// whole.
std::string rightAligned(const std::string& text, std::size_t width) {
    return text.size() >= width ? text : std::string(width - text.size(), ' ') + text;
}
}  // namespace

// Array order is not the order of the names: the 4_ files stand at 6 to 8, ahead of the 3_ files
// at 9 to 11. An index cannot be worked out from a file name.
const char* const GameState::kStageFiles[GameState::kStageCount] = {
    "1_1/1_1.lvl", "1_2/1_2.lvl", "1_3/1_3.lvl", "2_1/2_1.lvl", "2_2/2_2.lvl", "2_3/2_3.lvl", "4_1/4_1.lvl",
    "4_2/4_2.lvl", "4_3/4_3.lvl", "3_1/3_1.lvl", "3_2/3_2.lvl", "3_3/3_3.lvl", "5/5.lvl",
};

GameState::GameState()
    : camera(std::make_unique<Camera>()),
      ground(&nullGround),
      stageLight(std::make_unique<AnimatedLight>()),
      staticLight(std::make_unique<AnimatedLight>()),
      hud(std::make_unique<Hud>()),
      spaceBackdrop(std::make_unique<ScrollingBackdrop>()),
      gameOverPanel(std::make_unique<Panel>()),
      gameOverLabel(std::make_unique<TextLabel>()),
      stageClearPanel(std::make_unique<Panel>()),
      stageClearTitle(std::make_unique<TextLabel>()),
      stageClearKills(std::make_unique<TextLabel>()),
      stageClearTime(std::make_unique<TextLabel>()),
      messagePanel(std::make_unique<Panel>()),
      messageLabels{std::make_unique<TextLabel>(), std::make_unique<TextLabel>()},
      fog(std::make_unique<FogNode>()),
      backQuad(std::make_unique<ColorQuad>()) {
    // The target searches return this node when there is nothing to aim at, so their callers get a
    // far point on the right instead of null.
    noTarget.position = Vector3(120.0f, 0.0f, 0.0f);
    settleWithPrevious(noTarget);
}

GameState::~GameState() {
    // leave empties each list it frees, so running it again after an ordinary leave deletes
    // nothing twice.
    leave();
}

// Call once for each GameState: a second call would append the labels to their panels' children
// again. It has to precede loadLevel, whose script commands reach the game through gLevelGame
// while they preload.
void GameState::init() {
    initTimer();
    gGame = gLevelGame = gLightGame = gWeaponGame = this;
    if (ship)
        ship->game = this;
    camera->position = Vector3(0.0f, 0.0f, 60.0f);
    settleWithPrevious(*camera);
    // The sound manager may be null, in which case the stage runs silent; test it before use.
    if (gSoundManager)
        gSoundManager->preloadSounds({
            "sounds/gun_fire.wav", "sounds/pulse_fire.wav", "sounds/mk2_fire.wav", "sounds/waves_fire.wav",
            "sounds/photon_fire.wav", "sounds/missile_fire.wav", "sounds/side_fire.wav", "sounds/turret_fire.wav",
            "sounds/torpedo_fire.wav", "sounds/hornets_fire.wav", "sounds/explosion1.wav", "sounds/explosion2.wav",
            "sounds/explosion3.wav", "sounds/bigexplosion1.wav", "sounds/SuperBomb.wav",
            // The weapons play their impact sounds by name; only loaded sounds can play.
            "sounds/gun_impact.wav", "sounds/pulse_impact.wav", "sounds/mk2_impact.wav", "sounds/photon_impact.wav",
            "sounds/waves_impact.wav", "sounds/side_impact.wav", "sounds/turret_impact.wav",
            "sounds/missile_impact.wav", "sounds/torpedo_impact.wav",
        });
    // Links parent and child both ways. Ownership stays with the unique_ptr members.
    auto adopt = [](Node& parent, Node& child) {
        child.parent = &parent;
        parent.children.push_back(&child);
    };
    adopt(*gameOverPanel, *gameOverLabel);
    adopt(*stageClearPanel, *stageClearTitle);
    adopt(*stageClearPanel, *stageClearKills);
    adopt(*stageClearPanel, *stageClearTime);
    adopt(*messagePanel, *messageLabels[0]);
    adopt(*messagePanel, *messageLabels[1]);
    for (TextLabel* label : {gameOverLabel.get(), stageClearTitle.get(), stageClearKills.get(), stageClearTime.get(),
                             messageLabels[0].get(), messageLabels[1].get()}) {
        label->setFont(gFont);
        label->centred = 1;
    }
    hud->init();
    turnStaticLight(*staticLight);
    groundLiftRemaining = 0.0f;
    groundLiftStep = 0.0f;
}

// Resets everything that belongs to one play of a stage. Call it after loadLevel, because the
// roots take up the ground and the backdrop as they are now; a ground loaded later would not be
// linked.
void GameState::enter() {
    gGame = gLevelGame = gLightGame = gWeaponGame = this;
    if (ship)
        ship->game = this;
    gPlayerShip = ship;
    expectedPrimary = 0;
    expectedSecondary = 0;
    if (renderer)
        static_cast<Renderer*>(renderer)->camera = camera.get();

    roots.clear();
    auto addRoot = [this](Node* node) {
        node->parent = nullptr;
        roots.push_back(node);
    };
    // One backdrop is linked, never both: the level's picture if it has one, otherwise the space
    // backdrop.
    if (hasBackTexture)
        addRoot(backQuad.get());
    else
        addRoot(spaceBackdrop.get());
    addRoot(camera.get());
    addRoot(stageLight.get());
    addRoot(staticLight.get());
    addRoot(ground);
    addRoot(hud.get());
    if (ship) {
        Node* shipNode = ship->getNode();
        shipNode->position = Vector3(-25.0f, 4.0f, 0.0f);
        addRoot(shipNode);
        settle(*shipNode);
    }

    gPlayfieldTop = 22.0f;
    gPlayfieldBottom = ground == &nullGround ? -22.0f : -13.6f;

    stageLight->reset();
    staticLight->reset();
    turnStaticLight(*staticLight);

    // Without a profile the stage plays on normal: 0 is easy, 1 normal, 2 hard.
    difficulty = profile ? profile->difficulty : 1;
    playerInvulnerable = 0;
    if (ship) {
        ship->roll = 0.0f;
        ship->mode = 2;
        ship->skipInvulnerability = 1;
        ship->hornetEnergy = ship->hornetEnergyMax;
    }

    // -1 means not started, a positive value is counting down. The two ending timers stop at 0,
    // which means the ending has been played out and must not start again.
    gameOverTimer = stageClearTimer = messageTimer = -1;
    stageClearDelay = 0;
    stageCleared = 0;
    noTarget.position = Vector3(120.0f, 0.0f, 0.0f);
    // All four positions are set together, so that nothing aiming at the node sees it move in from
    // an old place.
    noTarget.previousPosition = noTarget.position;
    noTarget.worldPosition = noTarget.position;
    noTarget.previousWorldPosition = noTarget.position;
    settleWithPrevious(noTarget);
    if (gSoundManager) {
        gSoundManager->loadMusic(kStageClearMusic);
        gSoundManager->loadMusic(kGameOverMusic);
    }

    groundLiftRemaining = 0.0f;
    groundLiftStep = 0.0f;
    for (float& c : backQuad->colour)
        c = 1.0f;
    spawned = killed = 0;
    nextEnemyBonus = -1;
    nextEnemyImmunity = 0;
    stageTime = 0;

    hud->ship = ship;
    hud->swarmMode = profile ? profile->swarmMode : 0;
    hud->reset();
    fog->enabled = 0;
    addRoot(fog.get());
    explosionSoundCounter = 0;
    if (profile)
        profile->gameAbandoned = 0;
    resetTimer();
}

// Frees what the game owns and lets go of what it borrows. Enemies, hostile shots, bonuses,
// definitions and trajectories are deleted; loadLevel can then set script and ground anew without
// losing the old ones.
void GameState::leave() {
    for (auto& entry : enemyDefinitions)
        delete entry.second;
    enemyDefinitions.clear();
    for (auto& entry : trajectories)
        delete entry.second;
    trajectories.clear();
    while (!enemies.empty()) {
        delete enemies.back();
        enemies.pop_back();
    }
    // nullGround is a member, not a heap object, and must not be deleted.
    if (ground != &nullGround)
        delete ground;
    ground = &nullGround;
    if (script) {
        script->clear();
        delete script;
        script = nullptr;
    }
    for (Actor* shot : enemyShots)
        delete shot;
    enemyShots.clear();
    // Player shots, explosions, gun booms and effects are not the game's to delete. The dead flag
    // ends them and the lists merely forget them.
    for (Projectile* shot : playerShots)
        shot->getNode()->dead = 1;
    playerShots.clear();
    for (Node* node : explosionNodes)
        node->dead = 1;
    explosionNodes.clear();
    for (Node* node : gunBoomNodes)
        node->dead = 1;
    gunBoomNodes.clear();
    for (Actor* effect : effects)
        effect->getNode()->dead = 1;
    effects.clear();
    delayedExplosions.clear();
    // Emptied without deleting: the entries are plain pointers, such as an EnemyGenerator that
    // registered itself.
    backgroundCommands.clear();
    targets.clear();
    for (Bonus* bonus : pendingBonuses)
        delete bonus;
    pendingBonuses.clear();
    for (Bonus* bonus : bonuses)
        delete bonus;
    bonuses.clear();
    roots.clear();
    clear();
    finished = 0;
}

// ---------------------------------------------------------------------------------------------
// The step

void GameState::step() {
    Keyboard& keys = *gKeyboard;
    // While paused the world stands still, and a step does no more than look for a key that quits
    // or resumes.
    if (paused) {
        int key = -1;
        // Takes the lowest key code that is down and whose repeat counter has run out. The two
        // lock keys are passed over, so they cannot end the pause.
        for (int code = 0; code <= kLastKey && key < 0; ++code) {
            if (code == kKeyNumLock || code == kKeyCapsLock)
                continue;
            if (keys.isDown(code) && keys.counters[code] == 0)
                key = code;
        }
        if (key < 0)
            return;
        // Restarts the repeat delay, so the same press is not taken again at once.
        keys.counters[key] = keys.repeatDelay;
        if (key == kKeyEscape) {
            paused = 0;
            if (profile) {
                // A game over leads to the same state; gameAbandoned tells quitting from losing.
                profile->nextStateId = 2;
                profile->gameAbandoned = 1;
            }
            finished = 1;
        } else if (key != kKeyLeftAlt && key != kKeyTab) {
            // Left Alt and Tab do not get here, so switching windows with them leaves the game
            // paused.
            messagePanel->dead = 1;
            paused = 0;
            resetTimer();
        }
        return;
    }

    // Escape does nothing once an ending has begun, so the countdowns there cannot be interrupted
    // by the quit question.
    if (keys.keyHit(kKeyEscape) && gameOverTimer < 0 && stageClearTimer < 0) {
        // The question takes over the panel of a message still on show. That message is given up
        // and does not return on resuming.
        const bool shown = messageTimer > 0;
        if (shown)
            messageTimer = 0;
        showMessagePanel("QUIT GAME ?", "PRESS ESCAPE TO CONFIRM OR ANOTHER KEY TO RESUME GAME");
        if (!shown && !rootsContain(messagePanel.get()))
            roots.push_back(messagePanel.get());
        paused = 1;
        return;
    }

    ++stepCounter;
    // The ground moves before the script runs, so a speed the script sets first shows on the next
    // step. The script in turn runs before the world, so an enemy it adds gets its first update in
    // this step.
    ground->scroll(scrollSpeed);
    hud->showFps = profile ? profile->showFps : 0;
    hud->fps = fps;
    hud->update();
    if (script)
        script->run();
    updateBackgroundCommands();
    updateWorld();
    updateScrollSpeed();
    if (keys.keyHit(kKeyF6))
        setGamma(getGamma() + 0.0625f);
    else if (keys.keyHit(kKeyF7))
        setGamma(getGamma() - 0.0625f);
    if (keys.keyHit(kKeyF8))
        saveScreenshot();
}

void GameState::showMessage(const std::string& first, const std::string& second) {
    // Only stores the text; updateWorld builds the panel when it finds the timer at 100. A second
    // call before that replaces the first message, and a call during a message starts the time
    // over.
    messageLines[0] = first;
    messageLines[1] = second;
    messageTimer = 100;
}

// Fills, sizes and places the panel but does not link it: callers add it to the roots, after
// checking that it is not there already.
void GameState::showMessagePanel(const std::string& first, const std::string& second) {
    messageLabels[0]->text = first;
    messageLabels[0]->position = Vector3(15.0f, 5.5f, 0.0f);
    messageLabels[1]->text = second;
    messageLabels[1]->position = Vector3(15.0f, 3.0f, 0.0f);
    messagePanel->width = 30.0f;
    messagePanel->height = 8.0f;
    messagePanel->layout();
    messagePanel->position = Vector3(5.0f, 11.0f, 0.0f);
    messagePanel->dead = 0;
    messagePanel->parent = nullptr;
    settleWithPrevious(*messagePanel);
}

void GameState::hideMessagePanel() {
    // Unlinks the panel at once instead of leaving that to the dead flag. Calling it with no
    // message up does no harm, as removing an absent entry changes nothing.
    if (messageTimer > 0)
        messageTimer = 0;
    messagePanel->dead = 1;
    roots.remove(messagePanel.get());
}

bool GameState::rootsContain(const Node* node) const {
    return std::find(roots.begin(), roots.end(), node) != roots.end();
}

void GameState::updateBackgroundCommands() {
    // A command stays for as long as execute returns true. After a removal the index stands still,
    // because the last command has moved into that place.
    for (std::size_t i = 0; i < backgroundCommands.size();) {
        if (backgroundCommands[i]->execute())
            ++i;
        else
            removeAt(backgroundCommands, i);
    }
}

// Moves everything, then settles the consequences. Shots go before enemies, so a shot added during
// the enemies' update gets its own first update on the next step. Collisions wait until all have
// moved, and targets are rebuilt after them so that enemies just killed are no longer aimed at.
void GameState::updateWorld() {
    updateBackgroundCommands();
    updateShots();
    updateEffects();
    updateEnemies();
    updateBonuses();
    updateExplosions();
    if (ship)
        ship->update();
    checkCollisions();
    rebuildTargets();
    updateTimeBonus();
    // Dead enemies are still allocated here. This is the last point in the step where a shot can
    // look at the node of a target that has just died.
    for (std::size_t i = 0; i < playerShots.size(); ++i)
        playerShots[i]->checkTarget();
    // Roots go first, because they point at nodes inside the enemies, shots and bonuses that
    // purgeDead deletes.
    purgeRoots();
    purgeDead();
    if (explosionSoundCounter > 0)
        explosionSoundCounter -= 10;
    // Raises the ground bit by bit until the remainder is used up: 6 at 0.5 a step takes 12 steps.
    // The step must be positive for the lift to end.
    if (groundLiftRemaining > 0.0f) {
        ground->position.y += groundLiftStep;
        groundLiftRemaining -= groundLiftStep;
    }

    // End of the stage: exactly one branch per step.
    if (gameOverTimer == -1 && ship && ship->lives < 1) {
        // Losing the last life wins over a stage clear, even one already counting, because the
        // branches below are not reached once this timer has started. The panel follows 40 steps
        // later, at 110.
        gameOverTimer = 150;
        if (gSoundManager)
            gSoundManager->fadeOutMusic(2000);
        return;
    }
    if (gameOverTimer > 0) {
        if (--gameOverTimer == 110) {
            gameOverLabel->text = "G A M E   O V E R";
            gameOverLabel->position = Vector3(10.0f, 2.0f, 0.0f);
            gameOverPanel->width = 20.0f;
            gameOverPanel->height = 4.0f;
            gameOverPanel->layout();
            gameOverPanel->position = Vector3(10.0f, 13.0f, 0.0f);
            gameOverPanel->dead = 0;
            gameOverPanel->parent = nullptr;
            settleWithPrevious(*gameOverPanel);
            roots.push_back(gameOverPanel.get());
            // A message still up would stay over the panel: its clock stands still from now on.
            hideMessagePanel();
            if (gSoundManager)
                gSoundManager->playMusicOnce(kGameOverMusic, 0);
        }
        if (gameOverTimer == 0) {
            if (profile) {
                profile->nextStateId = 2;
                profile->gameAbandoned = 0;
            }
            finished = 1;
        }
        return;
    }
    if (gameOverTimer >= 0)
        return;
    if (stageClearTimer == -1 && stageCleared) {
        // The request and the countdown are separate: endStage sets the flag, and the timer starts
        // here at 200 plus the delay. Turbo mode alone makes that 280.
        stageClearTimer = stageClearDelay + 200;
        if (gSoundManager)
            gSoundManager->fadeOutMusic(2000);
        return;
    }
    if (stageClearTimer >= 1) {
        runStageClear();
        return;
    }
    if (stageClearTimer >= 0)
        return;

    if (messageTimer > 0) {
        // 100 marks a message not shown yet. The root check keeps the panel from being listed
        // twice when a new message replaces one still up.
        if (messageTimer == 100) {
            showMessagePanel(messageLines[0], messageLines[1]);
            if (!rootsContain(messagePanel.get()))
                roots.push_back(messagePanel.get());
        }
        if (--messageTimer == 0)
            messagePanel->dead = 1;
    }
}

void GameState::runStageClear() {
    // Plays the ending by its countdown: the ship leaves at 200, the results appear at 160, the
    // time bonus is paid from 160 down to 101, and 0 finishes the stage. The moments are tested
    // for equality, so the timer has to pass through each value.
    const int t = stageClearTimer;
    const bool turbo = profile && profile->turboMode;
    char text[64];
    // Without a further delay only turbo mode starts high enough to pass 220. It begins the music
    // here, so the start at 160 is left out for it.
    if (t == 220 && turbo) {
        if (ship)
            ship->startStageExit();
        if (gSoundManager)
            gSoundManager->playMusicOnce(kStageClearMusic, 0);
    }
    if (t == 200 && ship)
        ship->startStageExit();
    if (t == 160) {
        stageClearTitle->text = "STAGE CLEAR";
        stageClearTitle->position = Vector3(10.0f, 6.75f, 0.0f);
        // Whole percent, rounded down: 45 of 60 gives 75. A stage that spawned nothing counts as 0
        // and avoids dividing by zero.
        killRatio = spawned > 0 ? killed * 100 / spawned : 0;
        // Boss parts can be killed without being counted as spawned: never pay past 100 %.
        killRatio = std::min(killRatio, 100);
        shownKillRatio = 0;
        std::snprintf(text, sizeof text, "ENEMIES SHOT :    %3d %%", killRatio);
        stageClearKills->text = text;
        stageClearKills->position = Vector3(10.0f, 3.25f, 0.0f);
        if (timeBonusPerStep < 1) {
            stageClearTime->text.clear();
        } else {
            std::snprintf(text, sizeof text, "TIME BONUS   : %8d", 0);
            stageClearTime->text = text;
            stageClearTime->position = Vector3(10.0f, 3.0f, 0.0f);
            stageClearTitle->position = Vector3(10.0f, 7.5f, 0.0f);
            stageClearKills->position = Vector3(10.0f, 5.0f, 0.0f);
        }
        stageClearPanel->width = 20.0f;
        stageClearPanel->height = 10.0f;
        stageClearPanel->layout();
        stageClearPanel->position = Vector3(10.0f, 10.0f, 0.0f);
        stageClearPanel->dead = 0;
        stageClearPanel->parent = nullptr;
        settleWithPrevious(*stageClearPanel);
        roots.push_back(stageClearPanel.get());
        if (!turbo && gSoundManager)
            gSoundManager->playMusicOnce(kStageClearMusic, 0);
    }
    if (shownKillRatio < killRatio) {
        const int before = shownKillRatio;
        // Counts up by 3 and pays for the percent points really added, so the last, shorter step
        // is not overpaid. On normal each point is worth 3 * 50 = 150, so 75 % pays 11250 over 25
        // steps.
        shownKillRatio = std::min(shownKillRatio + 3, killRatio);
        if (ship)
            ship->score += (difficulty + 2) * (shownKillRatio - before) * 50;
        std::snprintf(text, sizeof text, "ENEMIES SHOT :    %3d %%", shownKillRatio);
        stageClearKills->text = text;
    }
    // These bounds cover 60 steps, so the whole bonus is 60 times the amount for one step. The
    // total is kept for the label; the score receives the same amounts directly.
    if (t >= 101 && t <= 160 && timeBonusPerStep > 0) {
        timeBonusTotal += timeBonusPerStep;
        if (ship)
            ship->score += timeBonusPerStep;
        stageClearTime->text = "TIME BONUS   : " + rightAligned(formatNumber(timeBonusTotal), 8);
    }
    if (--stageClearTimer == 0) {
        if (profile) {
            // Moves on to the next stage only once the countdown is through.
            profile->stage += 1;
            profile->nextStateId = 4;
            profile->gameAbandoned = 0;
        }
        finished = 1;
    }
}

void GameState::updateShots() {
    // The loops in these update methods go by index and ask for the size each time, so they stay
    // valid if an update appends to the list being walked. A range-based loop would not.
    for (std::size_t i = 0; i < enemyShots.size(); ++i)
        enemyShots[i]->update();
    for (std::size_t i = 0; i < playerShots.size(); ++i)
        playerShots[i]->update();
}

void GameState::updateEffects() {
    for (std::size_t i = 0; i < effects.size(); ++i)
        effects[i]->update();
}

void GameState::updateEnemies() {
    for (std::size_t i = 0; i < enemies.size(); ++i)
        enemies[i]->update();
}

void GameState::updateBonuses() {
    for (std::size_t i = 0; i < bonuses.size(); ++i)
        bonuses[i]->update();
}

void GameState::updateExplosions() {
    for (std::size_t i = 0; i < delayedExplosions.size();) {
        DelayedExplosion& record = delayedExplosions[i];
        if (--record.delay <= 0) {
            // Copied before the removal, which overwrites the slot that record refers to. A delay
            // of 1 or less fires on the next update.
            const DelayedExplosion fired = record;
            removeAt(delayedExplosions, i);
            spawnExplosion(fired.position, fired.size, true);
        } else {
            ++i;
        }
    }
    for (std::size_t i = 0; i < explosionNodes.size(); ++i)
        explosionNodes[i]->update();
    for (std::size_t i = 0; i < gunBoomNodes.size(); ++i)
        gunBoomNodes[i]->update();
}

void GameState::updateTimeBonus() {
    // The clock stops once the stage is cleared, so the bonus and the display agree.
    if (stageTime > 0 && !stageCleared)
        --stageTime;
    hud->time = stageTime;
}

void GameState::updateScrollSpeed() {
    if (scrollRampSteps > 0) {
        scrollSpeed += scrollSlope;
        --scrollRampSteps;
    }
    if (ship)
        ship->setFlameFade(scrollSpeed);
}

// ---------------------------------------------------------------------------------------------
// Services

void GameState::setScrollSpeed(int steps, float speed) {
    // A ramp starts from the present speed and replaces one under way: from 0.2 to 0.5 in 30 steps
    // adds 0.01 a step. With zero or fewer steps the speed changes at once, which also avoids the
    // division.
    if (steps > 0) {
        scrollSlope = (speed - scrollSpeed) / static_cast<float>(steps);
        scrollRampSteps = steps;
    } else {
        scrollRampSteps = 0;
        scrollSpeed = speed;
    }
}

// Takes ownership: purgeDead or leave deletes the enemy, so it must come from new. Only enemies
// that want counting enter the kill ratio. The placement is stored as the previous one too, so the
// first frame does not slide.
void GameState::addEnemy(Enemy* enemy) {
    if (enemy->isCounted())
        ++spawned;
    enemies.push_back(enemy);
    Node* node = enemy->getNode();
    node->parent = nullptr;
    roots.push_back(node);
    node->updateTransform();
    node->storePrevious();
}

// For an enemy whose node hangs under another one. Its parent is left alone, it is not made a
// root, and it does not count as spawned.
void GameState::addAttachedEnemy(Enemy* enemy) {
    enemies.push_back(enemy);
    Node* node = enemy->getNode();
    node->updateTransform();
    node->storePrevious();
}

void GameState::spawnBoss(int index, bool preloadOnly) {
    using Preload = void (*)();
    // The order must match the cases of the switch below. Indices outside 0 to 4 are ignored,
    // which is why the default case can stand for 4.
    static const Preload preloads[5] = {CityBoss::preload, SpaceBoss::preload, CoquorBoss::preload,
                                        DesertBoss::preload, AnnorBoss::preload};
    if (index < 0 || index > 4)
        return;
    if (preloadOnly) {
        preloads[index]();
        return;
    }
    Enemy* boss = nullptr;
    switch (index) {
    case 0: boss = new CityBoss(difficulty); break;
    case 1: boss = new SpaceBoss(difficulty); break;
    case 2: boss = new CoquorBoss(difficulty); break;
    case 3: boss = new DesertBoss(difficulty); break;
    default: boss = new AnnorBoss(difficulty); break;
    }
    // A boss counts without being asked through isCounted, unlike in addEnemy.
    ++spawned;
    enemies.push_back(boss);
    Node* node = boss->getNode();
    node->parent = nullptr;
    roots.push_back(node);
    settle(*node);
}

void GameState::addEnemyShot(Shot* shot) {
    // Collision is prepared before the shot is listed. Actors that are not shots, such as a star
    // boom, enter through addHostileActor and skip this.
    shot->setupCollision();
    addHostileActor(shot);
}

void GameState::addHostileActor(Actor* actor) {
    // The list owns its actors and deletes them when dead, so pass only heap objects. Updating and
    // settling the node at once gives it a proper place before it is drawn.
    enemyShots.push_back(actor);
    Node* node = actor->getNode();
    node->parent = nullptr;
    roots.push_back(node);
    node->update();
    settle(*node);
}

void GameState::addPlayerShot(Projectile* projectile) {
    // Listed but not owned: purgeDead drops a dead projectile without deleting it.
    playerShots.push_back(projectile);
    Node* node = projectile->getNode();
    node->parent = nullptr;
    roots.push_back(node);
    node->update();
    settle(*node);
}

// Effects come from ring pools: a slot taken again while still alive restarts in place and must
// not be listed twice (it would be stepped and drawn twice).
void GameState::addEffect(Actor* effect) {
    if (std::find(effects.begin(), effects.end(), effect) == effects.end())
        effects.push_back(effect);
    Node* node = effect->getNode();
    node->parent = nullptr;
    if (std::find(roots.begin(), roots.end(), node) == roots.end())
        roots.push_back(node);
}

void GameState::addBackgroundCommand(LevelCommand* command) {
    backgroundCommands.push_back(command);
    // Commands such as EnemyGenerator read their difficulty right after registering, so it is
    // handed over here.
    command->difficulty = difficulty;
}

void GameState::queueDelayedExplosion(const Vector3& position, int size, int delay) {
    delayedExplosions.push_back(DelayedExplosion{position, size, delay});
}

void GameState::spawnBonus(int kind) {
    // No bonus appears once the stage clear is counting. spawnBonusAt does not have this limit.
    if (stageClearTimer >= 1)
        return;
    Bonus* bonus = new Bonus(kind);
    bonuses.push_back(bonus);
    Node* node = bonus->getNode();
    node->parent = nullptr;
    roots.push_back(node);
    settle(*node);
}

void GameState::spawnBonusAt(int kind, const Vector3& position) {
    Bonus* bonus = new Bonus(kind);
    Node* node = bonus->getNode();
    node->position = position;
    // The previous position is set too, or the bonus would seem to slide in from where it was
    // built.
    node->previousPosition = position;
    bonuses.push_back(bonus);
    node->parent = nullptr;
    roots.push_back(node);
    settle(*node);
}

// A queued bonus is neither updated nor linked. leave deletes those still waiting.
void GameState::queueBonus(int kind) { pendingBonuses.push_back(new Bonus(kind)); }

// Compares squared distances, which rank the same as real ones without a square root. Candidates
// come from the last rebuildTargets, so an enemy added since then is not considered yet. On a tie
// the earlier one wins.
Node* GameState::getNearestTarget() {
    if (targets.empty() || !ship)
        return &noTarget;
    const Vector3 from = ship->getNode()->worldPosition;
    Node* best = nullptr;
    float bestDistance = 0.0f;
    for (Enemy* target : targets) {
        Node* node = target->getNode();
        const float dx = node->worldPosition.x - from.x;
        const float dy = node->worldPosition.y - from.y;
        const float dz = node->worldPosition.z - from.z;
        const float distance = dx * dx + dy * dy + dz * dz;
        if (!best || distance < bestDistance) {
            best = node;
            bestDistance = distance;
        }
    }
    return best;
}

Node* GameState::getRandomTarget() {
    if (targets.empty())
        return &noTarget;
    const int draw = Random::next();
    // The unsigned conversion keeps the index in range even for a negative draw.
    return targets[static_cast<std::size_t>(draw) % targets.size()]->getNode();
}

// The values match the factor described for EnemyVolley::due: a spacing of 20 steps becomes 24 on
// easy and 16 on hard.
float GameState::getDifficultyFactor() const {
    if (difficulty == 0)
        return 1.2f;
    if (difficulty == 2)
        return 0.8f;
    return 1.0f;
}

void GameState::endStage(int extraDelay) {
    // Fixes the time bonus from the time left: with stageTime 300 each of the 60 paying steps
    // gives 200, 300 or 450 on easy, normal or hard, so 12000, 18000 or 27000 in all. Multiplying
    // before dividing matters, since 2 / 3 alone is 0 in whole numbers.
    stageClearDelay = extraDelay + (profile && profile->turboMode ? 80 : 0);
    stageCleared = 1;
    playerInvulnerable = 0;
    timeBonusTotal = 0;
    if (difficulty == 0)
        timeBonusPerStep = stageTime * 2 / 3;
    else if (difficulty == 2)
        timeBonusPerStep = stageTime * 3 / 2;
    else
        timeBonusPerStep = stageTime;
}

void GameState::rebuildTargets() {
    targets.clear();
    for (Enemy* enemy : enemies)
        if (!enemy->getNode()->dead && enemy->isTargetable())
            targets.push_back(enemy);
}

void GameState::purgeDead() {
    // Deletes an entry only if the list owns it, and does so before removeAt overwrites the
    // pointer. Player shots and effects are borrowed, so they are just taken off the list.
    auto purge = [](auto& list, bool owned) {
        for (std::size_t i = 0; i < list.size();) {
            if (list[i]->getNode()->dead) {
                if (owned)
                    delete list[i];
                removeAt(list, i);
            } else {
                ++i;
            }
        }
    };
    auto purgeNodes = [](std::vector<Node*>& list) {
        for (std::size_t i = 0; i < list.size();) {
            if (list[i]->dead)
                removeAt(list, i);
            else
                ++i;
        }
    };
    purge(enemies, true);
    purge(enemyShots, true);
    purge(playerShots, false);
    purge(effects, false);
    purge(bonuses, true);
    purgeNodes(explosionNodes);
    purgeNodes(gunBoomNodes);
}

// ---------------------------------------------------------------------------------------------
// Level loading

void GameState::loadLevel(const std::string& name) {
    gLog << "Loading Level " << name << "...\n";
    ConfigFile level;
    {
        VfsFile file = gFileSystem->getFile(name);
        std::istringstream text = file.textStream();
        level.parse(text);
    }
    if (level.has("sequence")) {
        // Overwrites script, and further down ground, without freeing them, so leave must have run
        // since the last level. The preloading here goes through the game's services before enter
        // has reset anything.
        script = new LevelScript();
        VfsFile file = gFileSystem->getFile(level.get("sequence"));
        std::istringstream text = file.textStream();
        script->load(text);
        script->preload();
    }
    if (level.has("ground")) {
        ground = new Ground(level.get("ground"));
        // Scrolls the new ground ahead in one go before the stage opens.
        ground->scroll(200.0f);
    } else {
        ground = &nullGround;
    }
    hasBackTexture = level.has("back");
    // Cleared first, so a level without a picture does not keep the last one's. The space textures
    // below are treated alike.
    backQuad->texture0 = nullptr;
    if (hasBackTexture && gTextureManager) {
        // Works on a copy, so the manager's defaults stay as they are for other textures.
        TextureParams params = gTextureManager->defaults;
        params.wrapS = 0;
        params.wrapT = 0;
        backQuad->texture0 = gTextureManager->getTextureWithParams(level.get("back"), params);
    }
    spaceBackdrop->texture0 = nullptr;
    spaceBackdrop->texture1 = nullptr;
    if (level.has("space") && gTextureManager) {
        spaceBackdrop->texture0 = gTextureManager->getTexture(level.get("space"));
        spaceBackdrop->texture1 = gTextureManager->getTexture("spacemask.tga");
    }
    gLog << "ok\n";
}

// ---------------------------------------------------------------------------------------------
// Pooled effects: the pools live in media; the game lists them and links them as roots.

void GameState::spawnExplosion(const Vector3& position, int size, bool sound) {
    // The pool keeps the nodes and the game only lists them, which is why purgeDead never deletes
    // an explosion.
    ExplosionPool::spawn(position, size, sound, explosionSoundCounter, explosionNodes, roots);
}

void GameState::spawnGunBoom(const Vector3& position, float size, float grow, float fade, const std::string& texture) {
    GunBoomPool::spawn(position, size, grow, fade, texture, gunBoomNodes, roots);
}
