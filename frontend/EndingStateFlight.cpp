/*
 * Plays the flight scene and drives the whole ending. step picks one update by phase: 1 is the
 * flight, 2 the planet, 3 the credits. setupFlight places the fire wall, the fireball and the
 * lights, and updateFlight then steps flightStage through a pause, the ship's climb, the fireball
 * and the handover to setupPlanet. A change of phase takes effect in the next step, since the
 * phase is tested once per call.
 */
#include "frontend/EndingState.h"

#include <SDL/SDL_keysym.h>

#include "engine/Globals.h"
#include "engine/Keyboard.h"
#include "media/SoundManager.h"
#include "media/TextureManager.h"
#include "world/Ground.h"

namespace {

constexpr float kPi = 3.1415927f;
const char* const kCinematicMusic = "data/bin/cinematic.bin";
// This is 1/128, which a float holds exactly, so repeated subtraction from 1 doesn't drift.
const float kSkyFade = 0.0078125f;

}  // namespace

void EndingState::setCinematicLights() {
    StaticLight& key = lights[0];
    // Both rotations start from identity because the lights are reused: a second call, from
    // setupPlanet, would otherwise turn them further. The call also undoes the brighter fill that
    // the planet's explosion sets.
    key.rotation.setIdentity();
    key.rotation.rotateX(2.35f);
    key.rotation.rotateY(0.85f);
    key.ambient[0] = key.ambient[1] = key.ambient[2] = 0.0f;
    key.diffuse[0] = key.diffuse[1] = key.diffuse[2] = 0.2f;
    key.specular[0] = key.specular[1] = key.specular[2] = 0.2f;
    StaticLight& fill = lights[1];
    fill.rotation.setIdentity();
    fill.rotation.rotateX(5.5f);
    fill.rotation.rotateY(0.85f);
    fill.ambient[0] = fill.ambient[1] = fill.ambient[2] = 0.1f;
    fill.diffuse[0] = fill.diffuse[1] = fill.diffuse[2] = 0.4f;
    fill.specular[0] = fill.specular[1] = fill.specular[2] = 0.4f;
}

void EndingState::setupFlight() {
    camera.position.set(0.0f, 0.0f, 60.0f);
    camera.previousPosition = camera.position;

    // The fire wall: silent until the fireball has rolled in.
    sceneEmitter = ParticleSystem();
    sceneEmitter.rotation.rotateX(-kPi / 2.0f);
    sceneEmitter.position.set(0.0f, -20.0f, -30.0f);
    if (gTextureManager)
        sceneEmitter.texture0 = gTextureManager->getTexture("flamme2.tga");
    sceneEmitter.burst = 150;
    sceneEmitter.speed = 0.9f;
    sceneEmitter.period = 1;
    sceneEmitter.fadeStep = 23;
    sceneEmitter.spread = 52.0f;
    sceneEmitter.spinRange = 0.5f;
    sceneEmitter.halfSize = 3.5f;
    sceneEmitter.localSpace = 0;
    sceneEmitter.dieOffScreen = 0;
    sceneEmitter.dieWhenEmpty = 0;
    sceneEmitter.emitting = 0;
    sceneEmitter.parent = nullptr;
    sceneEmitter.updateTransform();
    sceneEmitter.storePrevious();
    sceneEmitter.updateTransform();

    for (ParticleSystem& flame : flashFlames) {
        flame = ParticleSystem();
        if (gTextureManager)
            flame.texture0 = gTextureManager->getTexture("flamme2.tga");
        flame.emitting = 1;
        flame.rotation.rotateX(-kPi / 2.0f);
        flame.speed = 0.85f;
        flame.period = 1;
        flame.burst = 1;
        flame.fadeStep = 30;
        flame.spread = 11.0f;
        flame.spinRange = 0.5f;
        flame.halfSize = 2.7f;
        flame.localSpace = 0;
        flame.dieOffScreen = 0;
        flame.dieWhenEmpty = 0;
        flame.position.set(0.0f, 0.0f, 10.0f);
    }

    if (gTextureManager)
        flash.texture0 = gTextureManager->getTexture("plasmaboom.tga");
    flash.setFrameCount(0);
    flash.halfSize = 5.0f;
    flash.position.set(0.0f, -20.0f, -60.0f);
    flash.previousPosition = flash.position;
    flash.colour.set(1.0f, 1.0f, 1.0f);
    flash.previousColour = flash.colour;
    flash.dead = 0;
    // setupPlanet empties this list for its own flash, so the flames are attached anew here, and
    // clearing first keeps them from being listed twice.
    flash.children.clear();
    for (ParticleSystem& flame : flashFlames)
        flash.addChild(&flame);
    flash.parent = nullptr;
    // The flash goes before its flames in both rounds, because a child's place depends on its
    // parent's.
    flash.updateTransform();
    for (ParticleSystem& flame : flashFlames)
        flame.updateTransform();
    flash.storePrevious();
    flash.updateTransform();
    for (ParticleSystem& flame : flashFlames)
        flame.updateTransform();

    for (float* colour : {sky.colour, sky.previousColour})
        colour[0] = colour[1] = colour[2] = 1.0f;

    setCinematicLights();

    flightStage = 0;
    stepCounter = 0;
    // The growth per step of the fireball; updateFlight raises it, so each flight has to set it
    // back.
    flashSpeed = 0.5f;

    roots.clear();
    if (ground)
        addRoot(ground);
    addRoot(&camera);
    addRoot(&lights[0]);
    addRoot(&lights[1]);
    addRoot(&sky);
    if (ground)
        ground->scroll(360.0f);
    if (gSoundManager)
        gSoundManager->playMusicOnce(kCinematicMusic, 0);
}

