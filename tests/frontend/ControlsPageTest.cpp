/*
 * Drives the menu's controls page with simulated keys and joystick buttons. The fixture opens the
 * page from the main menu, and each step passes fresh input to the joystick and then to the menu,
 * as a frame would. The tests follow the focus between buttons, start a capture on a binding
 * button, and check that the caption and the Controls object change together.
 */
#include "engine/Controls.h"
#include "engine/Joystick.h"
#include "engine/Profile.h"
#include "frontend/MenuState.h"
#include "tests/frontend/FrontendFixture.h"

#include <SDL/SDL_keysym.h>

#include <memory>
#include <string>
#include <vector>

namespace {

class ControlsPageTest : public FrontendFixture {
protected:
    // The sticks exist before the Joystick is built on them, and the globals and the profile are
    // set before the menu is initialised. Three presses of Down then bring the focus to CONTROLS.
    void SetUp() override
    {
        FrontendFixture::SetUp();
        input.sticks.resize(2);
        input.sticks[0].buttons.assign(4, false);
        input.sticks[1].buttons.assign(4, false);
        joystick = std::make_unique<Joystick>(&input);
        gJoystick = joystick.get();
        gControls = &controls;
        menu.profile = &profile;
        profile.stateId = Profile::NoState;
        menu.init();
        menu.enter();
        for (int i = 0; i < 3; ++i)
            press(SDLK_DOWN);
        press(SDLK_RETURN);  // CONTROLS
    }
    // Both globals point at members of this fixture and must not outlive it.
    void TearDown() override
    {
        gControls = nullptr;
        gJoystick = nullptr;
        FrontendFixture::TearDown();
    }
    // Input is refreshed before the menu steps, so the menu reacts to the keys given here in the
    // same call. A key left out of the list counts as released.
    void step(const std::vector<int>& keys = {})
    {
        hold(keys);
        frame();
        joystick->update();
        menu.step();
    }
    // The second, empty step releases the key, so pressing the same key again counts as a new
    // press.
    void press(int key)
    {
        step({key});
        step();
    }
    // Gives "?" when the focus is empty or is not a Button, so a comparison fails with a readable
    // message instead of a crash.
    std::string focusCaption() const
    {
        const Button* b = dynamic_cast<const Button*>(menu.focusManager.focus);
        return b ? b->label.text : std::string("?");
    }

