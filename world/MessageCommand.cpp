#include "world/MessageCommand.h"

#include <algorithm>
#include <cctype>

#include "world/GameState.h"

static std::string upperCase(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    return text;
}

MessageCommand::MessageCommand(const std::string& first, const std::string& second)
    : lines{upperCase(first), upperCase(second)} {}

bool MessageCommand::execute() {
    gLevelGame->messageLines[0] = lines[0];
    gLevelGame->messageLines[1] = lines[1];
    gLevelGame->messageTimer = 100;
    return true;
}
