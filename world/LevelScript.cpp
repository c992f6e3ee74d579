/*
 * Turns a text script into command objects and runs them in order. load cuts each line at the
 * first separator and gives the keyword and the rest to createCommand, which picks the arguments
 * off one by one with nextArgument. run keeps its place in current, so a command that answers
 * false holds back those after it until a later call. The script owns the commands it stores.
 */
#include "world/LevelScript.h"

#include <algorithm>
#include <cctype>
#include <utility>

#include "engine/DataNumber.h"
#include "world/AssignBonusCommand.h"
#include "world/BonusCommand.h"
#include "world/BossCommand.h"
#include "world/ChangeLightCommand.h"
#include "world/ChangeScrollSpeedCommand.h"
#include "world/EndStageCommand.h"
#include "world/EnemyCommand.h"
#include "world/EnemyGenerator.h"
#include "world/ExpectCommand.h"
#include "world/FogCommand.h"
#include "world/GameState.h"
#include "world/InvincibleCommand.h"
#include "world/LevelCommand.h"
#include "world/MessageCommand.h"
#include "world/MoveGroundCommand.h"
#include "world/MusicCommand.h"
#include "world/NextBonusCommand.h"
#include "world/RotateLightCommand.h"
#include "world/StarShootCommand.h"
#include "world/StarfieldCommand.h"
#include "world/TimeCommand.h"
#include "world/WaitEnemyCommand.h"
#include "world/WaitTimeCommand.h"

LevelScript::~LevelScript() { clear(); }