void EndingState::step() {
    // Read in every phase, so a press before the credits' last mode is used up.
    const bool escape = gKeyboard && gKeyboard->keyHit(SDLK_ESCAPE);
    // Escape ends the ending only once the pages or the parade are running. The scene is not
    // updated in that step.
    if (escape && phase == 3 && creditsMode == 2) {
        finished = 1;
        return;
    }
    if (phase == 2)
        updatePlanet();
    else if (phase == 3)
        updateCredits();
    else if (phase == 1)
        updateFlight();
}

void EndingState::updateFlight() {
    if (flightStage == 0) {
        stepCounter += 1;
        if (stepCounter == 60) {
            // The ship joins the scene only after the 60-step pause.
            addRoot(&shipModel);
            flightStage = 1;
            stepCounter = 0;
        }
        return;
    }
    if (flightStage == 1) {
        shipModel.position.y += 2.0f;
        shipModel.rotation.rotateZ(0.05f);
        if (shipModel.position.y > -15.0f) {
            // The fire wall and the fireball join the roots together, but the wall's emitting flag
            // stays 0 until the fireball has come close.
            flightStage = 2;
            addRoot(&sceneEmitter);
            addRoot(&flash);
        }
        return;
    }

    if (shipModel.position.y > 70.0f) {
        // The flag is temporary: setupPlanet clears it and uses the same model again.
        shipModel.dead = 1;
    } else {
        shipModel.position.y += 2.0f;
        shipModel.rotation.rotateZ(0.05f);
    }
    // The sky turns from white toward red.
    if (sky.previousColour[2] > 0.3f) {
        // Red stays at 1 while green and blue fall together. From white to the floor would take
        // about 90 steps.
        sky.colour[1] -= kSkyFade;
        sky.colour[2] -= kSkyFade;
    }
    stepCounter += 1;
    // Stage 3 is set at the bottom of this method, in the step that finds the flash faded out, so
    // the planet scene begins one step later.
    if (flightStage == 3 && stepCounter >= 0) {
        phase = 2;
        setupPlanet();
        return;
    }

    if (flash.position.z < -10.0f) {
        // The fireball rolls in, growing faster and faster; its flames spread across it.
        flash.halfSize += flashSpeed;
        // With the speed rising from 0.5 by 0.05 a step, z goes from -60 past -10 in 44 steps, and
        // the half size grows from 5 to about 74.
        flash.position.z += 0.75f * flashSpeed;
        flashSpeed += 0.05f;
        const float h = flash.halfSize;
        for (int i = 0; i < 8; ++i) {
            ParticleSystem& flame = flashFlames[i];
            // The flames are children of the flash, so x is relative to its centre. They start at
            // the left edge, a quarter of the half size apart: for h = 40 they stand at -40, -30
            // and so on up to 30, each with spread 10 and burst 20.
            flame.position.x = -h + static_cast<float>(i) * h / 4.0f;
            flame.spread = h / 4.0f;
            flame.burst = static_cast<uint32_t>(h / 2.0f);
        }
        return;
    }

    if (flash.colour.x <= 0.0f) {
        flash.dead = 1;
        // The guard lets the stage and its counter be set once.
        if (flightStage != 3) {
            flightStage = 3;
            stepCounter = 0;
        }
    }
    // The wall burns from the first step of the fade, hiding the end of the fireball. The flash
    // keeps growing at the last speed reached and takes about 40 steps to go from white to black.
    sceneEmitter.emitting = 1;
    flash.halfSize += flashSpeed;
    flash.position.z += flashSpeed;
    flash.colour.x -= 0.025f;
    flash.colour.y -= 0.025f;
    flash.colour.z -= 0.025f;
}
