/*
 * Runs the player's ship as a state machine: update() refills the hornet gauge in every mode and
 * then calls the handler for the current one. hit() starts the dying mode, which leads to the
 * fly-in while lives remain, and that leads back to play. stateCounter is shared by these modes:
 * it counts up while dying and flying in, and in play it counts down the protection. bombTimer
 * likewise serves both smart bombs and hornet bursts.
 */
#include "player/PlayerShip.h"

#include "engine/Controls.h"
#include "engine/Globals.h"
#include "engine/Profile.h"
#include "engine/Random.h"
#include "media/SoundManager.h"
#include "media/TextureManager.h"
#include "player/Hornet.h"
#include "player/SmartBomb.h"
#include "world/GameState.h"

namespace {

const float kPi = 3.14159265358979f;
// The height limits are tested before a step of 1.5, so the ship can end a little past them: from
// 0 it climbs to 21 and then to 22.5.
const float kTop = 22.0f;
const float kBottom = -13.6f;
const float kBottomWithoutGround = -22.0f;

// A roll inside the snapping band goes straight to 0, otherwise it moves `step` towards 0.
float level(float roll, float step)
{
    // The band is as wide as the largest step in use, 0.12, so a roll outside it cannot be carried
    // past 0 and swing back and forth.
    if ((roll > 0.0f && roll < 0.12f) || (roll < 0.0f && roll > -0.12f))
        return 0.0f;
    if (roll > 0.0f)
        return roll - step;
    if (roll < 0.0f)
        return roll + step;
    return roll;
}

Matrix3 levelFrame()
{
    // A quarter turn about y lays the model's z axis along world x, the direction of flight.
    Matrix3 frame;
    frame.rotateY(kPi / 2.0f);
    return frame;
}

void playSound(const char* name)
{
    if (gSoundManager)
        gSoundManager->playSound(name);
}

} // namespace

const Vector3 PlayerShip::kStartPosition(-37.0f, 0.0f, 0.0f);

PlayerShip::PlayerShip()
{
    // Set here as well as by reset, so an update before the first reset reads defined values.
    controller = gControls;
    selfDestructTimer = 0;
    model.hidden = 0;
}

bool PlayerShip::swarm() const
{
    // In this mode the bomb key releases hornets instead of a smart bomb, and hits do not lower
    // weapon levels. Without a profile it is off.
    return profile && profile->swarmMode;
}

// Sets up a new game's ship, weapons and counters. It leaves mode, roll, stateCounter and
// bombTimer as they are.
void PlayerShip::reset()
{
    controller = gControls;
    model.position = kStartPosition;
    model.previousPosition = kStartPosition;
    model.rotation = levelFrame();
    model.previousRotation = model.rotation;

    if (gMeshManager)
        model.setMesh("krailoskir.lml");
    model.hidden = 0;

    if (model.material) {
        // A copy is brightened, so the model's own material keeps its look; showFlash switches
        // between the two.
        flashMaterial = *model.material;
        for (int i = 0; i < 3; ++i)
            flashMaterial.emission[i] += 0.2f;
    }
    flashMaterial.shininess = 32.0f;

    const Vector3 flamePositions[2] = {Vector3(-1.15f, 0.0f, -2.7f), Vector3(1.15f, 0.0f, -2.7f)};
    for (int i = 0; i < 2; ++i) {
        ParticleSystem& flame = flames[i];
        flame.dead = 0;
        if (gTextureManager)
            flame.texture0 = gTextureManager->getTexture("tir2.tga");
        flame.position = flamePositions[i];
        flame.previousPosition = flamePositions[i];
        flame.speed = -0.5f;
        flame.spinRange = 0.1f;
        flame.spread = 0.03f;
        flame.burst = 2;
        flame.halfSize = 0.8f;
        flame.fadeStep = static_cast<uint32_t>(flameFade);
    }

    model.collidable = 1;
    hornetEnergyMax = 5.0f;
    hornetEnergy = 5.0f;

    Weapon* all[10] = {&sideShoot,     &sonicWaves,         &hornets,         &tachyonGun,   &mk2MachineGun,
                       &pulseGun,      &heatSeekerMissiles, &automaticTurret, &photonCannon, &plasmaTorpedoes};
    // All ten are reset, not just the two carried, because the setters later switch to any of them
    // without resetting it.
    for (Weapon* weapon : all)
        weapon->reset();

    secondary = nullptr;
    const bool cheats = profile && profile->cheatEnabled;
    // The first matching cheat wins, so cheatAll gives the tachyon gun even if the waves cheat is
    // set too. Swarm mode gets no secondary from either.
    if (cheats && (profile->cheatTachyonHornets || profile->cheatAll)) {
        primary = &tachyonGun;
        if (!profile->swarmMode)
            secondary = &hornets;
    } else if (cheats && profile->cheatWavesTorpedoes) {
        primary = &sonicWaves;
        if (!profile->swarmMode)
            secondary = &plasmaTorpedoes;
    } else {
        primary = &pulseGun;
    }

    cash = 0;
    score = 0;
    lives = 5;
    bombs = 3;
    if (cheats) {
        if (profile->cheatLives || profile->cheatAll)
            lives = 100;
        if (profile->cheatCash || profile->cheatAll) {
            cash = 30000;
            // Counted down in updatePlay: the warning comes after 1000 play steps, the end once
            // all 1200 are used up.
            if (profile->cheatAll)
                selfDestructTimer = 1200;
        }
    }

    // Emptied first, so that repeated resets do not attach the flames twice.
    model.children.clear();
    attachFlames();
}