void LevelScript::load(std::istream& in) {
    std::string line;
    while (std::getline(in, line)) {
        if (line.empty() || line[0] == commentChar)
            continue;
        // The whole line is lowered, so keywords match in any case, but file names and message
        // texts in the arguments arrive in lower case too.
        std::transform(line.begin(), line.end(), line.begin(),
                       [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
        // "time:500" gives the keyword "time" and the arguments "500". Without a separator the
        // whole line serves as both. The keyword is copied out first because the move below may
        // empty the line.
        const std::size_t colon = line.find(separator);
        std::string keyword = colon == std::string::npos ? line : line.substr(0, colon);
        std::string arguments = colon == std::string::npos ? std::move(line) : line.substr(colon + 1);
        // A line with an unknown keyword gives null and is skipped without an error.
        if (LevelCommand* command = createCommand(keyword, std::move(arguments)))
            commands.push_back(command);
    }
}

// A command may throw here, as MusicCommand does for a path it refuses; the commands after it are
// then not preloaded.
void LevelScript::preload() {
    for (std::size_t i = 0; i < commands.size(); ++i)
        commands[i]->preload();
}

// Commands that finish at once all run in the same call. One that answers false ends the call
// without moving current, so the next call executes it again. Past the last command, a call does
// nothing.
void LevelScript::run() {
    while (current < static_cast<int>(commands.size())) {
        if (!commands[current]->execute())
            return;
        ++current;
    }
}

// Each pointer is popped as its command is deleted, so a second call, such as the destructor's
// after an explicit clear, finds nothing to delete.
void LevelScript::clear() {
    while (!commands.empty()) {
        delete commands.back();
        commands.pop_back();
    }
}

// Cuts the text before the first colon out of arguments: "a:b" returns "a" and leaves "b". Without
// a colon the text is returned but not removed, so "diffuse:60:0.5" given to lightCommand sets
// red, green and blue all to 0.5.
std::string LevelScript::nextArgument(std::string& arguments) {
    const std::size_t colon = arguments.find(':');
    if (colon == std::string::npos)
        return arguments;  // the last argument repeats when more are asked for
    std::string argument = arguments.substr(0, colon);
    arguments.erase(0, colon + 1);
    return argument;
}

namespace {
int toInt(const std::string& text) { return DataNumber::parseInt(text); }
float toReal(const std::string& text) { return DataNumber::parseFloat(text); }

int lightComponent(const std::string& word) {
    if (word == "ambient")
        return 1;
    if (word == "diffuse")
        return 2;
    return 0;  // specular and anything else
}

LevelCommand* lightCommand(AnimatedLight* light, std::string& arguments) {
    const int component = lightComponent(LevelScript::nextArgument(arguments));
    const int steps = toInt(LevelScript::nextArgument(arguments));
    const float red = toReal(LevelScript::nextArgument(arguments));
    const float green = toReal(LevelScript::nextArgument(arguments));
    const float blue = toReal(LevelScript::nextArgument(arguments));
    return new ChangeLightCommand(light, component, red, green, blue, steps);
}

Vector3 readPoint(std::string& arguments) {
    const float x = toReal(LevelScript::nextArgument(arguments));
    const float y = toReal(LevelScript::nextArgument(arguments));
    const float z = toReal(LevelScript::nextArgument(arguments));
    return Vector3(x, y, z);
}
}  // namespace

// The command is allocated here and belongs to the caller. Each nextArgument call shortens args,
// and C++ does not fix the order in which the arguments of one call are evaluated. Keep at most
// one read inside a constructor call and do the earlier ones in statements of their own, or values
// may swap places.
LevelCommand* LevelScript::createCommand(const std::string& keyword, std::string args) {
    if (keyword == "time")
        return new TimeCommand(toInt(nextArgument(args)));
    // "fade:2000" fades out over 2000 ms and needs no file. With another first word the third
    // argument is the track, as in "play:500:theme.ogg", where 500 is the fade-in time.
    if (keyword == "music") {
        const std::string word = nextArgument(args);
        const int ms = DataNumber::toInt(toReal(nextArgument(args)));
        const bool fade = word == "fade";
        return new MusicCommand(fade ? std::string() : nextArgument(args), ms, fade ? 1 : 0);
    }
    if (keyword == "invincible")
        return new InvincibleCommand(toInt(nextArgument(args)));
    if (keyword == "expect") {
        const int kind = nextArgument(args) == "secondary" ? 1 : 0;
        return new ExpectCommand(kind, toInt(nextArgument(args)));
    }
    if (keyword == "fog") {
        const float red = toReal(nextArgument(args));
        const float green = toReal(nextArgument(args));
        const float blue = toReal(nextArgument(args));
        const float start = toReal(nextArgument(args));
        const float end = toReal(nextArgument(args));
        return new FogCommand(red, green, blue, start, end);
    }
    // With a single argument both lines show the same text, since the last argument repeats.
    if (keyword == "message") {
        const std::string first = nextArgument(args);
        return new MessageCommand(first, nextArgument(args));
    }
    if (keyword == "endstage")
        return new EndStageCommand();
    if (keyword == "starfield")
        return new StarfieldCommand();
    if (keyword == "moveground") {
        const float distance = toReal(nextArgument(args));
        return new MoveGroundCommand(distance, toInt(nextArgument(args)));
    }
    if (keyword == "ennemi") {
        const std::string file = nextArgument(args);
        return new EnemyCommand(file, readPoint(args));
    }
    if (keyword == "waittime")
        return new WaitTimeCommand(toInt(args));
    if (keyword == "waitennemi")
        return new WaitEnemyCommand(toReal(args));
    // The light is looked up while the script loads, not when the command runs, so gLightGame must
    // already exist by then.
    if (keyword == "changelight")
        return lightCommand(gLightGame->stageLight.get(), args);
    if (keyword == "rotatelight") {
        const int axis = nextArgument(args) == "head" ? 4 : 3;
        const int steps = toInt(nextArgument(args));
        return new RotateLightCommand(axis, toReal(nextArgument(args)), steps);
    }
    if (keyword == "changestaticlight")
        return lightCommand(gLightGame->staticLight.get(), args);
    if (keyword == "changescrollspeed") {
        const int steps = toInt(nextArgument(args));
        return new ChangeScrollSpeedCommand(steps, toReal(nextArgument(args)));
    }
    if (keyword == "ennemigenerator") {
        const std::string name = nextArgument(args);
        const float a = toReal(nextArgument(args));
        const float b = toReal(nextArgument(args));
        const int count = toInt(nextArgument(args));
        return new EnemyGenerator(name, a, b, count, toInt(nextArgument(args)));
    }
    // The three bonus keywords share one argument form, the kind word and then the threshold, and
    // differ only in the class they build.
    if (keyword == "nextbonus" || keyword == "bonus" || keyword == "assignbonus") {
        const int kind = BonusRuleCommand::kindFromWord(nextArgument(args));
        const int threshold = toInt(nextArgument(args));
        if (keyword == "nextbonus")
            return new NextBonusCommand(kind, threshold);
        if (keyword == "bonus")
            return new BonusCommand(kind, threshold);
        return new AssignBonusCommand(kind, threshold);
    }
    if (keyword == "ennemiboss")
        return new BossCommand(toInt(nextArgument(args)));
    if (keyword == "starshoot")
        return new StarShootCommand(readPoint(args));
    return nullptr;
}
