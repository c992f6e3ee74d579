// GameState services for data-driven enemies: definitions, trajectories, shot records, enemy shots.
#include <cmath>

#include "engine/ConfigFile.h"
#include "engine/Globals.h"
#include "engine/VfsFile.h"
#include "engine/VirtualFileSystem.h"
#include "media/MeshManager.h"
#include "media/Mesh.h"
#include "media/SoundManager.h"
#include "media/TextureManager.h"
#include "world/AccelerateHomingShot.h"
#include "world/BillboardShot.h"
#include "world/EnemyDefinition.h"
#include "world/GameState.h"
#include "world/OrientableHomingShot.h"
#include "world/OrientableShot.h"
#include "world/ReactorEnemy.h"
#include "world/ResizableShot.h"
#include "world/SpinningHomingShot.h"
#include "world/SpinningShot.h"
#include "world/StandardEnemy.h"
#include "world/Trajectory.h"

namespace {

// Parsing goes into a local that is returned by value, so the file and stream can go on return.
// Enemy and shot definitions both come through here, on a cache miss.
ConfigFile readConfig(const std::string& name)
{
    VfsFile file = gFileSystem->getFile(name);
    std::istringstream text = file.textStream();
    ConfigFile config;
    config.parse(text);
    return config;
}

// What an enemy definition names, fetched from the game's caches and the managers.
class GameEnemyAssets : public EnemyAssets {
public:
    explicit GameEnemyAssets(GameState& game) : game(game) {}
    Trajectory* trajectory(const std::string& name) override { return game.getTrajectory(name); }
    ShotDefinition shotDefinition(const std::string& name) override { return game.getShotDefinition(name); }
    // The mesh comes first because the name of its texture is known only from the mesh itself.
    void fetchMesh(const std::string& name) override
    {
        Mesh* mesh = gMeshManager->getMesh(name);
        gTextureManager->getTexture(mesh->textureName);
    }
    void fetchTexture(const std::string& name) override { gTextureManager->getTexture(name); }
    void fetchSound(const std::string& name) override
    {
        // Without a sound manager the fetch is skipped, so a definition can still load when there
        // is no sound.
        if (gSoundManager != nullptr)
            gSoundManager->getSound(name);
    }

private:
    GameState& game;
};

bool finite(const Vector3& v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }

} // namespace

// Hands out a copy, so a caller that changes its definition leaves the cached one alone. The entry
// is stored after parsing has succeeded, so an exception on the way leaves nothing half read in
// the cache.
ShotDefinition GameState::getShotDefinition(const std::string& name)
{
    auto it = shotDefinitions.find(name);
    if (it != shotDefinitions.end())
        return it->second;
    const ConfigFile config = readConfig(name);
    const ShotDefinition definition = ShotDefinition::fromEntries(config.entries);
    shotDefinitions[name] = definition;
    return definition;
}

// Unlike shot definitions, trajectories are shared: a second request for a name returns the same
// pointer, which the cache keeps, so callers must not delete it.
Trajectory* GameState::getTrajectory(const std::string& name)
{
    auto it = trajectories.find(name);
    if (it != trajectories.end())
        return it->second;
    VfsFile file = gFileSystem->getFile(name);
    Trajectory* trajectory = Trajectory::read(name, file.getData(), file.getSize());
    trajectories[name] = trajectory;
    return trajectory;
}

// With preloadOnly set, the definition and its assets are loaded and null comes back. That exit
// lies before the pending bonus and immunity are read, so a preload does not use up what was meant
// for the next real enemy.
Enemy* GameState::spawnEnemy(const Vector3& position, const std::string& name, bool preloadOnly)
{
    EnemyDefinition* definition = nullptr;
    auto it = enemyDefinitions.find(name);
    if (it != enemyDefinitions.end()) {
        definition = it->second;
    } else {
        const ConfigFile config = readConfig(name);
        GameEnemyAssets assets(*this);
        definition = new EnemyDefinition(EnemyDefinition::fromEntries(name, config.entries, assets));
        enemyDefinitions[name] = definition;
    }
    if (preloadOnly)
        return nullptr;

    StandardEnemy* enemy = definition->reactorSpeed != 0.0f ? new ReactorEnemy(position, *definition)
                                                            : new StandardEnemy(position, *definition);
    // -1 means no bonus is pending, and the enemy keeps the kind it was constructed with. Immunity
    // has no such marker: it is written regardless, 0 included. Both are cleared here and so apply
    // to one enemy.
    if (nextEnemyBonus != -1) {
        enemy->bonusKind = nextEnemyBonus;
        nextEnemyBonus = -1;
    }
    enemy->immunitySteps = nextEnemyImmunity;
    nextEnemyImmunity = 0;
    addEnemy(enemy);  // a standard enemy always counts as spawned
    return enemy;
}

void GameState::fireEnemyShot(const Vector3& position, const Vector3& velocity, const Vector3& acceleration,
                              const ShotDefinition& definition, const std::string& texture)
{
    // The limits themselves still fire: 2.5 passes, 2.6 does not. A NaN z makes both comparisons
    // false and is stopped by the finite test instead.
    if (position.z < -2.5f || position.z > 2.5f)
        return;
    // A shot with a broken vector would never leave the play box.
    if (!finite(position) || !finite(velocity) || !finite(acceleration))
        return;
    // A velocity of 10 becomes 8 at difficulty 0, 12 at 2 and stays 10 otherwise; acceleration is
    // passed on unscaled.
    const float speedFactor = difficulty == 0 ? 0.8f : difficulty == 2 ? 1.2f : 1.0f;
    const Vector3 v = velocity * speedFactor;
    BillboardShot* shot = nullptr;
    switch (definition.type) {
    case 1: shot = createBillboardShot(position, v, acceleration, definition, texture); break;
    case 2: shot = createResizableShot(position, v, acceleration, definition, texture); break;
    case 3: shot = createSpinningShot(position, v, acceleration, definition, texture); break;
    case 4: shot = createOrientableShot(position, v, acceleration, definition, texture); break;
    case 7: shot = createAccelerateHomingShot(position, v, acceleration, definition, texture); break;
    case 8: shot = createOrientableHomingShot(position, v, acceleration, definition, texture); break;
    case 9: shot = createSpinningHomingShot(position, v, acceleration, definition, texture); break;
    default: return; // basic, plasma, solid and unknown types fire nothing
    }
    if (shot == nullptr)
        return;
    shot->collisionKind = definition.collision;
    addEnemyShot(shot);
}