void PlayerShip::attachFlames()
{
    model.addChild(&flames[0]);
    model.addChild(&flames[1]);
}

void PlayerShip::setFlames(uint32_t burst, uint32_t fadeStep, float speed)
{
    for (ParticleSystem& flame : flames) {
        flame.burst = burst;
        flame.fadeStep = fadeStep;
        flame.speed = speed;
    }
}

void PlayerShip::setFlameFadeStep(uint32_t fadeStep)
{
    for (ParticleSystem& flame : flames)
        flame.fadeStep = fadeStep;
}

void PlayerShip::setLevelRotation()
{
    // Rebuilt from the level frame on each call, since roll is a total angle; turning the old
    // rotation further would add it up again and again.
    model.rotation = levelFrame();
    model.rotation.rotateZ(roll);
}

void PlayerShip::showFlash(bool flash)
{
    if (flash)
        model.material = &flashMaterial;
    else
        model.refreshMaterial();
}

void PlayerShip::setInvulnerable(bool on)
{
    if (game)
        game->playerInvulnerable = on ? 1 : 0;
}

void PlayerShip::setFlameFade(float scrollSpeed)
{
    // Also keeps the division below away from zero. Otherwise the fade drops towards 35 as
    // scrolling speeds up: a speed of 1 gives 50, 3 gives 40, and 0.6 or less is held at 60.
    if (scrollSpeed <= 0.0f) {
        flameFade = 60;
        return;
    }
    const int fade = static_cast<int>(15.0f / scrollSpeed + 35.0f);
    flameFade = fade > 60 ? 60 : fade;
}

int PlayerShip::getFirepower()
{
    return (primary ? primary->rating() : 0) + (secondary ? secondary->rating() : 0);
}

void PlayerShip::setPrimaryWeapon(int code)
{
    Weapon* byCode[5] = {&pulseGun, &mk2MachineGun, &photonCannon, &tachyonGun, &sonicWaves};
    // An unknown code keeps the current weapon. Only the pointer changes, so a weapon keeps its
    // level while another is in use.
    if (code >= 0 && code < 5)
        primary = byCode[code];
}

void PlayerShip::setSecondaryWeapon(int code)
{
    Weapon* byCode[5] = {&heatSeekerMissiles, &sideShoot, &automaticTurret, &plasmaTorpedoes, &hornets};
    if (code >= 0 && code < 5)
        secondary = byCode[code];
}

void PlayerShip::gainHornetEnergy(bool fireHeld)
{
    // The gauge fills more slowly the fuller it is, and at half speed while fire is held. With
    // fire released, 0 to 3 takes about 150 steps, 3 to 4 about 67 and 4 to 5 about 100. The cap
    // catches a last step that overshoots.
    const float e = hornetEnergy;
    if (e < 3.0f)
        hornetEnergy += fireHeld ? 0.01f : 0.02f;
    else if (e < 4.0f)
        hornetEnergy += fireHeld ? 0.0075f : 0.015f;
    else if (e < 5.0f)
        hornetEnergy += fireHeld ? 0.005f : 0.01f;
    if (hornetEnergy > hornetEnergyMax)
        hornetEnergy = hornetEnergyMax;
}

