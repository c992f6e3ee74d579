#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "engine/State.h"
#include "engine/Vector3.h"
#include "frontend/ParadeModel.h"
#include "frontend/ParadeRecord.h"
#include "frontend/ShowcaseModel.h"
#include "media/Camera.h"
#include "media/ColorQuad.h"
#include "media/MeshNode.h"
#include "media/ParticleSystem.h"
#include "media/Sprite.h"
#include "media/StaticLight.h"
#include "media/TextLabel.h"
#include "world/SpinningMeshNode.h"

class Ground;
class PlayerShip;
class Profile;

// The end of a finished game: the end bonuses, then the flight to the enemy planet, its
// explosion and the credits roll. Every scene object is a member, built once and reset by enter;
// only the ground is allocated.
class EndingState : public State {
public:
    static constexpr int kDebrisCount = 300;
    static constexpr int kParadeSlots = 100;

    EndingState() = default;
    ~EndingState() override;
    EndingState(const EndingState&) = delete;
    EndingState& operator=(const EndingState&) = delete;

    void init() override;
    void enter() override;
    void leave() override;
    void step() override;

    // The value two of the end bonuses rest on.
    int32_t perLifeBonus() const;

    void setupFlight();
    void setupPlanet();
    void updatePlanet();
    void setupCredits();
    void updateCredits();
    void spawnParade();

    std::vector<TextLabel> texts;
    std::vector<ShowcaseModel> showcaseModels;
    std::vector<ParadeRecord> paradeRecords;
    int32_t paradeNext = 0;
    int32_t paradeDelay = 0;
    int32_t paradeWait = 0;
    int32_t paradeSlot = 0;
    int32_t showcaseIndex = 0;
    SpinningMeshNode showcaseNode;
    PlayerShip* ship = nullptr;
    ParadeModel paradeModels[kParadeSlots];
    Camera camera;
    Ground* ground = nullptr;
    StaticLight lights[2];
    ColorQuad sky;
    ParticleSystem sceneEmitter;
    ParticleSystem flashFlames[8];
    Sprite flash;
    MeshNode shipModel;
    ParticleSystem shipFlames[2];
    MeshNode planet;
    ParticleSystem planetGlow;
    ParticleSystem planetFlames;
    MeshNode debris[kDebrisCount];
    float debrisSpinA[kDebrisCount] = {};
    float debrisSpinB[kDebrisCount] = {};
    Vector3 debrisVelocity[kDebrisCount];
    MeshNode creditsShip;
    ParticleSystem creditsFlames[2];
    float wobblePhases[3] = {};
    uint8_t planetSoundPlayed = 0;
    Profile* profile = nullptr;
    int32_t stepCounter = 0;
    float flashSpeed = 0.0f;
    int32_t phase = 0;
    int32_t flightStage = 0;
    int32_t planetStage = 0;
    int32_t creditsMode = 0;
    bool paradeEnabled = false;

    // Shared by every ending of a run: the circling light keeps its phase.
    static float lightPhase;

private:
    void appendEndOfGameBlock();
    void appendCreditsBlock();
    void chainLabels();
    void setupScene();
    void updateFlight();
    void setCinematicLights();
    void hover();
    void beginPages();
    void showNextPage();
    void line(const std::string& text);
    void emptyLines(int count);
};