    Controls controls{&keyboard, nullptr};
    std::unique_ptr<Joystick> joystick;
    Profile profile;
    MenuState menu;
};

TEST_F(ControlsPageTest, ThePageNamesTheBindingsAndLinksTwoColumnsThroughBack)
{
    EXPECT_EQ(focusCaption(), "BACK");
    EXPECT_EQ(menu.focusManager.escape, &menu.backButton);
    const std::vector<std::pair<KeyBindingButton*, std::string>> shown = {
        {&menu.upKeyButton, "UP"},     {&menu.downKeyButton, "DOWN"}, {&menu.leftKeyButton, "LEFT"},
        {&menu.rightKeyButton, "RIGHT"}, {&menu.fireKeyButton, "CTRL"}, {&menu.bombKeyButton, "ALT"},
        {&menu.joyFireButton, "JOY BUTTON 0"}, {&menu.joyBombButton, "JOY BUTTON 1"},
    };
    // The eight binding buttons come in the order of the table, followed by one more handler.
    ASSERT_EQ(menu.focusManager.handlers.size(), 9u);
    for (size_t i = 0; i < shown.size(); ++i) {
        EXPECT_EQ(menu.focusManager.handlers[i], shown[i].first);
        EXPECT_EQ(shown[i].first->label.text, shown[i].second);
    }
    EXPECT_EQ(menu.upKeyButton.position.x, 5.0f);
    EXPECT_EQ(menu.upKeyButton.position.y, 15.0f);
    EXPECT_EQ(menu.joyBombButton.position.x, 18.0f);
    EXPECT_EQ(menu.joyBombButton.position.y, 6.0f);
    EXPECT_EQ(menu.controlsLabels[7].text, "JOYSTICK");
    EXPECT_EQ(menu.menuPanel.position.x, 6.5f);

    const struct {
        int key;
        const char* focus;
    } road[] = {{SDLK_DOWN, "UP"}, {SDLK_RIGHT, "RIGHT"}, {SDLK_DOWN, "LEFT"}, {SDLK_DOWN, "ALT"},
                {SDLK_DOWN, "JOY BUTTON 1"}, {SDLK_DOWN, "BACK"}, {SDLK_UP, "JOY BUTTON 0"}, {SDLK_LEFT, "JOY BUTTON 1"},
                {SDLK_UP, "ALT"}, {SDLK_UP, "LEFT"}, {SDLK_UP, "RIGHT"}, {SDLK_UP, "BACK"}};
    // Each entry starts where the previous one ended. The road runs down the right column, RIGHT,
    // LEFT, ALT and JOY BUTTON 1, to BACK, which leads up into the left column at JOY BUTTON 0.
    // Left from there wraps to the right column, which is climbed back to BACK.
    for (const auto& r : road) {
        press(r.key);
        EXPECT_EQ(focusCaption(), r.focus);
    }
    press(SDLK_RETURN);
    EXPECT_EQ(focusCaption(), "CONTROLS");
    // Leaving the page marks its buttons dead, and the focus returns to the entry that opened it.
    EXPECT_EQ(menu.upKeyButton.dead, 1);
}

// A capture waits for a key that was not already down. Return, still held from the activation, is
// passed over, and so are Num Lock and Caps Lock; W is then taken although both locks are held
// with it.
TEST_F(ControlsPageTest, ACaptureTakesTheNextNewKeyAndEscapeCancelsIt)
{
    press(SDLK_DOWN);  // UP
    step({SDLK_RETURN});
    EXPECT_EQ(menu.upKeyButton.label.text, "...");
    step({SDLK_RETURN});  // the activating press is not taken
    step({SDLK_NUMLOCK, SDLK_CAPSLOCK});
    EXPECT_EQ(menu.upKeyButton.label.text, "...");
    step({SDLK_NUMLOCK, SDLK_CAPSLOCK, SDLK_w});
    EXPECT_EQ(menu.upKeyButton.label.text, "W");
    EXPECT_EQ(controls.upKey, SDLK_w);
    // Releases the keys first, so the following Down is a new press that moves the focus.
    step();
    step({SDLK_DOWN});  // navigation is back
    EXPECT_EQ(focusCaption(), "DOWN");

    step();
    // Space starts a capture just as Return does.
    step({SDLK_SPACE});
    step();
    step({SDLK_ESCAPE});
    EXPECT_EQ(menu.downKeyButton.label.text, "DOWN");
    EXPECT_EQ(controls.downKey, SDLK_DOWN);
    EXPECT_EQ(menu.backButton.dead, 0) << "the same Escape must not press BACK";
    step();
    step({SDLK_RETURN});
    step();
    step({SDLK_RETURN});  // pressed again: Enter itself becomes the binding
    EXPECT_EQ(menu.downKeyButton.label.text, "ENTER");
    EXPECT_EQ(controls.downKey, SDLK_RETURN);
}

TEST_F(ControlsPageTest, KeysAreNamedByTheLayoutElseBySdl)
{
    const struct {
        int key;
        const char* name;
    } cases[] = {{SDLK_a, "A"},          {SDLK_RETURN, "ENTER"}, {SDLK_LSHIFT, "SHIFT"}, {SDLK_KP5, "NUM 5"},
                 {SDLK_KP0, "[0]"},      {SDLK_UP, "UP"},        {SDLK_RCTRL, "RIGHT CTRL"},
                 {SDLK_F11, "F11"},      {1, "UNKNOWN KEY"},     {-4, ""},
                 {70000, ""}};
    KeyBindingButton button;
    // The right Ctrl and keypad 0 show names of a different style from their neighbours, and
    // numbers outside the key range give an empty caption. Setting a key ends the editing state
    // even then.
    for (const auto& t : cases) {
        button.editing = 1;
        button.setKey(t.key);
        EXPECT_EQ(button.label.text, t.name) << t.key;
        EXPECT_EQ(button.editing, 0);
    }
    EXPECT_EQ(KeyBindingButton::sdlKeyToScanCode(SDLK_q), 16);
    EXPECT_EQ(KeyBindingButton::sdlKeyToScanCode(SDLK_m), 50);
    EXPECT_EQ(KeyBindingButton::sdlKeyToScanCode(SDLK_F10), 68);
    EXPECT_EQ(KeyBindingButton::sdlKeyToScanCode(SDLK_DOWN), 208);
    // A key without a scan code gives 0.
    EXPECT_EQ(KeyBindingButton::sdlKeyToScanCode(65534), 0);
}

TEST_F(ControlsPageTest, AJoystickCaptureTakesTheFirstPressedButtonOfTheFirstStick)
{
    // From BACK, Up reaches the left column's joystick button and Right crosses to its neighbour.
    press(SDLK_UP);  // joystick FIRE
    press(SDLK_RIGHT);  // joystick BOMB
    ASSERT_EQ(focusCaption(), "JOY BUTTON 1");
    press(SDLK_RETURN);
    step({SDLK_a});  // keys other than Escape do not end it
    EXPECT_EQ(menu.joyBombButton.label.text, "...");
    // Nothing is pressed on stick 0, so stick 1 supplies the button. Buttons 2 and 3 go down in
    // the same step, and the lower index wins whatever the order of these lines.
    input.sticks[1].buttons[3] = true;
    input.sticks[1].buttons[2] = true;
    step();
    EXPECT_EQ(menu.joyBombButton.label.text, "JOY BUTTON 2");
    EXPECT_EQ(controls.joyBomb, 2);
    EXPECT_EQ(joystick->countdown, 20);
    // The other joystick binding must keep its value.
    EXPECT_EQ(controls.joyFire, 0);
}

}  // namespace