void PlayerShip::update()
{
    hornetEnergyMax = 5.0f;
    if (!controller)
        controller = gControls;
    gainHornetEnergy(controller && controller->fire());
    switch (mode) {
    case kPlay:
        updatePlay();
        break;
    case kDying:
        updateDying();
        break;
    case kFlyIn:
        updateFlyIn();
        break;
    case kStageExit:
        updateStageExit();
        break;
    default:
        break;
    }
}

void PlayerShip::updatePlay()
{
    if (!controller)
        controller = gControls;
    if (!controller)
        return;

    if (profile && profile->cheatEnabled && profile->cheatAll) {
        // Leaves a single life for hit() to take, so updateDying finds none left and does not go
        // on to the fly-in.
        if (selfDestructTimer < 1) {
            lives = 1;
            hit();
        } else if (--selfDestructTimer == 200 && game) {
            game->showMessage("BE PREPARED FOR SELF DESTRUCTION!", "REAL PLAYERS DO NOT USE CHEATS");
        }
    }

    // After a fly-in this holds the remaining protected steps. The ship flashes on even counts,
    // and at 0 the protection is lifted and the normal material returns.
    if (stateCounter > 0) {
        --stateCounter;
        if (stateCounter == 0) {
            setInvulnerable(false);
            model.refreshMaterial();
        } else {
            showFlash(stateCounter % 2 == 0);
        }
    }

    Vector3& p = model.position;
    const bool up = controller->up();
    const bool down = controller->down();
    // Without ground the ship may fly lower, down to about -22 instead of -13.6.
    const float bottom = (game && game->ground == &game->nullGround) ? kBottomWithoutGround : kBottom;
    if (up && p.y < kTop) {
        p.y += 1.5f;
        roll -= 0.12f;
    }
    if (down && p.y > bottom) {
        p.y -= 1.5f;
        roll += 0.12f;
    }
    if (!((up && p.y < kTop) || (down && p.y > kBottom)))
        roll = level(roll, 0.12f);

    const bool left = controller->left();
    const bool right = controller->right();
    const uint32_t fade = static_cast<uint32_t>(flameFade);
    // Neither key or both together hold the ship in place.
    if (left == right) {
        setFlames(2, fade, -0.5f);
    } else if (left && p.x > -30.0f) {
        p.x -= 1.5f;
        setFlames(1, fade, -0.5f);
    } else if (right && p.x < 30.0f) {
        p.x += 1.5f;
        // Passing flames[0].speed keeps the speed already set. A fade of 60 becomes 46 here.
        setFlames(2, static_cast<uint32_t>(flameFade * 0.7692308f), flames[0].speed);
    } else {
        // Reached when a single direction is held but the ship is already at that side's limit.
        setFlames(2, fade, -0.8f);
    }

    // Applied on top of the steering above: a climb from level adds 0.12 of lean and loses 0.06
    // here, for a net 0.06 per step.
    roll = level(roll, 0.06f);
    setLevelRotation();
    // Must precede firing, because the weapons place their shots with model.world and would
    // otherwise use the position from before this step's move.
    model.updateTransform();

    if (controller->fire()) {
        if (primary)
            primary->fire(model.rotation, model.world, model.previousRotation, model.previousWorld);
        if (secondary)
            secondary->fire(model.rotation, model.world, model.previousRotation, model.previousWorld);
    }

    const bool bomb = controller->bomb();
    if (!swarm()) {
        // A bomb sets the timer to 60, and the key works again once it is down to 30, so holding
        // it drops another bomb every 30 steps while the stock lasts.
        if (bomb && bombTimer < 31 && bombs > 0) {
            launchSmartBomb();
            if (!(profile && profile->cheatEnabled && profile->cheatInfiniteBombs))
                bombs -= 1;
        }
    } else {
        if (bombTimer < 1 && bomb && hornetEnergy >= 1.0f) {
            struct Burst {
                float from;
                int steps;
                float cost;
            };
            static const Burst kBursts[] = {{5.0f, 24, 5.0f}, {4.0f, 18, 4.0f}, {3.0f, 12, 3.0f}, {2.0f, 8, 2.0f},
                                            {1.0f, 3, 1.0f}};
            // Rows run from dearest to cheapest and the first affordable one is taken. An energy
            // of 2.5 buys 8 steps for 2.0 and leaves 0.5; at two hornets per step that is 16
            // hornets.
            for (const Burst& burst : kBursts) {
                if (hornetEnergy >= burst.from) {
                    bombTimer = burst.steps;
                    // A full gauge empties completely, whatever its excess.
                    hornetEnergy = burst.from >= 5.0f ? 0.0f : hornetEnergy - burst.cost;
                    break;
                }
            }
            playSound("sounds/hornets_fire.wav");
        }
        if (bombTimer > 0) {
            launchHornets();
            if (bombTimer % 4 == 0)
                playSound("sounds/hornets_fire.wav");
        }
    }

    if (bombTimer > 0) {
        --bombTimer;
        if (!swarm() && game) {
            // Repeated in each step of the bomb, so protection holds even if the fly-in countdown
            // above has just lifted it. Enemy shots fired meanwhile are removed too.
            game->playerInvulnerable = 1;
            for (Actor* shot : game->enemyShots)
                shot->getNode()->dead = 1;
        }
        if (bombTimer < 1) {
            setInvulnerable(false);
            model.refreshMaterial();
        } else {
            showFlash(bombTimer % 2 == 0 && game && game->playerInvulnerable);
        }
    }
}

