#pragma once
#include <string>

#include "engine/Vector3.h"
#include "world/LevelCommand.h"

// "ennemi": spawns one enemy from its definition file.
class EnemyCommand : public LevelCommand {
public:
    EnemyCommand(const std::string& fileName, const Vector3& position) : fileName(fileName), position(position) {}
    bool execute() override;
    void preload() override;

    std::string fileName;
    Vector3 position;
};
