/*
 * Launches one pooled wave from the mount point whenever the period wraps, hands it to the running
 * game and plays the launch sound for every second wave.
 */
#include "player/SonicWaves.h"

#include "engine/Globals.h"
#include "media/SoundManager.h"
#include "player/SonicWave.h"
#include "world/GameState.h"

int SonicWaves::fireSoundCounter = 0;

const WeaponSpec SonicWaves::kSpec = {"SONIC WAVES", 0, 7, 1, 2, {0.0f, 0.0f, 4.5f}, 18700, 2700, 4, "sounds/waves_fire.wav"};

SonicWaves::SonicWaves() : Weapon(kSpec)
{
}

void SonicWaves::fire(const Matrix3& frame, const Matrix4& world, const Matrix3&, const Matrix4& prevWorld)
{
    if (!tick())
        return;
    SonicWave& wave = SonicWave::pool().next();
    wave.launch(world.transform(mount), prevWorld.transform(mount), frame.col2 * 5.0f, "waves.tex", level);
    if (gGame)
        gGame->addPlayerShot(&wave);
    if (weaponSoundsEnabled) {
        if (fireSoundCounter == 0 && gSoundManager)
            gSoundManager->playSound(spec().fireSound);
        // The counter flips between 0 and 1, so the sound starts at half the firing rate; it
        // stands still while weapon sounds are off.
        fireSoundCounter = (fireSoundCounter + 1) % 2;
    }
}