void PlayerShip::updateDying()
{
    const Vector3 p = model.position;
    if (game) {
        // hit() zeroes the counter, so the blasts spread over the first three steps, around the
        // place where the ship was lost.
        switch (stateCounter) {
        case 0:
            game->spawnExplosion(p, 8, true);
            break;
        case 1:
            game->spawnExplosion(Vector3(p.x - 1.0f, p.y + 2.0f, p.z), 7, true);
            game->spawnExplosion(Vector3(p.x, p.y - 3.0f, p.z), 6, true);
            break;
        case 2:
            game->spawnExplosion(Vector3(p.x + 3.0f, p.y + 1.0f, p.z), 9, true);
            game->spawnExplosion(Vector3(p.x - 2.0f, p.y - 1.0f, p.z), 7, true);
            break;
        default:
            break;
        }
    }
    ++stateCounter;
    // The respawn comes on the 21st step. With no lives left the ship stays in this mode, hidden,
    // and the counter runs on.
    if (stateCounter > 20 && lives > 0) {
        mode = kFlyIn;
        hornetEnergy = hornetEnergyMax;
        model.position = kStartPosition;
        // The previous transform is set along with the current one, so the ship does not appear to
        // slide over from where it died.
        model.previousPosition = kStartPosition;
        model.rotation = levelFrame();
        model.previousRotation = model.rotation;
        roll = 0.0f;
        stateCounter = 0;
        if (bombs < 5)
            bombs += 1;
    }
}

void PlayerShip::updateFlyIn()
{
    model.hidden = 0;
    // hit() marked both flames dead. They are revived and attached only when the child list is
    // empty, which rules out attaching them twice.
    if (model.children.empty()) {
        flames[0].dead = 0;
        flames[1].dead = 0;
        attachFlames();
    }
    roll = 0.0f;
    model.rotation = levelFrame();
    ++stateCounter;
    model.position.x += 1.0f;
    flames[0].fadeStep = static_cast<uint32_t>(flameFade);
    showFlash(stateCounter % 2 == 0 && !skipInvulnerability);
    // Eleven steps of 1.0 bring the ship from x = -37 to -26, inside the range where it can be
    // steered.
    if (stateCounter > 10) {
        model.collidable = 1;
        mode = kPlay;
        // Handed to updatePlay as the protection countdown: 70 steps, or none if
        // skipInvulnerability was set. That flag works for one fly-in only.
        stateCounter = skipInvulnerability ? 0 : 70;
        skipInvulnerability = 0;
    }
}

