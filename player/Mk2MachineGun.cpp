/*
 * Fires one bolt per salvo at levels 1 and 2 and two from level 3 on. Each bolt first moves the
 * muzzle with muzzleStep, then takes its strength from variantFor, and is launched from the shared
 * Mk2Shot pool. The side and alternate flags carry over between salvos, so the pattern runs on
 * across calls.
 */
#include "player/Mk2MachineGun.h"

#include "engine/Globals.h"
#include "engine/Random.h"
#include "media/SoundManager.h"
#include "player/Mk2Shot.h"
#include "world/GameState.h"

int Mk2MachineGun::fireSoundCounter = 0;

const WeaponSpec Mk2MachineGun::kSpec = {"MK2 MACHINE GUN", 0, 7, 1, 1, {0.0f, 0.0f, 4.5f}, 5200, 1200, 1, "sounds/mk2_fire.wav"};

Mk2MachineGun::Mk2MachineGun() : Weapon(kSpec)
{
    Mk2MachineGun::reset();
}

void Mk2MachineGun::reset()
{
    Weapon::reset();
    muzzle = Vector3();
    side = 1;
    alternate = false;
}

void Mk2MachineGun::fire(const Matrix3& frame, const Matrix4& world, const Matrix3&, const Matrix4& prevWorld)
{
    if (!tick())
        return;
    const int lv = level < 1 ? 1 : (level > 7 ? 7 : level);
    const float amplitude = lv <= 3 ? 1.0f : (lv <= 5 ? 1.5f : 2.0f);
    const Vector3 velocity = frame.col2 * 6.0f;

    // The muzzle jumps to a random height, alternately above and below the mount line.
    auto muzzleStep = [&]() {
        // A draw of 16384 at amplitude 1.5 puts the muzzle about 0.75 from the mount line.
        const int r = Random::next();
        const float height = r * amplitude * (1.0f / 32767.0f);
        if (side > 0) {
            muzzle = mount + Vector3(0.0f, height, 0.0f);
            // Flips on upward steps only, so it holds for an up-down pair. At level 4 after a
            // reset, the first salvo fires two bolts of variant 2, the next two of variant 1.
            alternate = !alternate;
        } else {
            muzzle = mount - Vector3(0.0f, height, 0.0f);
        }
        side = -side;
    };
    auto bolt = [&](int variant) {
        // The same muzzle offset goes through both matrices, so the bolt's two start points differ
        // by the ship's movement and not by the muzzle's jump.
        Mk2Shot* shot = Mk2Shot::launchNext(world.transform(muzzle), prevWorld.transform(muzzle), velocity, "mk2.tex",
                                            variant);
        if (gGame)
            gGame->addPlayerShot(shot);
    };
    // Variant of each bolt: levels 4 and 6 take the stronger one when `alternate` is set.
    auto variantFor = [&]() {
        switch (lv) {
        case 1:
        case 3:
            return 1;
        case 2:
        case 5:
            return 2;
        case 4:
            return alternate ? 2 : 1;
        case 6:
            return alternate ? 3 : 2;
        default:
            return 3;
        }
    };

    // The step must come before variantFor(), which reads the alternate flag that the step may
    // flip.
    muzzleStep();
    bolt(variantFor());
    if (lv >= 3) {
        muzzleStep();
        bolt(variantFor());
    }

    if (weaponSoundsEnabled) {
        // Counts only while weapon sounds are enabled; starting from 0, the first salvo is silent
        // and the second one sounds.
        fireSoundCounter = (fireSoundCounter + 1) % 2;
        if (fireSoundCounter == 0 && gSoundManager)
            gSoundManager->playSound(spec().fireSound);
    }
}
