/*
 * Runs levels from short script texts and steps the whole game, checking its state after exact
 * numbers of steps: stage-clear and game-over countdowns, messages, the quit prompt, gamma keys,
 * clock, ground lift and scroll ramp. startLevel loads the script, steps(n) advances the game, and
 * press and release change the keyboard between steps. The counts are tight, often one step before
 * an event and then the event itself, so a new order of work inside a step shifts them.
 * Countdowns, messages and the pause affect one another, and several tests watch one while another
 * runs.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "media/FakeDisplay.h"
#include "media/Panel.h"
#include "media/SoundManager.h"
#include "platform/DisplaySettings.h"
#include "media/TextLabel.h"
#include "world/Hud.h"
#include "support/TempDir.h"
#include "WorldFixture.h"

namespace {

// These numbers go to press and release and also index keyboard->counters.
const int kEscape = 27;
const int kTab = 9;
const int kCapsLock = 301;
const int kKeyA = 97;
const int kF6 = 287;
const int kF7 = 288;

// Each test calls startLevel itself, so fields such as profile.difficulty can be set before the
// level starts.
class GameStepTest : public ::testing::Test, public WorldFixture {};

TEST_F(GameStepTest, StageClearTimelinePaysKillsAndTimeThenGoesToTheShop) {
    profile.difficulty = 2;
    startLevel("time:100\nendstage\n");
    // Set once the level is loaded, for a kill ratio of 10 / 10 = 100 %.
    game.spawned = 10;
    game.killed = 10;
    const int startScore = ship.score;

    steps(1);  // endstage, and the countdown starts at 0 + 200
    // After step n of this test the timer reads 201 - n, and a step acts on the value it finds:
    // step 42 finds 160 and leaves 159.
    EXPECT_EQ(game.stageClearTimer, 200);
    EXPECT_EQ(game.timeBonusPerStep, 150);  // 100 steps on the clock x 3 / 2 on hard
    steps(40);
    EXPECT_EQ(game.stageClearTimer, 160);
    EXPECT_EQ(ship.mode, 3);  // the ship left when the timer read 200
    EXPECT_EQ(ship.score, startScore);
    EXPECT_FALSE(game.rootsContain(game.stageClearPanel.get()));

    steps(1);  // T = 160: the panel, the first kill payment and the first time payment
    EXPECT_TRUE(game.rootsContain(game.stageClearPanel.get()));
    EXPECT_EQ(game.stageClearTitle->text, "STAGE CLEAR");
    EXPECT_EQ(game.stageClearKills->text, "ENEMIES SHOT :      3 %");
    EXPECT_EQ(game.stageClearTime->text, "TIME BONUS   :      150");
    EXPECT_FLOAT_EQ(game.stageClearTitle->position.y, 7.5f);
    // The first 3 % shown pay 3 * 50 points times 4, the factor at difficulty 2, plus one time
    // payment of 150.
    EXPECT_EQ(ship.score, startScore + 4 * 3 * 50 + 150);

    steps(59);  // T = 101 was the last time payment
    // T = 160 down to 101 makes 60 payments. Kills pay by the percentage shown, so reaching 100 %
    // is worth 100 * 50 * 4 = 20,000 in all.
    EXPECT_EQ(game.timeBonusTotal, 60 * 150);
    EXPECT_EQ(game.shownKillRatio, 100);
    EXPECT_EQ(game.stageClearKills->text, "ENEMIES SHOT :    100 %");
    EXPECT_EQ(game.stageClearTime->text, "TIME BONUS   :    9,000");
    EXPECT_EQ(ship.score, startScore + 20000 + 9000);
    steps(1);
    EXPECT_EQ(game.timeBonusTotal, 60 * 150);

    EXPECT_EQ(profile.stage, 0);
    // This makes 200 steps and leaves the timer at 1; the next step brings it to 0, and only then
    // does profile.stage advance.
    steps(98);
    EXPECT_FALSE(game.finished);
    steps(1);
    EXPECT_TRUE(game.finished);
    EXPECT_EQ(profile.stage, 1);
    EXPECT_EQ(profile.nextStateId, 4);
    EXPECT_EQ(game.stageTime, 100);  // the clock stood still once cleared
}

TEST_F(GameStepTest, StageClearWithoutClockOrKillsShowsNoTimeAndPaysNothing) {
    startLevel("endstage\n");
    steps(42);  // to T = 160
    // Nothing was spawned, so the ratio has to come out as 0 without dividing by zero. With no
    // clock the time line stays empty and the title sits at 6.75 instead of 7.5.
    EXPECT_EQ(game.stageClearKills->text, "ENEMIES SHOT :      0 %");
    EXPECT_EQ(game.stageClearTime->text, "");
    EXPECT_FLOAT_EQ(game.stageClearTitle->position.y, 6.75f);
    EXPECT_FLOAT_EQ(game.stageClearKills->position.y, 3.25f);
}

TEST_F(GameStepTest, KillRatioAbove100IsCappedAndPaysOnce) {
    startLevel("endstage\n");
    game.spawned = 4;
    game.killed = 6;  // boss parts killed without being counted as spawned
    const int startScore = ship.score;
    // 200 steps leave the timer at 1, after the payments but before the stage is left. 6 / 4 would
    // be 150 %. The factor is 3 here, against 4 at difficulty 2.
    steps(200);
    EXPECT_EQ(game.killRatio, 100);
    EXPECT_EQ(ship.score, startScore + 3 * 100 * 50);
}

TEST_F(GameStepTest, TurboClearWaits80MoreStepsAndLeavesAt220) {
    profile.turboMode = 1;
    startLevel("endstage\n");
    steps(1);
    // 200 + 80. The ship leaves in the step that finds 220, which is 20 steps further from the end
    // than without turbo.
    EXPECT_EQ(game.stageClearTimer, 280);
    steps(60);
    EXPECT_EQ(game.stageClearTimer, 220);
    EXPECT_NE(ship.mode, 3);
    steps(1);
    EXPECT_EQ(ship.mode, 3);
}

TEST_F(GameStepTest, GameOverCountdownShowsThePanelAndReturnsToTheMenu) {
    startLevel("message:hello:there\n");
    ship.lives = 0;
    steps(1);
    EXPECT_EQ(game.gameOverTimer, 150);
    // The countdown starts in the same step that shows the message, so the message still has its
    // full 100 steps.
    EXPECT_EQ(game.messageTimer, 100);  // messages stand still during the countdown
    steps(39);
    EXPECT_FALSE(game.rootsContain(game.gameOverPanel.get()));
    steps(1);
    // The panel comes in the step that brings the timer to 110, unlike the stage-clear panel,
    // which comes in the step after the timer reads 160.
    EXPECT_EQ(game.gameOverTimer, 110);
    EXPECT_TRUE(game.rootsContain(game.gameOverPanel.get()));
    EXPECT_EQ(game.gameOverLabel->text, "G A M E   O V E R");
    steps(109);
    EXPECT_FALSE(game.finished);
    steps(1);
    EXPECT_TRUE(game.finished);
    EXPECT_EQ(profile.nextStateId, 2);
    EXPECT_EQ(profile.gameAbandoned, 0);
    EXPECT_EQ(profile.stage, 0);
}

TEST_F(GameStepTest, AMessageUpWhenTheGameOverPanelAppearsLeavesWithIt) {
    startLevel("message:hello:there\n");
    steps(10);
    ASSERT_TRUE(game.rootsContain(game.messagePanel.get()));
    ship.lives = 0;
    // The first of these steps sets the timer to 150 and the other 39 take it to 111, one short of
    // the cue.
    steps(40);  // the countdown starts, the panel comes 40 steps later
    ASSERT_FALSE(game.rootsContain(game.gameOverPanel.get()));
    EXPECT_TRUE(game.rootsContain(game.messagePanel.get())) << "the message stands still meanwhile";
    steps(1);
    ASSERT_TRUE(game.rootsContain(game.gameOverPanel.get()));
    EXPECT_FALSE(game.rootsContain(game.messagePanel.get()));
    EXPECT_TRUE(game.messagePanel->dead);
    EXPECT_EQ(game.messageTimer, 0);
}

// The message clock stands still from the step of endstage: only a message whose 100 steps have
// run out by then is gone when the STAGE CLEAR panel appears.
TEST_F(GameStepTest, AStageClearPanelAfterTheLastMessageStandsAlone) {
    // With 100, endstage stops the message clock in the very step that would have used up its last
    // count, so the message stays. With 101 the message has already died in step 100.
    for (int wait : {100, 101}) {
        game.leave();
        startLevel("message:well:done\nwaittime:" + std::to_string(wait) + "\nendstage\n");
        int n = 0;
        // The limit of 400 ends the loop if the panel does not come, and the assertion on n then
        // fails.
        while (!game.rootsContain(game.stageClearPanel.get()) && n < 400) {
            steps(1);
            ++n;
        }
        ASSERT_EQ(n, wait + 41) << wait;  // endstage runs in step `wait`; T = 160 comes 41 steps later
        EXPECT_EQ(game.rootsContain(game.messagePanel.get()), wait == 100) << wait;
    }
}

TEST_F(GameStepTest, EndOfStageJinglesAreReadAtEnterAndPlayedOnCue) {
    SoundManager sounds;
    if (!sounds.isEnabled() || !TempDir::exists("data/bin/gameover.bin"))
        GTEST_SKIP() << "no audio device or no music files in the run folder";
    // sounds is local to this test, so the global has to be cleared again before the test ends.
    gSoundManager = &sounds;
    for (bool lose : {true, false}) {
        game.leave();
        startLevel(lose ? "time:100\n" : "endstage\n");
        EXPECT_NE(sounds.getMusic("data/bin/gameover.bin"), nullptr);
        EXPECT_NE(sounds.getMusic("data/bin/stageclear.bin"), nullptr);
        // Stops whatever the level start may have set playing, so a channel other than -1 later on
        // means the jingle.
        sounds.stopMusic();
        if (lose)
            ship.lives = 0;
        // Game over reads 150 after step 1 and 111 after step 40; stage clear reads 200 after step
        // 1 and 160 after step 41.
        steps(lose ? 40 : 41);  // one step before the cue: game over at 110, stage clear at 160
        EXPECT_EQ(sounds.getMusicChannel(), -1) << lose;
        steps(1);
        EXPECT_NE(sounds.getMusicChannel(), -1) << lose;
        // The next pass needs a ship with lives, or it would run into the game-over countdown
        // again.
        ship.lives = 5;
    }
    gSoundManager = nullptr;
}

TEST_F(GameStepTest, MessageStaysAHundredStepsAndASecondOneTakesOver) {
    startLevel("message:one:two\nwaittime:30\nmessage:three\n");
    steps(1);
    EXPECT_TRUE(game.rootsContain(game.messagePanel.get()));
    EXPECT_EQ(game.messageLabels[0]->text, "ONE");
    EXPECT_EQ(game.messageLabels[1]->text, "TWO");
    // waittime counts the step that reads it, so the second message comes in step 1 + 29 = 30.
    steps(29);
    EXPECT_EQ(game.messageLabels[0]->text, "THREE");
    // A message with a single text fills both labels.
    EXPECT_EQ(game.messageLabels[1]->text, "THREE");
    EXPECT_EQ(std::count(game.roots.begin(), game.roots.end(), game.messagePanel.get()), 1);
    // The new message gets its own 100 steps, 30 to 129. The last of them marks the panel dead,
    // and the panel leaves the roots one step later.
    steps(98);
    EXPECT_FALSE(game.messagePanel->dead);
    steps(1);
    EXPECT_TRUE(game.messagePanel->dead);
    steps(1);
    EXPECT_FALSE(game.rootsContain(game.messagePanel.get()));
}

TEST_F(GameStepTest, QuitPromptPausesIgnoresLockAndAltKeysAndResumesOnAnyOther) {
    startLevel("message:hello\n");
    steps(1);
    const int counted = game.stepCounter;
    press(kEscape);
    steps(1);
    ASSERT_TRUE(game.paused);
    EXPECT_EQ(game.stepCounter, counted);
    // The prompt borrows the message's panel and labels, which is why the interrupted message does
    // not return after resuming.
    EXPECT_EQ(game.messageLabels[0]->text, "QUIT GAME ?");
    EXPECT_EQ(game.messageLabels[1]->text, "PRESS ESCAPE TO CONFIRM OR ANOTHER KEY TO RESUME GAME");
    EXPECT_EQ(game.messageTimer, 0);  // the message ends for good
    release(kEscape);

    for (int key : {kTab, kCapsLock}) {
        press(key);
        steps(1);
        EXPECT_TRUE(game.paused) << key;
        release(key);
    }
    steps(1);
    EXPECT_TRUE(game.paused);  // no key: stays paused

    press(kKeyA);
    steps(1);
    EXPECT_FALSE(game.paused);
    EXPECT_TRUE(game.messagePanel->dead);
    EXPECT_FALSE(game.finished);
    release(kKeyA);
    steps(1);
    EXPECT_EQ(game.messageTimer, 0);
    EXPECT_FALSE(game.rootsContain(game.messagePanel.get()));
}

TEST_F(GameStepTest, EscapeTwiceAbandonsTheGameWithoutAdvancingTheStage) {
    startLevel("time:100\n");
    press(kEscape);
    steps(1);
    // Releasing the key lets the second press count as a new one; no step is needed in between.
    release(kEscape);
    press(kEscape);
    steps(1);
    EXPECT_FALSE(game.paused);
    EXPECT_TRUE(game.finished);
    EXPECT_EQ(profile.nextStateId, 2);
    // Game over also leads to state 2; gameAbandoned tells the two apart, as game over leaves it
    // 0.
    EXPECT_EQ(profile.gameAbandoned, 1);
    EXPECT_EQ(profile.stage, 0);
}

TEST_F(GameStepTest, EscapeDuringTheStageClearIsUsedUpAndIgnored) {
    startLevel("endstage\n");
    steps(1);
    press(kEscape);
    steps(1);
    EXPECT_FALSE(game.paused);
    // The counter at repeatDelay shows that the press was taken although no prompt opened.
    EXPECT_EQ(keyboard->counters[kEscape], keyboard->repeatDelay);
}

TEST_F(GameStepTest, F6AndF7StepTheGammaAndF6WinsWhenBothArePressed) {
    FakeDisplay display;
    startLevel("time:100\n");
    ASSERT_TRUE(setGamma(1.0f));
    press(kF6);
    steps(1);
    // One press changes the gamma by 1/16, which a float holds exactly, so up and down lead back
    // to 1.0.
    EXPECT_FLOAT_EQ(getGamma(), 1.0625f);
    release(kF6);
    press(kF7);
    steps(1);
    EXPECT_FLOAT_EQ(getGamma(), 1.0f);
    press(kF6);  // F7 still held, but its hit is used up; F6 comes first anyway
    // Clears F7's counter so that it competes with F6. If both were applied, the gamma would end
    // at 1.0 again.
    keyboard->counters[kF7] = 0;
    steps(1);
    EXPECT_FLOAT_EQ(getGamma(), 1.0625f);
    release(kF6);
    release(kF7);
    // The gamma lives outside the fixture, so it is put back for later tests.
    setGamma(1.0f);
}

TEST_F(GameStepTest, ClockCountsDownIntoTheHud) {
    startLevel("time:2401\n");
    steps(1);
    EXPECT_EQ(game.stageTime, 2400);
    EXPECT_EQ(game.hud->time, 2400);
    steps(1);
    // The clock has moved on by now, but the label still shows the 2400 handed to the HUD in the
    // step before.
    EXPECT_EQ(game.hud->clockLabel.text, "2:00:00");  // shown by the next HUD run
}

TEST_F(GameStepTest, GroundLiftMovesOneShareAStep) {
    startLevel("moveground:3:3\n");
    const float y = game.ground->position.y;
    steps(1);
    EXPECT_FLOAT_EQ(game.ground->position.y, y + 1.0f);
    // Three shares of 1 complete the lift; the remaining steps must add nothing.
    steps(5);
    EXPECT_FLOAT_EQ(game.ground->position.y, y + 3.0f);
}

TEST_F(GameStepTest, ScrollRampReachesItsSpeedInItsSteps) {
    startLevel("changescrollspeed:0:1\nchangescrollspeed:4:3\n");
    steps(1);
    // Both script lines run in step 1: the speed jumps to 1, then the ramp takes its first share
    // of (3 - 1) / 4 = 0.5.
    EXPECT_FLOAT_EQ(game.scrollSpeed, 1.5f);
    steps(3);
    EXPECT_FLOAT_EQ(game.scrollSpeed, 3.0f);
    // Steps after the ramp's end must not overshoot.
    steps(2);
    EXPECT_FLOAT_EQ(game.scrollSpeed, 3.0f);
}

}  // namespace