void PlayerShip::updateStageExit()
{
    Vector3& p = model.position;
    // Taken before the move, so the step that enters the band still flies at the slow speed. The
    // band is 3 high and a step is 0.975, so it cannot be jumped over: from y = 0 the ship is
    // inside after five steps, at 4.875.
    const bool inBand = p.y >= 4.5f && p.y <= 7.5f;
    if (p.y < 4.5f) {
        p.y += 0.975f;
        roll -= 0.096f;
    } else if (p.y > 7.5f) {
        p.y -= 0.975f;
        roll += 0.096f;
    } else {
        roll = level(roll, 0.12f);
    }
    setLevelRotation();
    if (!inBand) {
        p.x += 0.75f;
        setFlameFadeStep(static_cast<uint32_t>(flameFade));
    } else {
        // Once lined up, the ship speeds off to the right with half the flame fade.
        p.x += 2.1f;
        setFlameFadeStep(static_cast<uint32_t>(flameFade / 2));
    }
    flames[0].burst = 2;
    flames[1].burst = 2;
}

void PlayerShip::hit()
{
    // Neither the mode nor the protection is tested here, so every call costs a life; callers have
    // to check first.
    lives -= 1;
    model.hidden = 1;
    flames[0].dead = 1;
    flames[1].dead = 1;
    model.collidable = 0;
    stateCounter = 0;
    mode = kDying;
    setInvulnerable(true);

    // The running game's difficulty goes before the profile's. With neither, weapon levels are
    // left alone.
    const bool lowers = game ? game->difficulty >= 1 : (profile && profile->difficulty >= 1);
    if (!lowers || swarm())
        return;
    const int primaryLevel = primary ? primary->level : -1;
    const int secondaryLevel = secondary ? secondary->level : -1;
    // A tie goes to the secondary: with both at 4 it drops to 3, while a primary at 5 beside a
    // secondary at 2 drops to 4. A missing weapon counts as -1, and level 1 is the floor.
    Weapon* higher = secondaryLevel >= primaryLevel ? secondary : primary;
    if (higher && higher->level > 1)
        higher->level -= 1;
}

void PlayerShip::launchSmartBomb()
{
    // Starts the protected time that updatePlay counts down. The bomb stock is reduced there as
    // well, not here.
    bombTimer = 60;
    playSound("sounds/SuperBomb.wav");
    SmartBomb& bomb = SmartBomb::pool().next();
    bomb.detonate(Vector3(0.0f, 0.0f, 20.0f));
    if (game)
        game->addPlayerShot(&bomb);
}

void PlayerShip::launchHornets()
{
    // Red and weak behind the pulse gun, blue behind the tier-1 guns, green and strong otherwise.
    int colour = 0;
    int hornetDamage = 200 * 47;
    if (primary == &pulseGun) {
        colour = 2;
        hornetDamage = 4 * 47;
    } else if (primary == &mk2MachineGun || primary == &photonCannon) {
        colour = 1;
        hornetDamage = 20 * 47;
    }
    for (int n = 0; n < 2; ++n) {
        // Drawn in separate statements because C++ does not fix the order in which constructor
        // arguments are evaluated.
        const int r1 = Random::next();
        const int r2 = Random::next();
        const int r3 = Random::next();
        // Draws of 0 give (-1, -4, -1) and draws of 32767 give (-4, 4, 1), so the hornets scatter
        // backwards in a wide spray.
        const Vector3 v(-1.0f - 3.0f * r2 / 32767.0f, 8.0f * r1 / 32767.0f - 4.0f, 2.0f * r3 / 32767.0f - 1.0f);
        Hornet* hornet = Hornet::spawn(model.world.transform(Vector3(0.0f, 0.0f, -2.5f)), v * 0.115f, 0);
        hornet->node.colour = colour;
        // Set after spawn, so this damage replaces whatever the level passed there gave: 188, 940
        // or 9400 by primary weapon.
        hornet->damage = hornetDamage;
        if (game)
            game->addPlayerShot(hornet);
        // As in Hornets::fire, preFly() comes between the slow launch velocity, here 0.115 of v,
        // and the full one.
        hornet->preFly();
        hornet->velocity = v;
    }
}
