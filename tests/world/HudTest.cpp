/*
 * Checks how the displayed score closes on the real one, how a step count becomes clock text, and
 * what the labels and child nodes hold. The first two are plain static calls; the rest runs on the
 * fixture's game and ship. Those tests give the display its ship, call reset() to start a stage,
 * then update() to bring later changes of the ship into the labels and the gauge.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "world/Hud.h"
#include "WorldFixture.h"

namespace {

// The step has a floor of 2 but stops at the target: 999 goes to 1000, not 1001.
TEST(HudCountUp, ClosesFivePercentOfALargeGapAndTwoOfASmallOne) {
    struct Case {
        int shown, target, next;
    };
    const Case cases[] = {
        {0, 1000, 50}, {50, 1000, 97},  // 50 + 47.5, truncated
        {960, 1000, 962}, {999, 1000, 1000}, {1000, 1000, 1000},
        {5000, 10, 10},                 // a drop shows at once
        {0, 41, 2},                     // 41 * 0.05 = 2.05 -> 2
    };
    for (const Case& c : cases)
        EXPECT_EQ(Hud::countUp(c.shown, c.target), c.next) << c.shown << " -> " << c.target;
}

// 20 steps make a second, so a left-over step is worth 5 hundredths: 2399 is 119 seconds and 19
// steps, and 19 * 5 = 95.
TEST(HudClock, MinutesSecondsAndHundredthsOfSteps) {
    EXPECT_EQ(Hud::clockText(2400), "2:00:00");
    EXPECT_EQ(Hud::clockText(2399), "1:59:95");
    EXPECT_EQ(Hud::clockText(21), "0:01:05");
}

class HudTest : public ::testing::Test, public WorldFixture {};

TEST_F(HudTest, LabelsShowTheShipAfterAReset) {
    Hud& hud = *game.hud;
    ship.score = 1000;
    ship.cash = 1500;
    ship.lives = 100;
    ship.bombs = 4;
    hud.ship = &ship;
    hud.reset();
    EXPECT_EQ(hud.shownScore, 1000);  // no counting up at the start of a stage
    // Raised after reset(), so there is a gap to close: 1000 + 50 = 1050, then 950 * 0.05 = 47.5,
    // cut to 47, gives 1097.
    ship.score = 2000;
    hud.time = 0;
    hud.showFps = 0;
    hud.update();
    hud.update();  // it runs twice per game step
    EXPECT_EQ(hud.scoreLabel.text, "1,097");
    EXPECT_EQ(hud.cashLabel.text, "1,500");
    EXPECT_EQ(hud.livesLabel.text, "X 100");
    EXPECT_EQ(hud.timeCaption.text, "");
    EXPECT_EQ(hud.clockLabel.text, "");
    EXPECT_EQ(hud.fpsLabel.text, "");
    for (int i = 0; i < Hud::kBombIcons; ++i)
        EXPECT_FLOAT_EQ(hud.bombIcons[i].colour[0], i < 4 ? 1.0f : 0.15f) << i;
    hud.time = 2400;
    hud.showFps = 1;
    hud.fps = 60;
    hud.update();
    EXPECT_EQ(hud.timeCaption.text, "TIME");
    EXPECT_EQ(hud.clockLabel.text, "2:00:00");
    EXPECT_EQ(hud.fpsLabel.text, "60");
}

TEST_F(HudTest, SwarmModeShowsTheGaugeInsteadOfBombs) {
    Hud& hud = *game.hud;
    hud.ship = &ship;
    auto has = [&hud](const Node* node) {
        return std::find(hud.children.begin(), hud.children.end(), node) != hud.children.end();
    };
    hud.swarmMode = 0;
    hud.reset();
    EXPECT_TRUE(has(&hud.bombIcons[0]));
    EXPECT_FALSE(has(&hud.energyGauge));
    EXPECT_EQ(hud.children.size(), 5u + 9u);
    hud.swarmMode = 1;
    // The mode takes effect at reset(), which must also drop the old children: nine stay in both
    // modes, and one gauge replaces the other five.
    hud.reset();
    EXPECT_FALSE(has(&hud.bombIcons[0]));
    EXPECT_TRUE(has(&hud.energyGauge));
    EXPECT_EQ(hud.children.size(), 1u + 9u);
    ship.hornetEnergy = 2.5f;
    hud.update();
    EXPECT_FLOAT_EQ(hud.energyGauge.value, 2.5f);
    EXPECT_FLOAT_EQ(hud.energyGauge.maximum, ship.hornetEnergyMax);
}

}  // namespace
