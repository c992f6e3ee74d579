#pragma once

// One line of a level script. execute answers true once the command is done,
// false to be executed again at the next step.
class LevelCommand {
public:
    virtual ~LevelCommand() = default;
    virtual bool execute() { return true; }
    virtual void preload() {}

    // Written by GameState::addBackgroundCommand for commands that scale with it.
    int difficulty = 1;
};
