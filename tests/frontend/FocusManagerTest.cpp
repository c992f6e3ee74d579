/*
 * Checks keyboard and pointer navigation of the menus with fake controls and dialogs in place of
 * real pages. A test sets links or callbacks on the fakes, then calls step, which holds keys, runs
 * a frame and lets the focus manager navigate once. The results are read from the call counts, the
 * current focus and two delays, one for clicks and one for keys. The dialog test calls the manager
 * directly, without a step.
 */
#include "frontend/Dialog.h"
#include "frontend/FocusManager.h"
#include "media/ButtonHandler.h"
#include "tests/frontend/FrontendFixture.h"

#include <functional>
#include <list>
#include <vector>

namespace {

// Counts the calls it receives. The callbacks run inside the call, so a test can change the page
// or the editing flag while navigate is still at work.
struct FakeHandler : ButtonHandler {
    FakeHandler(float x0, float y0, float x1, float y1)
    {
        hitLeft = x0;
        hitBottom = y0;
        hitRight = x1;
        hitTop = y1;
    }
    void activate() override
    {
        ++activations;
        if (onActivate)
            onActivate();
    }
    void keyInput() override
    {
        ++keyInputs;
        if (onKeyInput)
            onKeyInput();
    }
    void cancel() override { ++cancels; }

    int activations = 0, keyInputs = 0, cancels = 0;
    std::function<void()> onActivate, onKeyInput;
};

// Opening fills the three references with its own page: both controls, focus on the first and
// Escape on the second.
struct FakeDialog : Dialog {
    FakeDialog(ButtonHandler* a, ButtonHandler* b) : first(a), second(b) {}
    void open(std::vector<ButtonHandler*>& handlers, ButtonHandler*& focus, ButtonHandler*& escape) override
    {
        handlers = {first, second};
        focus = first;
        escape = second;
    }
    ButtonHandler* first;
    ButtonHandler* second;
};

class FocusManagerTest : public FrontendFixture {
protected:
    void SetUp() override
    {
        FrontendFixture::SetUp();
        fm.handlers = {&a, &b, &c};
        fm.focus = &c;
        c.selected = 1;
        fm.navigate();  // takes in the parked pointer
    }
    void step(const std::vector<int>& keys = {})
    {
        // Navigate comes last because it reads the input that the frame has just taken in; an
        // empty list holds no key.
        hold(keys);
        frame();
        fm.navigate();
    }

