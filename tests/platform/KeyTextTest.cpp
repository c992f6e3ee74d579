/*
 * Checks which held key is picked, which character a key types and how keys are named. The small
 * helpers build an SDL-style key state from a list of held keys and pass it to KeyText. Characters
 * noted from key-down events stay in KeyText between calls, so the typing test resets it before
 * and after use.
 */
#include "platform/KeyText.h"

#include <SDL/SDL_keysym.h>
#include <gtest/gtest.h>

#include <vector>

namespace {

std::vector<unsigned char> down(const std::vector<int>& keys)
{
    // One byte per SDL key code, 1 while the key is held, so a key in the list must lie below
    // kKeyCodes.
    std::vector<unsigned char> state(KeyText::kKeyCodes, 0);
    for (int k : keys)
        state[k] = 1;
    return state;
}

int lowest(const std::vector<int>& keys)
{
    const auto state = down(keys);
    return KeyText::lowestKeyDown(state.data(), int(state.size()));
}

int typed(int key, const std::vector<int>& held)
{
    const auto state = down(held);
    return KeyText::translate(key, state.data(), int(state.size()));
}

// The order is that of Windows virtual keys, not of SDL codes. SDLK_UP is 273 and SDLK_a 97, yet
// Up wins, because its virtual key 0x26 is below 0x41 for A. Semicolon goes the other way: its SDL
// code 59 is below 122 for z, but z wins.
TEST(KeyTextTest, TheLowestVirtualKeyDownWins)
{
    const struct {
        std::vector<int> keys;
        int expected;
    } cases[] = {
        {{SDLK_b, SDLK_a}, SDLK_a},
        {{SDLK_a, SDLK_SPACE}, SDLK_SPACE},
        {{SDLK_a, SDLK_1}, SDLK_1},
        {{SDLK_SEMICOLON, SDLK_z}, SDLK_z},
        {{SDLK_KP0, SDLK_z}, SDLK_z},
        {{SDLK_UP, SDLK_a}, SDLK_UP},
        {{SDLK_LSHIFT, SDLK_a}, SDLK_a},
        {{SDLK_LSHIFT}, -1},
        {{SDLK_RSHIFT, SDLK_LCTRL, SDLK_RALT}, -1},
        {{SDLK_RCTRL}, SDLK_RCTRL},  // only the left Ctrl is passed over
        {{SDLK_NUMLOCK, SDLK_CAPSLOCK}, -1},
        {{SDLK_RETURN, SDLK_ESCAPE, SDLK_TAB, SDLK_BACKSPACE}, -1},
        {{}, -1},
    };
    for (const auto& t : cases)
        EXPECT_EQ(lowest(t.keys), t.expected) << t.keys.size();
}

TEST(KeyTextTest, TheCharacterComesFromTheKeyDownEventElseFromAUsLayout)
{
    // Characters noted earlier would override the US layout expected by the first checks.
    KeyText::reset();
    EXPECT_EQ(typed(SDLK_a, {SDLK_a}), 'a');
    EXPECT_EQ(typed(SDLK_a, {SDLK_a, SDLK_LSHIFT}), 'A');
    EXPECT_EQ(typed(SDLK_1, {SDLK_1, SDLK_RSHIFT}), '!');
    EXPECT_EQ(typed(SDLK_KP5, {SDLK_KP5}), '5');
    EXPECT_EQ(typed(SDLK_UP, {SDLK_UP}), 0);

    KeyText::noteKeyDown(SDLK_a, 'q');
    KeyText::noteKeyDown(SDLK_1, '&');
    // 0xE9 lies outside ASCII and 2 is a control code. Both type nothing, and they do not fall
    // back to the US letters 'e' and 'b'.
    KeyText::noteKeyDown(SDLK_e, 0xE9);
    KeyText::noteKeyDown(SDLK_b, 2);
    EXPECT_EQ(typed(SDLK_a, {SDLK_a}), 'q');
    EXPECT_EQ(typed(SDLK_1, {SDLK_1}), '&');
    EXPECT_EQ(typed(SDLK_e, {SDLK_e}), 0);
    EXPECT_EQ(typed(SDLK_b, {SDLK_b}), 0);
    // With Ctrl held a key would type a control code: nothing.
    EXPECT_EQ(typed(SDLK_a, {SDLK_a, SDLK_LCTRL}), 0);
    EXPECT_EQ(typed(SDLK_c, {SDLK_c, SDLK_RCTRL}), 0);
    // After the reset the A key gives 'a' again, no longer the noted 'q'.
    KeyText::reset();
    EXPECT_EQ(typed(SDLK_a, {SDLK_a}), 'a');
}

TEST(KeyTextTest, KeyNames)
{
    const struct {
        int scan;
        const char* name;
    } cases[] = {{1, "ESC"}, {2, "1"}, {16, "Q"}, {28, "ENTER"}, {42, "SHIFT"}, {54, "RIGHT SHIFT"},
                 {57, "SPACE"}, {82, "NUM 0"}, {88, "F12"}, {0, ""}, {0x80 + 72, ""}, {-3, ""}};
    // Scan codes without a name, including the negative one and 0x80 + 72 = 200, give empty text.
    for (const auto& t : cases)
        EXPECT_EQ(KeyText::keyName(t.scan), t.name) << t.scan;
    EXPECT_EQ(KeyText::sdlKeyName(SDLK_UP), "UP");
    EXPECT_EQ(KeyText::sdlKeyName(SDLK_RCTRL), "RIGHT CTRL");
    // Codes SDL has no name for are shown as SDL calls them.
    EXPECT_EQ(KeyText::sdlKeyName(SDLK_UNKNOWN), "UNKNOWN KEY");
    EXPECT_EQ(KeyText::sdlKeyName(1), "UNKNOWN KEY");
    // Codes outside the key range give empty text, unlike 1 above, which is in range but has no
    // name.
    EXPECT_EQ(KeyText::sdlKeyName(-1), "");
    EXPECT_EQ(KeyText::sdlKeyName(5000), "");
}

}  // namespace
