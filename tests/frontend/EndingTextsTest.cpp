/*
 * Checks what entering the ending builds: the column of text labels, the bonuses added to the
 * ship's score, the tables of showcase and parade models, and the debris with its start positions
 * and speeds. Apart from the check of the model tables, a test sets what it needs in the profile
 * and the ship, calls enter and reads the ending's fields; no frames are run. Entering changes the
 * score, so the test that runs several cases sets its input again for each one and calls leave in
 * between.
 */
#include <cctype>
#include <cmath>
#include <string>
#include <vector>

#include "tests/frontend/EndingFixture.h"
#include "world/Ground.h"

namespace {

using EndingTexts = EndingFixture;

std::vector<std::string> lines(const EndingState& ending) {
    std::vector<std::string> out;
    for (const TextLabel& label : ending.texts)
        out.push_back(label.text);
    return out;
}

TEST_F(EndingTexts, BonusesFinalScoreAndUnlockLineFollowTheFinishedGame) {
    const std::string harder = "FINISH THE GAME IN A HARDER DIFFICULTY LEVEL TO UNLOCK SWARM MODE";
    const std::string swarmOn = "SWARM MODE ENABLED!";
    const std::string turboOn = "TURBO MODE ENABLED!";
    const std::string inSwarm = "FINISH THE GAME IN SWARM MODE TO UNLOCK TURBO MODE";
    const std::string best1 = "CONGRATULATIONS! YOU HAVE BEATEN THE GAME IN EVERY DIFFICULTY SETTINGS.";
    const std::string best2 = "YOU ARE THE BEST KRAIL OSKIR PILOT EVER!";
    struct Case {
        const char* what;
        int difficulty, lives;
        bool swarm, turbo, swarmUnlocked, turboUnlocked, loaded;
        const char *completed, *remaining, *noLoading;
        // The rise is the sum of the three bonuses: for NORMAL with 3 lives, 2,000,000 + 3 *
        // 200,000 + 3,000,000 = 5,600,000. A life is worth 100,000 on EASY and 500,000 in TURBO
        // mode.
        int rise;
        // An empty string here still stands for one line, so the case with nothing left to unlock
        // expects a blank label rather than a missing one.
        std::vector<std::string> unlock;
    } cases[] = {
        {"EASY, first finish", 0, 5, 0, 0, 0, 0, 0, " 1,000,000", "   500,000", " 1,000,000", 2500000, {harder}},
        {"NORMAL, 3 lives", 1, 3, 0, 0, 0, 0, 0, " 2,000,000", "   600,000", " 3,000,000", 5600000, {swarmOn}},
        {"HARD, first finish", 2, 0, 0, 0, 0, 0, 0, " 3,000,000", "         0", " 5,000,000", 8000000, {swarmOn}},
        {"EASY after SWARM was won", 0, 1, 0, 0, 1, 0, 0, " 1,000,000", "   100,000", " 1,000,000", 2100000,
         {inSwarm}},
        {"SWARM, TURBO still locked", 1, 2, 1, 0, 1, 0, 0, " 4,000,000", "   800,000", " 5,000,000", 9800000,
         {turboOn}},
        {"TURBO, everything won", 1, 1, 0, 1, 1, 1, 0, " 5,000,000", "   500,000", " 7,000,000", 12500000,
         {best1, best2}},
        {"NORMAL, everything won", 1, 1, 0, 0, 1, 1, 0, " 2,000,000", "   200,000", " 3,000,000", 5200000, {""}},
        {"a saved game was loaded", 2, 2, 0, 0, 0, 0, 1, " 3,000,000", "   600,000", "         0", 3600000,
         {swarmOn}},
    };
    for (const Case& c : cases) {
        profile.difficulty = c.difficulty;
        profile.swarmMode = c.swarm, profile.turboMode = c.turbo;
        profile.swarmUnlocked = c.swarmUnlocked, profile.turboUnlocked = c.turboUnlocked;
        profile.savedGameUsed = c.loaded;
        ship.lives = c.lives;
        // Entering adds the bonuses to this field, so the score has to be put back before the next
        // case.
        ship.score = 123456;
        ending->enter();
        const std::vector<std::string> text = lines(*ending);
        // There are 132 lines besides the unlock lines: one of those makes 133, the two closing
        // lines of the TURBO case make 134.
        ASSERT_EQ(text.size(), 132u + c.unlock.size()) << c.what;
        EXPECT_EQ(text[0], "WELL DONE COMMANDER!") << c.what;
        EXPECT_EQ(text[19], std::string("GAME COMPLETED BONUS  : ") + c.completed) << c.what;
        EXPECT_EQ(text[20], std::string("REMAINING LIVES BONUS : ") + c.remaining) << c.what;
        EXPECT_EQ(text[21], std::string("NO LOADING BONUS      : ") + c.noLoading) << c.what;
        EXPECT_EQ(ship.score, 123456 + c.rise) << c.what;
        EXPECT_EQ(text[23], "FINAL SCORE : " + formatNumber(123456 + c.rise)) << c.what;
        for (size_t i = 0; i < c.unlock.size(); ++i)
            EXPECT_EQ(text[26 + i], c.unlock[i]) << c.what;
        // The unlock lines start at 26 and 35 blank lines follow them, so the heading is at 26 + 1
        // + 35 = 62, or at 63 with two unlock lines.
        EXPECT_EQ(text[26 + c.unlock.size() + 35], "KRAIL OSKIR CREDITS") << c.what;
        EXPECT_EQ(text.back(), "") << c.what;
        // The ending reads the unlock flags; granting them is the state switch's business.
        EXPECT_EQ(profile.swarmUnlocked, c.swarmUnlocked) << c.what;
        EXPECT_EQ(profile.turboUnlocked, c.turboUnlocked) << c.what;
        ending->leave();
    }
}

// In TURBO mode a life brings 500,000, so 5000 lives would give 2,500,000,000, more than a 32-bit
// int can hold. Both the bonus and the final score have to stop at 2,147,483,647 instead of
// wrapping to a negative number.
TEST_F(EndingTexts, AHugeLivesBonusIsShownWholeAndTheScoreStopsAtTheTop) {
    profile.difficulty = 1;
    profile.turboMode = 1;
    ship.lives = 5000;  // bought one by one in the shops
    ship.score = 2000000000;
    ending->enter();
    EXPECT_EQ(ship.score, 2147483647);
    // Past a thousand million the number shows four digits before its first comma.
    EXPECT_EQ(ending->texts[20].text, "REMAINING LIVES BONUS : 2147,483,647");
    EXPECT_EQ(ending->texts[23].text, "FINAL SCORE : 2147,483,647");
}

TEST_F(EndingTexts, CreditsSectionsHoldTheirEntriesAndSpacing) {
    ending->enter();
    const std::vector<std::string> text = lines(*ending);
    ASSERT_EQ(text.size(), 133u);
    for (int i = 27; i < 62; ++i)
        EXPECT_EQ(text[i], "") << i;
    ASSERT_EQ(text[62], "KRAIL OSKIR CREDITS");
    struct Section {
        const char* heading;
        size_t entries;
        int emptyAfter;
    } sections[] = {
        {"- PROGRAMMERS -", 4, 3},  {"- MUSIC AND SOUND DESIGN -", 2, 3}, {"- LEAD DESIGNER -", 1, 3},
        {"- 3D ARTIST -", 1, 3},    {"- 2D ARTISTS -", 3, 2},             {"- LEVEL DESIGN -", 2, 3},
        {"- BETA TESTERS -", 3, 3}, {"- THANKS TO -", 15, 1},
    };
    std::vector<std::vector<std::string>> entries;
    // The title at 62 is followed by two blank lines, so the first section heading is at 65. A
    // section takes its heading, a blank, its entries and its gap: the programmers use 2 + 4 + 3 =
    // 9 lines, which puts the next heading at 74.
    size_t at = 65;
    EXPECT_EQ(text[63], "");
    EXPECT_EQ(text[64], "");
    for (const Section& s : sections) {
        ASSERT_LT(at + 1 + s.entries + s.emptyAfter, text.size() + 1) << s.heading;
        EXPECT_EQ(text[at], s.heading);
        EXPECT_EQ(text[at + 1], "") << s.heading;
        std::vector<std::string> names(text.begin() + at + 2, text.begin() + at + 2 + s.entries);
        for (const std::string& name : names) {
            EXPECT_FALSE(name.empty()) << s.heading;
            for (char ch : name)
                EXPECT_FALSE(std::islower(static_cast<unsigned char>(ch))) << name;
        }
        at += 2 + s.entries;
        for (int i = 0; i < s.emptyAfter; ++i, ++at)
            EXPECT_EQ(text[at], "") << s.heading << " gap " << i;
        entries.push_back(names);
    }
    // The eight sections take 68 lines and 65 + 68 = 133, so no label is left over after the last
    // gap.
    EXPECT_EQ(at, text.size());
    // The people who wore two hats appear under both.
    EXPECT_EQ(entries[4][0], entries[3][0]);
    EXPECT_EQ(entries[4][1], entries[0][3]);
    // The level designers are the first two programmers in reverse order, compared by position so
    // that the names themselves can change.
    EXPECT_EQ(entries[5], (std::vector<std::string>{entries[0][1], entries[0][0]}));
}

TEST_F(EndingTexts, LabelsHangInOneColumnUnderTheFirst) {
    ending->enter();
    std::vector<TextLabel>& texts = ending->texts;
    TextLabel& head = texts.front();
    head.position.set(20.0f, 5.0f, 0.0f);
    // The head is the sole label moved and updated here; the others must follow through the node
    // hierarchy, one unit lower per line. Scrolling can therefore move one label and carry the
    // whole column.
    head.updateWorld();
    for (size_t n = 0; n < texts.size(); ++n) {
        EXPECT_FLOAT_EQ(texts[n].worldPosition.y, 5.0f - float(n)) << n;
        EXPECT_FLOAT_EQ(texts[n].worldPosition.x, 20.0f) << n;
    }
    head.position.y += 1.0f;
    head.updateWorld();
    EXPECT_FLOAT_EQ(texts.back().worldPosition.y, 6.0f - float(texts.size() - 1));
    EXPECT_EQ(head.parent, nullptr);
}

TEST_F(EndingTexts, EnteringAgainRebuildsTheSameListAndANewGround) {
    ending->enter();
    const size_t count = ending->texts.size();
    ASSERT_NE(ending->ground, nullptr);
    const std::vector<ParadeRecord>* records = &ending->paradeRecords;
    const ParadeRecord* firstRecord = &ending->paradeRecords[0];
    ending->leave();
    EXPECT_EQ(ending->ground, nullptr);
    EXPECT_TRUE(ending->roots.empty());
    ending->enter();
    EXPECT_EQ(ending->texts.size(), count);
    EXPECT_NE(ending->ground, nullptr);
    EXPECT_EQ(&ending->paradeRecords[0], firstRecord) << "the tables are built once";
    EXPECT_EQ(records->size(), 27u);
    EXPECT_EQ(ending->showcaseModels.size(), 6u);
}

TEST_F(EndingTexts, ModelTablesListTheShowcaseAndTheNineParadeGroups) {
    const char* showcase[6] = {"bomber.lml", "boss_ville.lml", "dagger.lml", "freg.lml", "bluebaleine.lml", "crapor.lml"};
    for (int i = 0; i < 6; ++i) {
        EXPECT_EQ(ending->showcaseModels[i].model, showcase[i]);
        EXPECT_EQ(ending->showcaseModels[i].depth, i == 5 ? -60.0f : -50.0f);
    }
    const char* groups[9][2] = {{"boss_ville.lml", "ybody.lml"}, {"dagger.lml", "dwing.lml"},
                                {"bluebaleine.lml", "millent.lml"}, {"dagger.lml", "dwing.lml"},
                                {"bomber.lml", "littlebomber.lml"}, {"coquor.lml", "trenor.lml"},
                                {"freg.lml", "8wing.lml"}, {"big_turtle.lml", "turtle.lml"},
                                {"boss_desert.lml", "valkyrie.lml"}};
    ASSERT_EQ(ending->paradeRecords.size(), 27u);
    for (int g = 0; g < 9; ++g) {
        // A group is three records in a row, a leader and two escorts of the same model, so group
        // g starts at 3 * g and the nine groups fill records 0 to 26.
        const ParadeRecord* r = &ending->paradeRecords[g * 3];
        EXPECT_EQ(r[0].model, groups[g][0]);
        EXPECT_EQ(r[1].model, groups[g][1]);
        EXPECT_EQ(r[2].model, groups[g][1]);
        const Vector3 starts[3] = {Vector3(-7.0f, -10.0f, -800.0f), Vector3(-12.0f, 0.0f, -800.0f),
                                   Vector3(-7.0f, 10.0f, -800.0f)};
        const float spins[3] = {0.0f, 0.1f, -0.1f};
        // The wait sits on the last of the three, so a group appears together and the next one
        // follows 120 steps later.
        const int delays[3] = {0, 0, 120};
        for (int k = 0; k < 3; ++k) {
            EXPECT_TRUE(r[k].start.approxEquals(starts[k])) << g << "." << k;
            EXPECT_EQ(r[k].spin, spins[k]) << g << "." << k;
            EXPECT_EQ(r[k].delay, delays[k]) << g << "." << k;
        }
        for (int k = 0; k < 3; ++k)
            EXPECT_EQ(r[k].speed, 5.0f);
    }
}

TEST_F(EndingTexts, DebrisStartAlongTheirFlightAndFarBehindThePlanet) {
    ending->enter();
    int tiltedUp = 0, tiltedDown = 0;
    std::vector<Vector3> first;
    for (int i = 0; i < EndingState::kDebrisCount; ++i) {
        const Vector3 v = ending->debrisVelocity[i];
        const float speed = std::sqrt(v.lengthSquared());
        ASSERT_LE(speed, 10.0f + 1e-4f) << i;
        if (speed < 1e-3f)
            continue;  // no direction to check against
        const Vector3 dir = v * (1.0f / speed);
        const Vector3 p = ending->debris[i].position;
        // The start is the direction times a distance, pushed back in z by a depth.
        const float distance = std::sqrt(p.x * p.x + p.y * p.y) / std::sqrt(dir.x * dir.x + dir.y * dir.y);
        // The shift by depth touches z alone, so the ratio of the lengths in the x-y plane gives
        // back the distance, and the depth follows from z. The divisor above cannot vanish as long
        // as a direction tilts by at least 0.1 radians, which is checked below.
        const float depth = dir.z * distance - p.z;
        EXPECT_GE(distance, 10.0f - 1e-2f) << i;
        EXPECT_LE(distance, 60.0f + 1e-2f) << i;
        EXPECT_GE(depth, 500.0f - 1e-1f) << i;
        EXPECT_LE(depth, 800.0f + 1e-1f) << i;
        EXPECT_GE(std::fabs(dir.y), std::sin(0.1f) - 1e-4f) << i;
        EXPECT_LE(std::fabs(dir.y), std::sin(0.4f) + 1e-4f) << i;
        (dir.y > 0 ? tiltedUp : tiltedDown) += 1;
        EXPECT_GE(ending->debrisSpinA[i], -0.05f) << i;
        EXPECT_GE(ending->debrisSpinB[i], -0.05f) << i;
        first.push_back(p);
    }
    EXPECT_GT(tiltedUp, 100);
    EXPECT_GT(tiltedDown, 100);
    int meshKinds[3] = {};
    for (const MeshNode& piece : ending->debris)
        for (int k = 0; k < 3; ++k)
            if (piece.mesh == meshes.getMesh("ast_l_0" + std::to_string(k + 1) + ".lml"))
                ++meshKinds[k];
    // Adding up to the full count shows that no piece has a missing mesh or one outside the three.
    EXPECT_EQ(meshKinds[0] + meshKinds[1] + meshKinds[2], EndingState::kDebrisCount);
    for (int k = 0; k < 3; ++k)
        EXPECT_GT(meshKinds[k], 50);
    // The generator is never reseeded: a second ending scatters them anew.
    ending->leave();
    ending->enter();
    EXPECT_FALSE(ending->debris[0].position.approxEquals(first[0]));
}

}  // namespace
