/*
 * Keeps a stage's live objects in vectors of plain pointers, which the collision pass walks by
 * index. That pass pairs enemy shots, player shots, enemies and bonuses, turns contacts into
 * damage, counted kills and dropped bonuses, and purges dead scene roots last. Damage, impact and
 * destruction handlers run inside those loops, so they may append to the vectors but must not
 * remove or reorder entries.
 */
#pragma once
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/Globals.h"
#include "engine/Node.h"
#include "engine/State.h"
#include "engine/Vector3.h"
#include "world/NullGround.h"
#include "world/ShotDefinition.h"

// Forward declarations are enough for the pointers below, but a unique_ptr needs the complete type
// wherever it may be destroyed, so the constructor and destructor belong in a source file that
// includes those headers.
class Actor;
class AnimatedLight;
class Bonus;
class Camera;
class ColorQuad;
class Enemy;
struct EnemyDefinition;
class FogNode;
class GroundBase;
class Hud;
class LevelCommand;
class LevelScript;
class Panel;
class PlayerShip;
class Profile;
class Projectile;
class ScrollingBackdrop;
class Shot;
class TextLabel;
class Trajectory;

// The game-play state: runs one stage and owns its lists of live objects.
class GameState : public State {
public:
    struct DelayedExplosion {
        Vector3 position;
        int size;
        int delay;
    };

    GameState();
    ~GameState() override;

    void init() override;
    void enter() override;
    void leave() override;
    void step() override;
    virtual void setScrollSpeed(int steps, float speed);

    // Level loading and the stage table.
    static constexpr int kStageCount = 13;
    // Declared here without values, so exactly one source file must define the table; valid
    // indices run from 0 to 12.
    static const char* const kStageFiles[kStageCount];
    void loadLevel(const std::string& name);

    // Services for everything that creates game objects.
    void addEnemy(Enemy* enemy);
    void addAttachedEnemy(Enemy* enemy);
    Enemy* spawnEnemy(const Vector3& position, const std::string& name, bool preloadOnly);
    void spawnBoss(int index, bool preloadOnly);
    ShotDefinition getShotDefinition(const std::string& name);
    Trajectory* getTrajectory(const std::string& name);
    void fireEnemyShot(const Vector3& position, const Vector3& velocity, const Vector3& acceleration,
                       const ShotDefinition& definition, const std::string& texture);
    void addEnemyShot(Shot* shot);
    void addHostileActor(Actor* actor);
    void addPlayerShot(Projectile* projectile);
    void addEffect(Actor* effect);
    void addBackgroundCommand(LevelCommand* command);
    void queueDelayedExplosion(const Vector3& position, int size, int delay);
    void spawnExplosion(const Vector3& position, int size, bool sound);
    void spawnGunBoom(const Vector3& position, float size, float grow, float fade, const std::string& texture);
    void spawnBonus(int kind);
    void spawnBonusAt(int kind, const Vector3& position);
    void queueBonus(int kind);
    Node* getNearestTarget();
    Node* getRandomTarget();
    float getDifficultyFactor() const;
    void endStage(int extraDelay);
    void updateShots();
    void purgeDead();

    // Parts of the step, public for the shop and for tests.
    void updateWorld();
    void runStageClear();
    void updateBackgroundCommands();
    void updateEnemies();
    void updateEffects();
    void updateBonuses();
    void updateExplosions();
    void updateTimeBonus();
    void updateScrollSpeed();
    // Runs after each kill, inside the collision loops, so it must leave the order of enemies and
    // playerShots alone.
    void rebuildTargets();
    // Bonuses are tested after player shots, so one dropped by a kill is already in the list for
    // the ship test of the same pass.
    void checkCollisions();
    // A two-line message: the step shows it for 100 steps.
    void showMessage(const std::string& first, const std::string& second);
    void showMessagePanel(const std::string& first, const std::string& second);
    void hideMessagePanel();
    bool rootsContain(const Node* node) const;

