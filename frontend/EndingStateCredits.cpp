/*
 * Runs the last part of the ending: the ship hovers, then dives past the viewer, and enemies
 * follow one at a time or as a parade. setupCredits resets the scene objects shared with the
 * earlier scenes and rebuilds the roots. After that updateCredits carries creditsMode from 0 to 2,
 * with beginPages making the last change. stepCounter times first the hover, then the pages. The
 * text climbs in all three modes, and in the last one its end sets finished.
 */
#include "frontend/EndingState.h"

#include <cmath>

#include "engine/Globals.h"
#include "engine/Profile.h"
#include "media/Font.h"
#include "media/Material.h"
#include "media/SoundManager.h"
#include "media/TextureManager.h"

namespace {

constexpr float kPi = 3.1415927f;
constexpr float kTwoPi = 2.0f * kPi;
const char* const kCreditsMusic = "data/bin/end_credits.bin";
const Vector3 kHoverCentre(0.0f, -1.0f, -30.0f);
const Vector3 kViewer(0.0f, 0.0f, 80.0f);
const float kTopOfScreen = 32.0f;

// Takes off one turn at most, which is enough while an angle grows by less than a turn a step:
// 6.30 becomes about 0.017.
float wrapped(float angle) { return angle > kTwoPi ? angle - kTwoPi : angle; }

// The showcase's own material: writing into the mesh's block would tint that enemy in every later
// game.
::material makeCreditsMaterial() {
    ::material m;
    m.setAmbient(Vector3(0.3f, 0.3f, 0.3f));
    m.setDiffuse(Vector3(0.8f, 0.8f, 0.8f));
    m.setSpecular(Vector3(1.0f, 1.0f, 1.0f));
    m.setEmission(Vector3(0.1f, 0.1f, 0.1f));
    m.shininess = 32.0f;
    return m;
}

::material creditsMaterial;

}  // namespace

