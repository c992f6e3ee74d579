// GameState services for data-driven enemies: definitions, trajectories, shot records, enemy shots.
#include "engine/ConfigFile.h"
#include "engine/Globals.h"
#include "engine/VfsFile.h"
#include "engine/VirtualFileSystem.h"
#include "world/EnemyDefinition.h"
#include "world/GameState.h"
#include "world/Trajectory.h"

namespace {

ConfigFile readConfig(const std::string& name)
{
    VfsFile file = gFileSystem->getFile(name);
    std::istringstream text = file.textStream();
    ConfigFile config;
    config.parse(text);
    return config;
}

} // namespace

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

// Interim bodies until the enemy drawables are in: nothing is built yet.
Enemy* GameState::spawnEnemy(const Vector3&, const std::string&, bool) { return nullptr; }

void GameState::fireEnemyShot(const Vector3&, const Vector3&, const Vector3&, const ShotDefinition&, const std::string&) {}

void GameState::checkCollisions() {}