    // While this is null, the collision pass skips all ship tests but still resolves player shots
    // against enemies and the ground.
    PlayerShip* ship = nullptr;
    std::map<std::string, EnemyDefinition*> enemyDefinitions;
    std::map<std::string, Trajectory*> trajectories;
    std::map<std::string, ShotDefinition> shotDefinitions;
    std::unique_ptr<Camera> camera;
    // May point at the nullGround member, so it must not be deleted unconditionally. Either null
    // or that address switches off the ground tests.
    GroundBase* ground;
    NullGround nullGround;
    std::unique_ptr<AnimatedLight> stageLight;
    std::unique_ptr<AnimatedLight> staticLight;
    int stepCounter = 0;
    float scrollSpeed = 0.0f;
    float scrollSlope = 0.0f;
    int scrollRampSteps = 0;
    int spawned = 0;
    // Rises only for destroyed enemies whose isCounted() is true.
    int killed = 0;
    int killRatio = 0;
    int shownKillRatio = 0;
    LevelScript* script = nullptr;
    std::unique_ptr<Hud> hud;
    // Mixes Shot objects with other hostile actors. Both hit the ship, but only a Shot is killed
    // by the contact or tested against the ground.
    std::vector<Actor*> enemyShots;
    // The collision pass caches each shot's reach by its index here, so a removal or swap in
    // mid-pass would pair shots with the wrong reach.
    std::vector<Projectile*> playerShots;
    std::vector<Enemy*> enemies;
    std::vector<Node*> explosionNodes;
    std::vector<Node*> gunBoomNodes;
    std::vector<DelayedExplosion> delayedExplosions;
    std::vector<Actor*> effects;
    std::vector<Enemy*> targets;
    std::vector<Bonus*> bonuses;
    // Not a strict queue: the front entry drops and the last one takes its place, so A, B, C come
    // out as A, C, B. A kill outside the drop zone leaves it unchanged.
    std::vector<Bonus*> pendingBonuses;
    std::vector<LevelCommand*> backgroundCommands;
    int explosionSoundCounter = 0;
    std::unique_ptr<ScrollingBackdrop> spaceBackdrop;
    std::unique_ptr<Panel> gameOverPanel;
    std::unique_ptr<TextLabel> gameOverLabel;
    int gameOverTimer = -1;
    std::unique_ptr<Panel> stageClearPanel;
    std::unique_ptr<TextLabel> stageClearTitle;
    std::unique_ptr<TextLabel> stageClearKills;
    std::unique_ptr<TextLabel> stageClearTime;
    // At -1 the ship can be hurt; any other value turns off hits from shots and enemies, while
    // bonuses can still be collected.
    int stageClearTimer = -1;
    uint8_t stageCleared = 0;
    int timeBonusTotal = 0;
    int timeBonusPerStep = 0;
    std::unique_ptr<Panel> messagePanel;
    std::unique_ptr<TextLabel> messageLabels[2];
    std::string messageLines[2];
    int messageTimer = -1;
    int stageTime = 0;
    int stageClearDelay = 0;
    int nextEnemyBonus = -1;
    int difficulty = 1;
    int expectedPrimary = 0;
    int expectedSecondary = 0;
    int nextEnemyImmunity = 0;
    std::unique_ptr<FogNode> fog;
    std::unique_ptr<ColorQuad> backQuad;
    bool hasBackTexture = false;
    float groundLiftRemaining = 0.0f;
    float groundLiftStep = 0.0f;
    Profile* profile = nullptr;
    // Starts at 1, so the ship takes no hits until this is cleared to zero.
    uint8_t playerInvulnerable = 1;
    Node noTarget;
};

// Playfield bounds the bonus services read; bosses may move them.
extern float gPlayfieldTop;
// Kill drops ignore these bounds: the collision pass uses its own fixed y range of -13.6 to 22.
extern float gPlayfieldBottom;
