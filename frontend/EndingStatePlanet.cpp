/*
 * Shows the enemy planet heating up, bursting and flying apart. setupPlanet reuses the flash,
 * ship, sky and lights of the flight and builds new roots. updatePlanet runs planetStage from 0,
 * the heating, through 1, the growing flash, to 2, the flying debris, and then hands over to
 * setupCredits. In stage 0 the glow's spinRange doubles as the clock: the colour change, the sound
 * and the blast each wait for a value of it.
 */
#include "frontend/EndingState.h"

#include "engine/Globals.h"
#include "media/Material.h"
#include "media/SoundManager.h"
#include "media/TextureManager.h"

namespace {

constexpr float kPi = 3.1415927f;
const char* const kPlanetSound = "sounds/planet.wav";
const float kRedden = 0.0075f;

// The green falls and the blue follows it, down to a floor: grey turns red.
void redden(float* colour) {
    // Red is left alone: a grey of 0.5 becomes 0.5, 0.4925, 0.4925 after one call. The test comes
    // before the subtraction, so the last value can end up to one step below 0.1.
    if (colour[1] > 0.1f) {
        colour[1] -= kRedden;
        colour[2] = colour[1];
    }
}

}  // namespace

void EndingState::setupPlanet() {
    camera.position.set(0.0f, 0.0f, 60.0f);
    camera.previousPosition = camera.position;

    if (gTextureManager)
        flash.texture0 = gTextureManager->getTexture("plasmaboom.tga");
    flash.setFrameCount(0);
    flash.halfSize = 0.1f;
    flash.position.set(0.0f, 0.0f, 0.0f);
    flash.previousPosition = flash.position;
    flash.colour.set(1.0f, 1.0f, 1.0f);
    flash.previousColour = flash.colour;
    flash.dead = 0;
    // The flight's flames are still attached to the flash and would otherwise burn here too.
    flash.children.clear();

    setCinematicLights();

    for (float* colour : {sky.colour, sky.previousColour})
        colour[0] = colour[1] = colour[2] = 1.0f;
    if (gTextureManager)
        sky.texture0 = gTextureManager->getTexture("2_1/ciel.tga");

    shipModel.dead = 0;
    shipModel.rotation.setIdentity();
    shipModel.rotation.rotateX(-kPi / 2.0f);
    shipModel.rotation.rotateY(kPi / 4.0f);
    shipModel.position.set(0.0f, 0.0f, -270.0f);
    shipModel.previousPosition = shipModel.position;

    planet.dead = 0;
    planet.position.set(0.0f, 0.0f, -15.0f);
    planet.previousPosition = planet.position;

    // A new object also brings back the emitting flag, which the end of stage 0 clears; the same
    // goes for the flames below.
    planetGlow = ParticleSystem();
    if (gTextureManager)
        planetGlow.texture0 = gTextureManager->getTexture("plasmaboom.tga");
    planetGlow.speed = 0.45f;
    planetGlow.burst = 30;
    planetGlow.halfSize = 1.0f;
    planetGlow.fadeStep = 8;
    planetGlow.spread = 0.0f;
    planetGlow.spinRange = 0.08f;
    planetGlow.ignoreParentRotation = 1;
    planetGlow.fullCircleSpin = 1;

    planetFlames = ParticleSystem();
    if (gTextureManager)
        planetFlames.texture0 = gTextureManager->getTexture("flamme2.tga");
    planetFlames.speed = 0.45f;
    planetFlames.burst = 2;
    planetFlames.halfSize = 2.0f;
    planetFlames.fadeStep = 9;
    planetFlames.spread = 0.0f;
    planetFlames.spinRange = 0.0f;
    planetFlames.ignoreParentRotation = 1;

    planetGlow.rotation.setIdentity();
    planetGlow.rotation.rotateX(-kPi / 4.0f);
    planetGlow.rotation.rotateY(0.2f * kPi);
    // Both emitters share one tilt, so the flames lie in line with the glow.
    planetFlames.rotation = planetGlow.rotation;

    planet.children.clear();
    planet.addChild(&planetGlow);
    planet.addChild(&planetFlames);

    planetSoundPlayed = 0;
    planetStage = 0;

    roots.clear();
    addRoot(&camera);
    addRoot(&lights[0]);
    addRoot(&lights[1]);
    addRoot(&sky);
    addRoot(&planet);
    addRoot(&shipModel);
}