void EndingState::setupCredits() {
    camera.position.set(0.0f, 0.0f, 0.0f);
    camera.previousPosition = camera.position;

    StaticLight& key = lights[0];
    key = StaticLight();
    key.ambient[0] = key.ambient[1] = 0.1f;
    key.ambient[2] = 0.3f;
    key.diffuse[0] = key.diffuse[1] = key.diffuse[2] = 0.8f;
    key.specular[0] = key.specular[1] = key.specular[2] = 0.8f;
    StaticLight& fill = lights[1];
    // A fresh light drops the rotation left by the planet scene, so the two turns below don't add
    // to it.
    fill = StaticLight();
    fill.diffuse[0] = fill.diffuse[1] = fill.diffuse[2] = 0.5f;
    fill.specular[0] = fill.specular[1] = fill.specular[2] = 0.5f;
    fill.rotation.rotateY(-kPi / 2.0f);
    fill.rotation.rotateX(-kPi / 4.0f);

    for (float* colour : {sky.colour, sky.previousColour})
        colour[0] = colour[1] = colour[2] = 1.0f;
    if (gTextureManager)
        sky.texture0 = gTextureManager->getTexture("2_2/ciel.tga");

    const Vector3 flamePositions[2] = {Vector3(-1.85f, 0.0f, -7.0f), Vector3(1.85f, 0.0f, -7.0f)};
    for (int i = 0; i < 2; ++i) {
        ParticleSystem& flame = creditsFlames[i];
        flame = ParticleSystem();
        if (gTextureManager)
            flame.texture0 = gTextureManager->getTexture("tir2.tga");
        flame.position = flamePositions[i];
        flame.previousPosition = flamePositions[i];
        flame.speed = -0.5f;
        flame.burst = 1;
        flame.halfSize = 1.3f;
        flame.fadeStep = 20;
        flame.spread = 0.03f;
        flame.spinRange = 0.1f;
    }

    wobblePhases[0] = wobblePhases[1] = wobblePhases[2] = 0.0f;

    creditsShip.setMesh("krailoskir_b.lml");
    creditsShip.position.z = -30.0f;
    creditsShip.dead = 0;
    // The ship is a member and outlives one ending: without this, a second ending would attach the
    // flames twice.
    creditsShip.children.clear();
    creditsShip.addChild(&creditsFlames[0]);
    creditsShip.addChild(&creditsFlames[1]);

    // The star stream rushing toward the viewer.
    sceneEmitter = ParticleSystem();
    sceneEmitter.rotation.rotateY(kPi);
    sceneEmitter.position.set(0.0f, 0.0f, -30.0f);
    if (gTextureManager)
        sceneEmitter.texture0 = gTextureManager->getTexture("star.tga");
    sceneEmitter.burst = 15;
    sceneEmitter.speed = 5.0f;
    sceneEmitter.period = 1;
    sceneEmitter.fadeStep = 10;
    sceneEmitter.spread = 40.0f;
    sceneEmitter.spinRange = 0.0f;
    sceneEmitter.halfSize = 0.08f;
    sceneEmitter.localSpace = 0;
    sceneEmitter.dieOffScreen = 0;
    sceneEmitter.dieWhenEmpty = 0;
    sceneEmitter.colourMode = 0;
    sceneEmitter.emitting = 1;
    sceneEmitter.parent = nullptr;
    // The order matters: storePrevious has to run once the transform reflects the new place, or
    // the old scene's place would be kept as the previous one.
    sceneEmitter.updateTransform();
    sceneEmitter.storePrevious();
    sceneEmitter.updateTransform();

    for (TextLabel& label : texts) {
        label.setFont(gFont);
        label.centred = 1;
    }
    if (!texts.empty()) {
        TextLabel& head = texts.front();
        head.position.x = 20.0f;
        head.position.y = -2.0f;
        head.previousPosition.x = 20.0f;
        head.previousPosition.y = -2.0f;
    }

    creditsMode = 0;
    stepCounter = 0;
    showcaseIndex = 0;
    showcaseNode.dead = 0;
    showcaseNode.rotation.setIdentity();
    showcaseNode.rotation.rotateX(0.5f);
    showcaseNode.spinSecond = 0.04f;

    if (gSoundManager)
        gSoundManager->playMusic(kCreditsMusic, 0);

    // This takes out what is left of the planet scene. Those nodes are members, so only the
    // pointers go.
    roots.clear();
    addRoot(&creditsShip);
    addRoot(&camera);
    addRoot(&lights[0]);
    addRoot(&lights[1]);
    addRoot(&sky);
    addRoot(&sceneEmitter);
    if (!texts.empty())
        addRoot(&texts.front());
}

void EndingState::hover() {
    // The three rates differ, so the axes drift apart and the path doesn't soon repeat: a cycle
    // takes about 91, 110 and 209 steps.
    wobblePhases[0] = wrapped(wobblePhases[0] + 0.069f);
    wobblePhases[1] = wrapped(wobblePhases[1] + 0.057f);
    wobblePhases[2] = wrapped(wobblePhases[2] + 0.03f);
    creditsShip.position = kHoverCentre + Vector3(6.5f * std::sin(wobblePhases[0]), 5.5f * std::sin(wobblePhases[1]),
                                                  3.5f * std::sin(wobblePhases[2]));
    // Rebuilt from identity each step, so the roll doesn't pile up. The roll follows the cosine of
    // the sideways phase, so it is strongest where the ship crosses the centre fastest and zero at
    // either end of the swing.
    creditsShip.rotation.setIdentity();
    creditsShip.rotation.rotateZ(0.5f * std::cos(wobblePhases[0]));
    creditsShip.rotation.pointAlong(kViewer - creditsShip.position);
}

