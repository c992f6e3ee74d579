#pragma once
#include <istream>
#include <string>
#include <vector>

class LevelCommand;

// A stage's command script: parsed from text, preloaded once, then run step by step.
class LevelScript {
public:
    LevelScript() = default;
    ~LevelScript();
    LevelScript(const LevelScript&) = delete;
    LevelScript& operator=(const LevelScript&) = delete;

    void load(std::istream& in);
    void preload();
    void run();
    void clear();

    static LevelCommand* createCommand(const std::string& keyword, std::string arguments);
    static std::string nextArgument(std::string& arguments);

    std::vector<LevelCommand*> commands;
    int current = 0;
    char commentChar = '#';
    char separator = ':';
};