void EndingState::updatePlanet() {
    // The direction is read from the ship's own rotation, so it flies where that axis points. This
    // runs in each stage, whatever happens to the planet.
    shipModel.position += shipModel.rotation.col2 * 2.0f;
    shipModel.rotation.rotateZ(0.025f);

    if (planetStage == 0) {
        // From 0.08 in steps of 0.02, the colour starts to change at about step 34, the glow stops
        // near 97, the sound comes at about 104 and the blast two or three steps later.
        planetGlow.spinRange += 0.02f;
        planetFlames.spinRange = 1.65f * planetGlow.spinRange;
        if (planetGlow.spinRange > 2.0f)
            planetGlow.emitting = 0;
        // The burst climbs from 2 to 40 in 38 steps, well before the blast.
        if (planetFlames.burst < 40)
            planetFlames.burst += 1;
        if (planetGlow.spinRange > 0.75f && planet.material) {
            // The block is the cached mesh's: enter puts the grey back.
            ::material& m = *planet.material;
            redden(m.diffuse);
            redden(m.specular);
            redden(m.ambient);
            redden(m.ambient);
            if (m.emission[0] < 0.9f)
                m.emission[0] += kRedden;
        }
        if (planetGlow.spinRange > 2.15f && !planetSoundPlayed) {
            if (gSoundManager)
                gSoundManager->playSound(kPlanetSound);
            // The flag is needed because the test above stays true until the stage ends. It is set
            // even without a sound manager.
            planetSoundPlayed = 1;
        }
        if (planetGlow.spinRange > 2.2f) {
            // The flash has been ready since setupPlanet but joins the roots only now, so it can't
            // show early.
            addRoot(&flash);
            planetFlames.emitting = 0;
            planetStage = 1;
        }
        return;
    }

    if (planetStage == 1) {
        if (flash.halfSize < 80.0f) {
            // From 0.1 the flash needs 40 steps to reach 80.1. Nothing below runs until then, so
            // planet and debris are swapped when the flash is at its largest.
            flash.halfSize += 2.0f;
            return;
        }
        StaticLight& fill = lights[1];
        // Twice the fill that setCinematicLights gives, for the light of the blast.
        fill.ambient[0] = fill.ambient[1] = fill.ambient[2] = 0.2f;
        fill.diffuse[0] = fill.diffuse[1] = fill.diffuse[2] = 0.8f;
        fill.specular[0] = fill.specular[1] = fill.specular[2] = 0.8f;
        for (MeshNode& piece : debris)
            addRoot(&piece);
        planetStage = 2;
        stepCounter = 0;
    } else {
        stepCounter += 1;
        for (int i = 0; i < kDebrisCount; ++i) {
            MeshNode& piece = debris[i];
            // Velocities and spins are only read here, so they must be filled in before this
            // stage.
            piece.position += debrisVelocity[i];
            piece.rotation.rotateY(debrisSpinA[i]);
            piece.rotation.rotateX(debrisSpinB[i]);
        }
        if (stepCounter > 140) {
            phase = 3;
            setupCredits();
            stepCounter = 0;
            // The roots now belong to the credits, so the fade below is skipped.
            return;
        }
    }

    // The debris replace the planet while the flash fades.
    planet.dead = 1;
    if (flash.colour.x <= 0.0f)
        flash.dead = 1;
    // The last step of stage 1 gets here too, so the fade begins along with the swap. It takes
    // about 40 of the 141 debris steps; the values then go on below zero until a setup method puts
    // white back.
    flash.colour.x -= 0.025f;
    flash.colour.y -= 0.025f;
    flash.colour.z -= 0.025f;
}