void EndingState::updateCredits() {
    lightPhase = wrapped(lightPhase + 0.05f);
    lights[0].rotation.pointAlong(Vector3(4.5f * std::cos(lightPhase), 4.5f * std::sin(lightPhase), -1.0f));

    stepCounter += 1;
    if (creditsMode == 0) {
        hover();
        if (stepCounter >= 800)
            creditsMode = 1;
    } else if (creditsMode == 1) {
        // The ship waits for a low point of its hover, then dives past the camera.
        if (creditsShip.position.y > -6.0f) {
            // The lowest point of the hover is -1 - 5.5 = -6.5, so y does get below -6, for about
            // 15 steps in each cycle.
            hover();
        } else {
            // Only z changes from here on. As y stays at or below -6, the hover can't take over
            // again.
            creditsShip.position.z += 2.0f;
            // The text moves aside for the showcase, which beginPages places at x = -8 under the
            // same difficulty test.
            if (creditsShip.position.z > 10.0f && profile->difficulty >= 1 && !texts.empty())
                texts.front().position.x = 30.0f;
            // From z = -30 this takes 41 steps, as the 40th lands on 50 and the test is strict.
            if (creditsShip.position.z > 50.0f)
                beginPages();
        }
    } else if (creditsMode == 2) {
        // Two a step: a page lasts 255 steps.
        stepCounter = (stepCounter + 1) % 510;
        // The model is out of sight for the last 25 steps of a page, while the counter runs from
        // 460 to 508. It shows again at 0, the step in which showNextPage swaps the mesh.
        showcaseNode.hidden = stepCounter >= 460 ? 1 : 0;
        if (paradeEnabled)
            spawnParade();
        else if (stepCounter == 0)
            showNextPage();
        // Only the front label is moved, so the last one has to be carried along by it for this
        // test to come true. With no labels, Escape in step is what ends the credits.
        if (!texts.empty() && texts.back().worldPosition.y > kTopOfScreen)
            finished = 1;
    }

    if (!texts.empty())
        texts.front().position.y += 0.07f;
}

void EndingState::beginPages() {
    // This replaces the bluish ambient of the hover, 0.1, 0.1, 0.3, with an even grey.
    lights[0].ambient[0] = lights[0].ambient[1] = lights[0].ambient[2] = 0.3f;
    creditsMaterial = makeCreditsMaterial();
    if (!paradeEnabled) {
        creditsShip.dead = 1;
        // Without a parade, showcaseModels must hold at least one entry.
        const ShowcaseModel& first = showcaseModels[0];
        showcaseNode.setMesh(first.model);
        showcaseNode.position.x = -8.0f;
        showcaseNode.previousPosition.x = -8.0f;
        showcaseNode.position.z = first.depth;
        showcaseNode.previousPosition.z = first.depth;
        sceneEmitter.position.x = -11.0f;
        sceneEmitter.position.z = first.depth;
    }
    showcaseNode.material = &creditsMaterial;
    if (!paradeEnabled && profile->difficulty >= 1)
        addRoot(&showcaseNode);
    creditsMode = 2;
    // The counter must start even: going up by two, it then comes back to exactly 0, the value
    // that turns the page.
    stepCounter = 0;
    showcaseIndex = 0;
}

void EndingState::showNextPage() {
    // Page 0 was set up by beginPages, so the first call shows entry 1; with three models the
    // order is 0, 1, 2, 0.
    showcaseIndex = (showcaseIndex + 1) % static_cast<int32_t>(showcaseModels.size());
    const ShowcaseModel& record = showcaseModels[static_cast<size_t>(showcaseIndex)];
    showcaseNode.setMesh(record.model);
    // Set again after setMesh, so the showcase's own material is in force whatever setMesh leaves
    // there.
    showcaseNode.material = &creditsMaterial;
    showcaseNode.position.z = record.depth;
    showcaseNode.previousPosition.z = record.depth;
    sceneEmitter.position.z = record.depth;
}

void EndingState::spawnParade() {
    paradeWait += 1;
    // A delay of 0 lets the next record start in the same step, so groups can appear together. At
    // least one record needs a positive delay, or the loop would not end.
    while (paradeWait >= paradeDelay) {
        const ParadeRecord& record = paradeRecords[static_cast<size_t>(paradeNext)];
        ParadeModel& model = paradeModels[paradeSlot];
        model = ParadeModel();
        model.setMesh(record.model);
        model.position = record.start;
        model.previousPosition = record.start;
        model.spinThird = record.spin;
        model.spinFirst = 0.0f;
        model.spinSecond = 0.0f;
        model.speed = record.speed;
        addRoot(&model);
        // The slots form a ring: the 101st spawn resets slot 0 in place, so a model lasts for a
        // hundred spawns at most.
        paradeSlot = (paradeSlot + 1) % kParadeSlots;
        paradeDelay = record.delay;
        paradeNext = (paradeNext + 1) % static_cast<int32_t>(paradeRecords.size());
        paradeWait = 0;
    }
}
