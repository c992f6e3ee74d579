#pragma once
#include <string>

#include "world/LevelCommand.h"

// Base of the three bonus commands: decides whether a bonus of a kind is due, so that
// weapon bonuses go mainly to players who are behind what the stage expects.
class BonusRuleCommand : public LevelCommand {
public:
    BonusRuleCommand(int kind, int threshold) : kind(kind), threshold(threshold < 1 ? 100 : threshold) {}

    static int kindFromWord(const std::string& word);
    bool passes() const;

    // The rule on plain numbers: level -1 for no weapon fitted.
    static bool passes(int kind, int threshold, int level, int tier, int expectedTier, int difficulty);

    int kind;
    int threshold;
};
