/*
 * Plays the shop's tutorial step by step and checks what is shown, what blinks and what the player
 * can do at each point. Entering the shop raises the question; Escape answers NO and leaves the
 * shop usable, while startTour answers YES and leaves the first record ready with the clock at 0.
 * From there each step moves the clock on, and the clock decides which record, item and highlight
 * are current. A tutorialIndex equal to the number of records means that no tour is running.
 */
#include "tests/frontend/ShopFixture.h"

#include "media/MouseCursor.h"

namespace {

class ShopTutorialTest : public ShopFixture {
protected:
    // Enters with the offer due and answers YES; the tour starts on the next step.
    void startTour()
    {
        profile.shopHelpCount = 0;
        enter();
        ASSERT_TRUE(isRoot(&shop.tutorialDialog));
        ASSERT_EQ(focusCaption(), "YES");
        step({SDLK_RETURN});
        step();
        ASSERT_EQ(shop.tutorialIndex, 0u);
        ASSERT_EQ(shop.tutorialClock, 0);
    }
    // Steps until the tour clock reads `clock`.
    void tourTo(int clock)
    {
        // The clock is only waited for, never set. A value already reached returns at once without
        // a step, so a test has to ask for its clock values in rising order.
        while (shop.tutorialClock < clock)
            step();
    }
};

TEST_F(ShopTutorialTest, TheQuestionComesOnTheFirstThreeVisitsAfterStageOne)
{
    // The count is the one stored before entering. With stage 1 and count 2 the question still
    // comes and the count becomes 3; with count 3 it stays away and the count stays 3.
    const struct {
        int stage, count;
        bool asked;
    } cases[] = {{1, 0, true}, {1, 2, true}, {1, 3, false}, {2, 0, false}, {12, 0, false}};
    for (const auto& c : cases) {
        profile.stage = c.stage;
        profile.shopHelpCount = c.count;
        enter();
        EXPECT_EQ(isRoot(&shop.tutorialDialog), c.asked) << c.stage << " " << c.count;
        // The counter goes up when the question is shown, before any answer is given.
        EXPECT_EQ(profile.shopHelpCount, c.count + (c.asked ? 1 : 0));
        if (c.asked) {
            EXPECT_EQ(shop.tutorialDialog.upperLabel.text, "IT IS THE FIRST TIME YOU HAVE ENTERED THE SHOP");
            EXPECT_EQ(shop.tutorialDialog.lowerLabel.text, "WOULD YOU LIKE TO FOLLOW THE TUTORIAL ?");
            EXPECT_EQ(shop.focusManager.escape, &shop.tutorialDialog.noButton);
            // Escape answers NO: the shop works at once, the counter stays raised.
            press(SDLK_ESCAPE);
            EXPECT_FALSE(isRoot(&shop.tutorialDialog));
            EXPECT_EQ(shop.tutorialIndex, shop.tutorialSteps.size());
            EXPECT_EQ(focusCaption(), "NEXT");
            // Return has to reach NEXT and change the item name, which shows that the buttons work
            // again and not just that the dialog is gone.
            press(SDLK_RETURN);
            EXPECT_EQ(shop.itemNameLabel.text, "PULSE GUN");
        }
        shop.leave();
    }
}

TEST_F(ShopTutorialTest, TheTourPlaysItsTwelveRecordsOnTheStepClock)
{
    ASSERT_EQ(shop.tutorialSteps.size(), 12u);
    // A record is still shown on its end step: at clock 1620 the last one is current, and the step
    // after it ends the tour.
    EXPECT_EQ(shop.tutorialSteps.back().endStep, 1620);
    startTour();
    EXPECT_EQ(FocusManager::cursor().visible, 0);

    Button* next = &shop.nextButton;
    Button* prev = &shop.prevButton;
    Button* buy = &shop.buyButton;
    Button* save = &shop.saveButton;
    Button* start = &shop.startButton;
    // At each clock value: the record shown, the item, the buttons whose blink was just set and
    // their counter: the record's duration + 1, less the roots' pass that runs again in the
    // same step when the demonstration ship comes back (record 10 follows the charge).
    const struct {
        int clock;
        unsigned record;
        int item;
        std::vector<Button*> blinkingFromHere;
        int counter;
        int highlight;
    } timeline[] = {
        {1, 0, 11, {}, 0, 0},           {160, 0, 11, {}, 0, 0},      {161, 1, 11, {next, prev}, 161, 0},
        {321, 2, 11, {buy}, 121, 0},    {441, 3, 3, {}, 0, 0},       {581, 4, 3, {}, 0, 1},
        {701, 5, 9, {}, 0, 1},          {801, 6, 9, {}, 0, 0},       {961, 7, 0, {}, 0, 0},
        {1101, 8, 10, {}, 0, 1},        {1261, 9, 0, {save}, 140, 0}, {1401, 10, 0, {start}, 141, 0},
        {1541, 11, 0, {}, 0, 0},        {1620, 11, 0, {}, 0, 0},
    };
    for (const auto& t : timeline) {
        tourTo(t.clock);
        const TutorialStep& record = shop.tutorialSteps[t.record];
        EXPECT_EQ(shop.tutorialIndex, t.record) << t.clock;
        EXPECT_EQ(shop.tutorialLine1Label.text, record.line1) << t.clock;
        EXPECT_EQ(shop.tutorialLine2Label.text, record.line2) << t.clock;
        EXPECT_EQ(shop.context.selectedItem, t.item) << t.clock;
        EXPECT_EQ(shop.tutorialHighlight, t.highlight) << t.clock;
        // The counters are compared just at the clock value where the record begins, because they
        // run down afterwards. The other rows leave the list empty.
        for (Button* b : t.blinkingFromHere)
            EXPECT_EQ(b->blinkCounter, t.counter) << t.clock;
        // With no focus and no registered handlers, keys and mouse have no button to act on. This
        // is how the tour locks the player out.
        EXPECT_EQ(shop.focusManager.focus, nullptr) << t.clock;
        EXPECT_TRUE(shop.focusManager.handlers.empty()) << t.clock;
    }
    EXPECT_EQ(shop.tutorialSteps[1].line1,
              "USE THE \"NEXT\" AND \"PREV\" BUTTONS TO CYCLE THROUGH THE DIFFERENT SHOP ITEMS.");

    step();
    EXPECT_EQ(shop.tutorialIndex, 12u);
    EXPECT_EQ(shop.tutorialLine1Label.text, "");
    EXPECT_EQ(shop.tutorialLine2Label.text, "");
    EXPECT_EQ(focusCaption(), "NEXT");
    // Ending the tour must bring back the handlers, the focus and the cursor together; Return on
    // NEXT then moves from item 0 to item 1.
    EXPECT_EQ(shop.focusManager.handlers.size(), 5u);
    EXPECT_EQ(shop.focusManager.escape, nullptr);
    EXPECT_EQ(FocusManager::cursor().visible, 1);
    press(SDLK_RETURN);
    EXPECT_EQ(shop.context.selectedItem, 1);
}

TEST_F(ShopTutorialTest, ThePlayerHasNoControlsDuringTheTour)
{
    startTour();
    // A large sum, so that a purchase that got through would show in the cash and the lives
    // instead of being refused for lack of money.
    ship.cash = 100000;
    const int lives = ship.lives;
    for (int key : {SDLK_RETURN, SDLK_ESCAPE, SDLK_LEFT, SDLK_SPACE, SDLK_DOWN, SDLK_RETURN})
        press(key);
    // A click on BUY, where the extra life is for sale.
    park(20.0f, 6.0f);
    setButton(true);
    steps(3);
    setButton(false);
    step();
    // Item 11 is the tour's own choice for clock 1 to 440, so a key that reached NEXT or PREV
    // would show up here.
    EXPECT_EQ(shop.context.selectedItem, 11);
    EXPECT_EQ(ship.lives, lives);
    EXPECT_EQ(ship.cash, 100000);
    EXPECT_FALSE(isRoot(&shop.saveDialog));
}

TEST_F(ShopTutorialTest, TheStatusLineBlinksEveryFiveStepsWhileHighlighted)
{
    startTour();
    tourTo(581);
    ASSERT_EQ(shop.tutorialHighlight, 1);
    std::string shades;
    for (int i = 0; i < 20; ++i) {
        // The shade is noted before the step, so the first letter belongs to clock 581. 581 / 5 is
        // 116, even and white, which leaves four white steps before 585 / 5 = 117 turns it to
        // another colour.
        shades += rgb(shop.itemStatusLabel.colour) == rgb(Vector3(1.0f, 1.0f, 1.0f)) ? 'W' : 'c';
        step();
    }
    // The clock read 581 to 600: white while clock / 5 is even (580-584, 590-594, 600).
    EXPECT_EQ(shades, "WWWWcccccWWWWWcccccW");
}

}  // namespace
