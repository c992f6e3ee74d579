/*
 * Stores two lines in upper case and hands them to the level game, without waiting for the panel.
 */
#include "world/MessageCommand.h"

#include <algorithm>
#include <cctype>

#include "world/GameState.h"

static std::string upperCase(std::string text) {
    // The unsigned char parameter matters: toupper is undefined for negative character values.
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    return text;
}

MessageCommand::MessageCommand(const std::string& first, const std::string& second)
    : lines{upperCase(first), upperCase(second)} {}

bool MessageCommand::execute() {
    gLevelGame->showMessage(lines[0], lines[1]);
    return true;
}
