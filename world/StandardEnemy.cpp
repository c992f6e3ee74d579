/*
 * Runs an enemy through two phases. In flight, each step samples the trajectory at the advanced
 * path time, adds the start position, and fires the guns if the enemy is on screen. onDestroyed
 * then either explodes it at once or sets crashing, after which update goes solely to updateCrash,
 * which lets it fall and calls explode at the bottom. The bonus, if there is one, is released when
 * onDestroyed runs, not when the crash ends.
 */
#include "world/StandardEnemy.h"

#include "engine/DataNumber.h"
#include "engine/Globals.h"
#include "engine/Random.h"
#include "engine/Shot.h"
#include "media/SoundManager.h"
#include "player/PlayerShip.h"
#include "world/EnemyVolley.h"
#include "world/GameState.h"
#include "world/HomingSteering.h"
#include "world/Trajectory.h"

namespace {

// low + a uniform share of width, one draw.
float uniform(float low, float width)
{
    const int r = Random::next();
    return low + static_cast<float>(r) * width / 32767.0f;
}

bool onScreen(const Vector3& p) { return p.x > -30.0f && p.x < 30.0f && p.y > -22.0f && p.y < 22.0f; }

// Moves value toward target by step, stopping on it.
void approach(float& value, float target, float step)
{
    if (value < target)
        value = value + step > target ? target : value + step;
    else if (value > target)
        value = value - step < target ? target : value - step;
}

} // namespace

StandardEnemy::StandardEnemy(const Vector3& position, const EnemyDefinition& definition_)
    : Enemy(definition_.life), definition(definition_), startPosition(position)
{
    model.setMesh(definition.model);
    definition.trajectory->sample(model.position, model.rotation, 0.0f, definition.duration);
    model.position += startPosition;
    // There is no earlier position yet, so the two are made equal and a difference taken before
    // the next move is zero.
    model.previousPosition = model.position;
}

void StandardEnemy::update()
{
    if (crashing) {
        updateCrash();
        return;
    }
    if (immunitySteps > 0)
        --immunitySteps;

    pathTime += 1.0f;
    if (pathTime > definition.endTime) {
        // Left the screen along its path: no kill, no pay.
        model.dead = 1;
    } else {
        definition.trajectory->sample(model.position, model.rotation, pathTime, definition.duration);
        model.position += startPosition;
    }
    if (onScreen(model.position))
        fireGuns();
}

void StandardEnemy::fireGuns()
{
    for (int g = 0; g < EnemyDefinition::kGuns; ++g) {
        // A reference, not a copy, because the fire counters kept in this enemy's own record must
        // survive to the next step.
        ShotDefinition& shot = definition.shots[g];
        if (shot.shootFire <= 0)
            continue;
        if (!EnemyVolley::due(shot, gGame->getDifficultyFactor()))
            continue;
        const std::string& texture = definition.shotTextures[g];
        EnemyVolley::build(model.world, model.rotation, definition.gunOffsets[g], shot, HomingSteering::shipPosition(),
                           [&](const Vector3& p, const Vector3& v, const Vector3& a) {
                               gGame->fireEnemyShot(p, v, a, shot, texture);
                           });
        if (!definition.shotSounds[g].empty() && gSoundManager != nullptr)
            gSoundManager->playSound(definition.shotSounds[g]);
    }
}

bool StandardEnemy::takeDamage(Shot& shot)
{
    if (crashing || immunitySteps > 0)
        return false;
    const Vector3& p = model.position;
    // Off screen an enemy takes a quarter of the damage.
    if (p.x >= -30.0f && p.x < 30.0f && p.y >= -22.0f && p.y < 22.0f)
        hitPoints -= shot.damage;
    else
        hitPoints -= shot.damage / 4;
    return hitPoints < 1;
}

