/*
 * Sends key strokes through a focus manager to a text field and checks the resulting text, the end
 * of the edit and the blinking cursor. startEditing makes the field the manager's single handler
 * and presses Return to activate it; type then delivers one stroke at a time. Return or keypad
 * Enter commits, and Escape cancels.
 */
#include "frontend/TextField.h"
#include "tests/frontend/FrontendFixture.h"

#include <SDL/SDL_keysym.h>

#include <vector>

namespace {

struct CountingField : TextField {
    // The text is copied before the edit begins, so that cancel can put it back.
    void activate() override
    {
        savedText = text;
        editing = 1;
    }
    void cancel() override
    {
        text = savedText;
        editing = 0;
    }
    // Editing is not cleared here, so the tests that see it end after Enter show that this happens
    // outside commit.
    void commit() override { ++commits; }
    int commits = 0;
};

class TextFieldTest : public FrontendFixture {
protected:
    // One key combination down for a step, then all keys up for a step, as a player types.
    void type(const std::vector<int>& keys)
    {
        // The step with all keys up separates the strokes, so the same key can be typed twice in a
        // row. An empty list gives two steps without a key.
        hold(keys);
        frame();
        fm.navigate();
        hold({});
        frame();
        fm.navigate();
    }
    void startEditing()
    {
        fm.handlers = {&field};
        fm.focus = &field;
        type({SDLK_RETURN});
        ASSERT_EQ(fm.editing, 1);
    }

    CountingField field;
    FocusManager fm;
};

TEST_F(TextFieldTest, TypedKeysBecomeCapitalsWithinTheLimit)
{
    const struct {
        std::vector<std::vector<int>> keys;
        std::string text;
    } cases[] = {
        {{{SDLK_a}, {SDLK_b}, {SDLK_1}}, "AB1"},
        {{{SDLK_LSHIFT, SDLK_1}, {SDLK_RSHIFT, SDLK_SLASH}, {SDLK_SPACE}}, "!? "},
        {{{SDLK_LSHIFT}, {SDLK_RSHIFT}, {SDLK_TAB}, {SDLK_UP}}, ""},
        {{{SDLK_LCTRL, SDLK_a}, {SDLK_RCTRL, SDLK_b}}, ""},  // no control codes
        {{{SDLK_b, SDLK_a}}, "A"},                          // the lower key wins
        {{{SDLK_a}, {SDLK_BACKSPACE}, {SDLK_BACKSPACE}, {SDLK_c}}, "C"},
    };
    for (const auto& t : cases) {
        field.text.clear();
        startEditing();
        for (const auto& k : t.keys)
            type(k);
        // Compared before Escape, which would bring back the empty text from the start of the
        // case.
        EXPECT_EQ(field.text, t.text);
        type({SDLK_ESCAPE});
    }
}

TEST_F(TextFieldTest, SixteenCharactersAtMostUntilBackspaceFreesAPlace)
{
    startEditing();
    // The keys run from a to q; the seventeenth, q, finds the field full and is dropped.
    for (int i = 0; i < 17; ++i)
        type({SDLK_a + i});
    EXPECT_EQ(field.text, "ABCDEFGHIJKLMNOP");
    type({SDLK_BACKSPACE});
    type({SDLK_z});
    EXPECT_EQ(field.text, "ABCDEFGHIJKLMNOZ");
}

TEST_F(TextFieldTest, TheLayoutsCharacterIsUsedAndOnlyPrintableAsciiIsKept)
{
    // The character is noted for the key beforehand; typing the key later uses it. The accented
    // letter adds nothing, so three strokes leave two characters.
    KeyText::noteKeyDown(SDLK_q, 'a');   // a French layout's key
    KeyText::noteKeyDown(SDLK_2, 0xE9);  // an accented letter
    KeyText::noteKeyDown(SDLK_3, '"');
    startEditing();
    type({SDLK_q});
    type({SDLK_2});
    type({SDLK_3});
    EXPECT_EQ(field.text, "A\"");
}

TEST_F(TextFieldTest, EnterAndKeypadEnterCommit)
{
    for (int key : {int(SDLK_RETURN), int(SDLK_KP_ENTER)}) {
        field.commits = 0;
        startEditing();
        type({SDLK_x});
        type({key});
        EXPECT_EQ(field.commits, 1);
        EXPECT_EQ(field.editing, 0);
        EXPECT_EQ(field.text, "X");
        // Committing keeps the text, so without this the second round would end with "XX".
        field.text.clear();
        // Two steps without keys let the manager notice that the field has stopped editing.
        type({});
        EXPECT_EQ(fm.editing, 0);
    }
}

TEST_F(TextFieldTest, EscapeRestoresTheTextFromBeforeTheEdit)
{
    field.text = "ACE";
    startEditing();
    // The text goes from "ACE" to "A" and then "AX" before Escape.
    type({SDLK_BACKSPACE});
    type({SDLK_BACKSPACE});
    type({SDLK_x});
    type({SDLK_ESCAPE});
    EXPECT_EQ(field.text, "ACE");
    EXPECT_EQ(field.editing, 0);
    EXPECT_EQ(field.commits, 0);
}

TEST_F(TextFieldTest, TheCursorShowsForFiveStepsThenHidesForFive)
{
    field.text = "AB";
    field.editing = 1;
    std::string shown;
    for (int i = 0; i < 20; ++i) {
        field.update();
        shown += field.label.text.back();
    }
    // Update k shows the cursor while k / 5 is even: updates 1 to 4, 10 to 14 and 20. A blank
    // takes its place in between.
    EXPECT_EQ(shown, "||||     |||||     |");
    field.editing = 0;
    field.update();
    EXPECT_EQ(field.label.text, "AB");
}

}  // namespace