    // Two overlapping controls and one far away.
    FakeHandler a{10, 10, 20, 12};
    FakeHandler b{18, 10, 28, 12};
    FakeHandler c{0, 0, 5, 2};
    FocusManager fm;
};

TEST_F(FocusManagerTest, HoverTakesTheLastControlStrictlyContainingThePointer)
{
    // At x = 19 both a and b contain the pointer and the later b wins. x = 20 is a's right edge,
    // so b alone counts. On an edge with no other control around it (x = 10, x = 28 or y = 12) the
    // focus stays with c.
    const struct {
        float x, y;
        ButtonHandler* focus;
    } cases[] = {
        {12, 11, &a}, {19, 11, &b}, {20, 11, &b}, {10, 11, &c}, {26, 12, &c}, {28, 11, &c}, {30, 11, &c},
    };
    for (const auto& t : cases) {
        fm.focus = &c;
        c.selected = 1;
        park(t.x, t.y);
        step();
        EXPECT_EQ(fm.focus, t.focus) << t.x << "," << t.y;
        for (ButtonHandler* h : {static_cast<ButtonHandler*>(&a), static_cast<ButtonHandler*>(&b), static_cast<ButtonHandler*>(&c)})
            EXPECT_EQ(h->selected, h == t.focus ? 1 : 0) << t.x << "," << t.y;
        // Moving away from all controls makes the next position a real movement of the pointer.
        park(0.5f, 29.5f);
        step();
    }
}

TEST_F(FocusManagerTest, AHeldButtonRepeatsEveryTwentyStepsAndARePressActsAtOnce)
{
    park(12, 11);
    step();
    ASSERT_EQ(fm.focus, &a);
    setButton(true);
    for (int i = 0; i < 45; ++i)
        step();
    EXPECT_EQ(a.activations, 3);  // steps 1, 21 and 41
    // The activation on step 41 left a delay of 20 that would last beyond this point; letting go
    // lets the next press act at once.
    setButton(false);
    step();
    setButton(true);
    step();
    EXPECT_EQ(a.activations, 4);
    EXPECT_EQ(menuClickDelay, 20);
}

TEST_F(FocusManagerTest, AClickOnTheEdgeDoesNothing)
{
    park(12, 11);
    step();
    park(10, 11);  // on a's left edge: the focus stays on a
    step();
    ASSERT_EQ(fm.focus, &a);
    setButton(true);
    step();
    EXPECT_EQ(a.activations, 0);
}

TEST_F(FocusManagerTest, APageBuiltUnderAStillPointerTakesTheHoverWhileTheButtonIsHeld)
{
    // Lies exactly where a does, so the pointer is over it without moving once the page has
    // changed.
    FakeHandler d{10, 10, 20, 12};
    park(12, 11);
    step();
    a.onActivate = [&] {
        fm.handlers = {&d, &c};
        fm.focus = &c;
    };
    setButton(true);
    step();
    ASSERT_EQ(a.activations, 1);
    EXPECT_EQ(fm.focus, &c);
    step();  // the pointer has not moved, but the click delay runs
    EXPECT_EQ(fm.focus, &d);
    // The delay left by a's click keeps the held button from activating d.
    EXPECT_EQ(d.activations, 0);
}

TEST_F(FocusManagerTest, KeysActivateOrMoveFirstMatchOnly)
{
    c.down = &a;
    c.up = &b;
    const int enter = FocusManager::KeyEnter, down = FocusManager::KeyDown, up = FocusManager::KeyUp;
    const int space = FocusManager::KeySpace, ctrl = FocusManager::KeyLeftCtrl, left = FocusManager::KeyLeft;
    const struct {
        std::vector<int> keys;
        int activations;
        ButtonHandler* focus;
        int delay;
    } cases[] = {
        {{enter}, 1, &c, 20},     {{space}, 1, &c, 20},       {{ctrl}, 1, &c, 20}, {{enter, down}, 1, &c, 20},
        {{down}, 0, &a, 10},      {{up}, 0, &b, 10},          {{left}, 0, &c, 10},  // a link to itself
        {{down, up}, 0, &b, 10},  // Up is tested first
        {{}, 0, &c, 0},
    };
    for (const auto& t : cases) {
        fm.focus = &c;
        c.selected = 1;
        c.activations = 0;
        menuKeyDelay = 0;
        step();
        step(t.keys);
        EXPECT_EQ(c.activations, t.activations);
        EXPECT_EQ(fm.focus, t.focus);
        EXPECT_EQ(menuKeyDelay, t.delay);
        EXPECT_EQ(fm.focus->selected, 1);
    }
}

TEST_F(FocusManagerTest, TheKeyDelayEatsAKeyOnTheNextStep)
{
    c.down = &a;
    a.down = &b;
    a.up = &c;
    step({FocusManager::KeyDown});
    step({FocusManager::KeyUp});  // a new key, but within the delay
    EXPECT_EQ(fm.focus, &a);
    step();
    // This press acts although it comes only three steps after the first Down set its delay of 10;
    // a step without keys came in between.
    step({FocusManager::KeyDown});
    EXPECT_EQ(fm.focus, &b);
}

TEST_F(FocusManagerTest, EscapeActivatesTheEscapeControlOnlyWhenThePageHasOne)
{
    step({FocusManager::KeyEscape});
    EXPECT_EQ(a.activations + b.activations + c.activations, 0);
    step();
    fm.escape = &b;
    menuKeyDelay = 15;  // not consulted by Escape
    step({FocusManager::KeyEscape});
    EXPECT_EQ(b.activations, 1);
}

TEST_F(FocusManagerTest, EditingFeedsKeyInputAndEscapeCancelsWithoutTheEscapeControl)
{
    fm.escape = &b;
    c.down = &a;
    c.onActivate = [&] { c.editing = 1; };
    step({FocusManager::KeyEnter});
    ASSERT_EQ(fm.editing, 1);
    // During editing Down and Enter go to the control's keyInput, so the focus does not move to a
    // and c is not activated again.
    step({FocusManager::KeyDown});
    step({FocusManager::KeyEnter});
    EXPECT_EQ(c.keyInputs, 2);
    EXPECT_EQ(c.activations, 1);
    EXPECT_EQ(fm.focus, &c);

    step({FocusManager::KeyEscape});
    EXPECT_EQ(c.cancels, 1);
    EXPECT_EQ(fm.editing, 0);
    EXPECT_EQ(b.activations, 0);
    EXPECT_EQ(c.keyInputs, 2);
}

TEST_F(FocusManagerTest, AnEditEndedByTheControlReturnsToNavigationOnTheNextStep)
{
    c.down = &a;
    c.onActivate = [&] { c.editing = 1; };
    c.onKeyInput = [&] { c.editing = 0; };
    step({FocusManager::KeyEnter});
    // The control drops its flag inside keyInput, after the manager has chosen what to do in this
    // step; the manager catches up one step later, without another keyInput call.
    step();
    EXPECT_EQ(c.keyInputs, 1);
    EXPECT_EQ(fm.editing, 1);
    step();
    step({FocusManager::KeyDown});
    EXPECT_EQ(fm.editing, 0);
    EXPECT_EQ(fm.focus, &a);
    EXPECT_EQ(c.keyInputs, 1);
}

TEST_F(FocusManagerTest, AnActivationTakesTheEditingFlagOfTheNewFocus)
{
    FakeHandler field{0, 0, 1, 1};
    field.editing = 1;
    c.onActivate = [&] {
        fm.handlers = {&field};
        fm.focus = &field;
    };
    // The manager takes the flag from the focus as it stands after the activation: field is being
    // edited, although c was the one activated.
    step({FocusManager::KeyEnter});
    EXPECT_EQ(fm.editing, 1);
    step();
    EXPECT_EQ(field.keyInputs, 1);
}

TEST_F(FocusManagerTest, WithoutAFocusNothingIsReadAndTheDelaysStandStill)
{
    fm.focus = nullptr;
    menuKeyDelay = 7;
    menuClickDelay = 3;
    setButton(true);
    step({FocusManager::KeyEnter});
    EXPECT_EQ(menuKeyDelay, 7);
    EXPECT_EQ(menuClickDelay, 3);
    EXPECT_EQ(keyboard.counters[FocusManager::KeyEnter], 0);  // the key was not even read
}

TEST_F(FocusManagerTest, NestedDialogsGiveThePageBackExactly)
{
    fm.escape = &a;
    FakeHandler d1{0, 0, 1, 1}, d2{0, 0, 1, 1}, e1{0, 0, 1, 1}, e2{0, 0, 1, 1};
    FakeDialog first(&d1, &d2), second(&e1, &e2);
    std::list<Node*> roots;
    // Set beforehand to show that opening brings back a dialog that was marked dead.
    first.dead = 1;

    fm.openDialog(first, roots);
    EXPECT_EQ(first.dead, 0);
    EXPECT_EQ(fm.focus, &d1);
    EXPECT_EQ(fm.escape, &d2);
    fm.openDialog(second, roots);
    EXPECT_EQ(fm.handlers, (std::vector<ButtonHandler*>{&e1, &e2}));
    EXPECT_EQ(roots, (std::list<Node*>{&first, &second}));

    // Dialogs close in the reverse order of opening, because a close gives back the page saved
    // last. It gets no root list and marks the dialog dead instead.
    fm.closeDialog(second);
    EXPECT_EQ(second.dead, 1);
    EXPECT_EQ(fm.handlers, (std::vector<ButtonHandler*>{&d1, &d2}));
    EXPECT_EQ(fm.focus, &d1);
    EXPECT_EQ(fm.escape, &d2);
    fm.closeDialog(first);
    EXPECT_EQ(fm.handlers, (std::vector<ButtonHandler*>{&a, &b, &c}));
    EXPECT_EQ(fm.focus, &c);
    EXPECT_EQ(fm.escape, &a);
    EXPECT_EQ(c.selected, 1);
    EXPECT_TRUE(fm.savedLists.empty() && fm.savedFocus.empty() && fm.savedEscape.empty());
}

}  // namespace
