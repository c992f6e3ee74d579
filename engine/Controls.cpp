/*
 * Answers the ship's questions from the keyboard and joystick and keeps the bindings in a text
 * file. A direction comes from its key or the stick, a weapon from its key or its button on any
 * connected stick. load and save walk the same kBindings table, so a new binding needs one row
 * there besides its member.
 */
#include "engine/Controls.h"

#include "engine/ConfigFile.h"
#include "engine/Globals.h"
#include "engine/Joystick.h"
#include "engine/Keyboard.h"

#include <cerrno>
#include <cstdlib>
#include <cstdio>

namespace {

// The file's keys in the order they are read and written; the blank and tab before "=" are its form.
struct Binding {
    // Must be lower-case and free of blanks, because ConfigFile stores its keys that way.
    const char* key;
    const char* line;
    // A pointer to member, so one loop can reach a different field for each row.
    int Controls::*field;
    // Selects the range check in load: a button number or a key code.
    bool joystickButton;
};

const Binding kBindings[] = {
    {"up", "up \t=", &Controls::upKey, false},
    {"down", "down \t=", &Controls::downKey, false},
    {"left", "left \t=", &Controls::leftKey, false},
    {"right", "right \t=", &Controls::rightKey, false},
    {"fire", "fire \t=", &Controls::fireKey, false},
    {"bomb", "bomb \t=", &Controls::bombKey, false},
    {"jfire", "jfire \t=", &Controls::joyFire, true},
    {"jbomb", "jbomb \t=", &Controls::joyBomb, true},
};

// A decimal number at the start of the text; false when it does not begin with one.
bool parseNumber(const std::string& text, long& value)
{
    const char* start = text.c_str();
    char* end = nullptr;
    // strtol sets errno on overflow but does not clear it, so an old error would otherwise reject
    // a good number. Text after the digits is ignored: "273x" gives 273.
    errno = 0;
    value = std::strtol(start, &end, 10);
    return end != start && errno == 0;
}

} // namespace

Controls::Controls(Keyboard* keyboard, Joystick* joystick)
    : keyboard_(keyboard), joystick_(joystick)
{
}

bool Controls::keyDown(int code) const
{
    const Keyboard* keyboard = keyboard_ ? keyboard_ : gKeyboard;
    return keyboard && keyboard->isDown(code);
}

int Controls::stickAxis(int axisIndex) const
{
    const Joystick* joystick = joystick_ ? joystick_ : gJoystick;
    return joystick ? joystick->axis(axisIndex) : 0;
}

bool Controls::anyButton(int buttonIndex) const
{
    const Joystick* joystick = joystick_ ? joystick_ : gJoystick;
    if (!joystick)
        return false;
    for (int stick = 0; stick < static_cast<int>(joystick->handles.size()); ++stick) {
        if (joystick->button(stick, buttonIndex))
            return true;
    }
    return false;
}

// Values from -10 to 10 are a dead zone: axis 1 at -10 is not up, at -11 it is.
bool Controls::up() { return keyDown(upKey) || stickAxis(1) < -10; }
bool Controls::down() { return keyDown(downKey) || stickAxis(1) > 10; }
bool Controls::left() { return keyDown(leftKey) || stickAxis(0) < -10; }
bool Controls::right() { return keyDown(rightKey) || stickAxis(0) > 10; }
bool Controls::fire() { return keyDown(fireKey) || anyButton(joyFire); }
bool Controls::bomb() { return keyDown(bombKey) || anyButton(joyBomb); }

bool Controls::load(const std::string& path)
{
    ConfigFile config;
    if (!config.load(path))
        return false;
    if (config.entries.empty())
        return false;
    // An absent, unreadable or out-of-range entry leaves just its own binding unchanged; the other
    // rows still load.
    for (const Binding& binding : kBindings) {
        auto found = config.entries.find(binding.key);
        if (found == config.entries.end())
            continue;
        long value = 0;
        if (!parseNumber(found->second, value))
            continue;
        if (binding.joystickButton) {
            // Button 0 is a real button, so a bomb bound to it survives a restart.
            if (value < 0 || value > 255)
                continue;
        } else if (value <= 0 || value >= Keyboard::kKeyCodes) {
            // A code no key produces would never be down: keep the default instead.
            continue;
        }
        this->*binding.field = static_cast<int>(value);
    }
    return true;
}

bool Controls::save(const std::string& path) const
{
    std::FILE* file = std::fopen(path.c_str(), "wb");
    if (!file)
        return false;
    bool ok = true;
    // The write stands before "&& ok", so the remaining lines are still attempted after one fails.
    for (const Binding& binding : kBindings)
        ok = std::fprintf(file, "%s%d\n", binding.line, this->*binding.field) > 0 && ok;
    // fclose comes first so that the file is closed even after a failed write; buffered data may
    // also fail only at this point.
    return std::fclose(file) == 0 && ok;
}