void StandardEnemy::onDestroyed()
{
    if (definition.deathType == 1) {
        crashing = 1;
        crashVelocity = model.position - model.previousPosition;
        spinZ = 0.0f;
        spinX = 0.0f;
        // One draw chooses which axis is sure to spin: below 0.5, Z aims for 0.015 to 0.03 and X
        // for -0.01 to 0.01; otherwise Z aims for -0.015 to 0.015 and X for 0.005 to 0.01.
        const float r = Random::unit();
        if (r < 0.5f) {
            spinZTarget = uniform(0.015f, 0.015f);
            spinXTarget = uniform(-0.01f, 0.02f);
        } else {
            spinZTarget = uniform(-0.015f, 0.03f);
            spinXTarget = uniform(0.005f, 0.005f);
        }
        alive = 0;
        puffCounter = 0;
    } else {
        explode();
        model.dead = 1;
        model.collidable = 0;
    }

    if (bonusKind != -1) {
        const float y = model.position.y;
        // Less than 3 units beyond the playfield's top or bottom, the bonus still appears where
        // the enemy died, clamped to the edge; farther out, the place is left to spawnBonus.
        if (gPlayfieldBottom - 3.0f < y && y < gPlayfieldTop + 3.0f) {
            Vector3 at = model.worldPosition;
            if (at.y < gPlayfieldBottom)
                at.y = gPlayfieldBottom;
            if (at.y > gPlayfieldTop)
                at.y = gPlayfieldTop;
            gGame->spawnBonusAt(bonusKind, at);
        } else {
            gGame->spawnBonus(bonusKind);
        }
    }
}

void StandardEnemy::updateCrash()
{
    approach(spinZ, spinZTarget, 0.00075f);
    approach(spinX, spinXTarget, 0.00075f);
    if (crashVelocity.y > -6.0f)
        crashVelocity.y -= 0.015f;
    model.position += crashVelocity;
    crashVelocity.x *= 0.985f;
    model.rotation.rotateZ(spinZ);
    model.rotation.rotateX(spinX);

    // The counter runs 1, 2, 3, 0, so a puff comes on every second step, and the last argument is
    // true on every second puff.
    puffCounter = (puffCounter + 1) % 4;
    if (puffCounter % 2 == 0) {
        const float s = 0.75f * definition.boomSize;
        // Each draw goes into a named local because C++ leaves the evaluation order of arguments
        // open; drawn inside the call, the same random sequence could land on different axes.
        const float dx = uniform(-0.3f * s, 0.6f * s);
        const float dy = uniform(-0.3f * s, 0.6f * s);
        const float dz = uniform(0.0f, 3.5f);
        const float grow = uniform(0.0f, 0.4f * s);
        const int size = DataNumber::toInt(0.8f * s + grow);
        gGame->spawnExplosion(model.worldPosition + Vector3(dx, dy, dz), size, puffCounter == 0);
    }

    if (model.position.y < -20.0f) {
        // The crash bursts a little in front of the ground.
        model.worldPosition.z += 7.0f;
        // explode reads worldPosition, so the shift must come before this call and is undone
        // afterwards.
        explode();
        model.dead = 1;
        model.collidable = 0;
        model.worldPosition.z -= 7.0f;
    }
}

void StandardEnemy::explode()
{
    if (definition.boomCount <= 0)
        return;
    const Vector3 at = model.worldPosition;
    const float size = definition.boomSize;
    gGame->spawnExplosion(at, DataNumber::toInt(size), true);
    if (definition.waveOn != 0)
        gGame->spawnGunBoom(at, size * 0.5f, definition.waveSpeed, definition.waveFade, definition.waveTexture);
    // A count of 4 gives the immediate explosion plus three queued ones with k = 1, 2 and 3, each
    // scattered up to 0.3 of the size along x and y.
    if (definition.boomCount > 1) {
        for (int k = 1; k < definition.boomCount; ++k) {
            const float dx = uniform(-0.3f * size, 0.6f * size);
            const float dy = uniform(-0.3f * size, 0.6f * size);
            const float grow = uniform(0.0f, 0.4f * size);
            gGame->queueDelayedExplosion(at + Vector3(dx, dy, 0.0f), DataNumber::toInt(0.8f * size + grow), k);
        }
        if (gSoundManager != nullptr)
            gSoundManager->playSound("sounds/bigexplosion1.wav");
    }
}
