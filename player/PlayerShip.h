#pragma once
#include <cstdint>

#include "media/Material.h"
#include "media/ModelNode.h"
#include "media/ParticleSystem.h"
#include "player/AutomaticTurret.h"
#include "player/HeatSeekerMissiles.h"
#include "player/Hornets.h"
#include "player/Mk2MachineGun.h"
#include "player/PhotonCannon.h"
#include "player/PlasmaTorpedoes.h"
#include "player/PulseGun.h"
#include "player/SideShoot.h"
#include "player/SonicWaves.h"
#include "player/TachyonGun.h"

class Controller;
class GameState;
class Profile;

// The player's fighter: its model and flames, movement, lives, bombs, the ten weapons and the
// step-by-step state machine that plays, dies, flies in and leaves a cleared stage.
class PlayerShip {
public:
    enum Mode { kPlay = 0, kDying = 1, kFlyIn = 2, kStageExit = 3 };

    // Where the ship starts a game and reappears after a death.
    static const Vector3 kStartPosition;

    PlayerShip();
    virtual ~PlayerShip() = default;
    PlayerShip(const PlayerShip&) = delete;
    PlayerShip& operator=(const PlayerShip&) = delete;

    // The primary's rating plus the secondary's (0 without one): 1 to 20.
    virtual int getFirepower();
    // One game step.
    virtual void update();
    virtual Node* getNode() { return &model; }

    // A new game, a restored saved game, or the shop's demonstration ship.
    void reset();
    // An enemy or an enemy shot touched the ship (or the self-destruct ran out).
    void hit();
    // The flames follow the scroll speed.
    void setFlameFade(float scrollSpeed);
    // Fits the weapon with that saved-game code; any other value leaves the slot as it is.
    void setPrimaryWeapon(int code);
    void setSecondaryWeapon(int code);
    void launchSmartBomb();
    // One step of the SWARM mode's hornet burst.
    void launchHornets();
    // The stage-clear countdown sends the ship off to the right.
    void startStageExit() { mode = kStageExit; }

    ModelNode model;
    int32_t mode = kPlay;
    float roll = 0.0f;
    ParticleSystem flames[2];
    int32_t flameFade = 60;
    int32_t score = 0;
    int32_t cash = 0;
    int32_t lives = 5;
    int32_t bombTimer = 0;
    int32_t bombs = 3;
    Weapon* primary = nullptr;
    Weapon* secondary = nullptr;
    SideShoot sideShoot;
    SonicWaves sonicWaves;
    Hornets hornets;
    TachyonGun tachyonGun;
    Mk2MachineGun mk2MachineGun;
    PulseGun pulseGun;
    HeatSeekerMissiles heatSeekerMissiles;
    AutomaticTurret automaticTurret;
    PhotonCannon photonCannon;
    PlasmaTorpedoes plasmaTorpedoes;
    Controller* controller = nullptr;
    GameState* game = nullptr;
    int32_t stateCounter = 0;
    int32_t selfDestructTimer = 0;
    uint8_t skipInvulnerability = 0;
    material flashMaterial;
    float hornetEnergy = 5.0f;
    float hornetEnergyMax = 5.0f;
    Profile* profile = nullptr;

private:
    void updatePlay();
    void updateDying();
    void updateFlyIn();
    void updateStageExit();
    void gainHornetEnergy(bool fireHeld);
    void setFlames(uint32_t burst, uint32_t fadeStep, float speed);
    void setFlameFadeStep(uint32_t fadeStep);
    void attachFlames();
    void setLevelRotation();
    void showFlash(bool flash);
    bool swarm() const;
    void setInvulnerable(bool on);
};
