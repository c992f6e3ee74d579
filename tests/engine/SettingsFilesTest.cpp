/*
 * Checks the text forms of the video settings and of the unlock markers, in both directions. The
 * video settings are globals shared by the tests, so each test sets them before reading or writing
 * and puts them back at its end. Reading follows two separate rules: a missing key leaves the
 * current value alone, while a value outside the accepted range is replaced by the default and
 * noted in the log.
 */
#include <gtest/gtest.h>

#include "engine/Log.h"
#include "engine/Profile.h"
#include "engine/SettingsFiles.h"
#include "platform/DisplaySettings.h"
#include "support/TempDir.h"

namespace {

// Sets the baseline that the expected values of missing keys refer to. Tests also call it last, so
// their settings do not leak into later ones.
void resetVideo() {
    resolutionIndex = 0;
    colorDepth = 32;
    textureQuality = 1;
    shadowQuality = 0;
    vsyncEnabled = 1;
    setGamma(1.0f);
}

}  // namespace

TEST(SettingsFiles, WrittenFormIsExact) {
    TempDir dir;
    resetVideo();
    resolutionIndex = 2;
    colorDepth = 16;
    textureQuality = 3;
    shadowQuality = 1;
    vsyncEnabled = 0;
    // The text is compared byte for byte, including the blank before each equals sign. A gamma of
    // 1.0 is written as 1, without a decimal point.
    ASSERT_TRUE(SettingsFiles::writeConfig("KrailOskir.cfg"));
    EXPECT_EQ(TempDir::readFile("KrailOskir.cfg"),
              "res =2\nres_bpp =16\ntex_quality =3\nshadow_quality =1\ngamma =1\nvsync =0\n");
    resetVideo();
}

TEST(SettingsFiles, ReadsWhatItWritesAndKeepsMissingKeys) {
    TempDir dir;
    gLog.open("krail.log");
    struct Case {
        const char* text;
        bool result;
        uint32_t res, bpp;
        int tex, shadow;
        float gamma;
        int vsync;
    } cases[] = {
        {"res =3\nres_bpp =16\ntex_quality =0\nshadow_quality =2\ngamma =1.0625\nvsync =0\n", true, 3, 16, 0, 2,
         1.0625f, 0},
        {"  RES\t= 4\r\nVSYNC = 7\r\n", true, 4, 32, 1, 0, 1.0f, 1},  // capitals, blanks, CRLF
        {"gamma = 0\n", true, 0, 32, 1, 0, 1.0f, 1},                   // refused gamma keeps 1.0
        {"gamma = -2\nres=1\n", true, 1, 32, 1, 0, 1.0f, 1},
        {"# only a comment\nno pairs here\n", false, 0, 32, 1, 0, 1.0f, 1},
        {"", false, 0, 32, 1, 0, 1.0f, 1},
    };
    // A key absent from the text must show the baseline, as in the second case, where bpp stays
    // 32. That case also turns vsync 7 into 1.
    for (const Case& c : cases) {
        // Needed for each case, since reading leaves missing keys alone and the values of the
        // previous case would show through.
        resetVideo();
        TempDir::writeFile("KrailOskir.cfg", c.text);
        EXPECT_EQ(SettingsFiles::readConfig("KrailOskir.cfg"), c.result) << c.text;
        EXPECT_EQ(resolutionIndex, c.res) << c.text;
        EXPECT_EQ(colorDepth, c.bpp) << c.text;
        EXPECT_EQ(textureQuality, c.tex) << c.text;
        EXPECT_EQ(shadowQuality, c.shadow) << c.text;
        // Exact comparison works here because 1.0625 is 17/16, which a float holds without
        // rounding.
        EXPECT_EQ(getGamma(), c.gamma) << c.text;
        EXPECT_EQ(vsyncEnabled, c.vsync) << c.text;
    }
    resetVideo();
    EXPECT_FALSE(SettingsFiles::readConfig("absent.cfg"));
    // Seven reads make seven lines. Four found at least one pair and count as done, even with a
    // refused gamma; the comment-only text, the empty text and the absent file failed. The log is
    // read while still open, so its lines must already be on disk.
    EXPECT_EQ(TempDir::readFile("krail.log"),
              "Parsing config file...done\nParsing config file...done\nParsing config file...done\n"
              "Parsing config file...done\nParsing config file...failed\nParsing config file...failed\n"
              "Parsing config file...failed\n");
    gLog.close();
}

// A refused value goes to the default, not back to what was set before: res =5 ends as 0 although
// 3 was in place, while the unmentioned bpp stays 16. Refusing a value does not make the read
// fail.
TEST(SettingsFiles, ValuesTheGameNeverWritesFallBackToDefaults) {
    TempDir dir;
    struct Case {
        const char* text;
        uint32_t res, bpp;
        int tex, shadow;
        const char* notes;  // log lines after "done"
    } cases[] = {
        {"res =4\nres_bpp =16\ntex_quality =3\nshadow_quality =3\n", 4, 16, 3, 3, ""},
        {"res =0\nres_bpp =32\ntex_quality =0\nshadow_quality =0\n", 0, 32, 0, 0, ""},
        {"res_bpp =7\n", 3, 32, 2, 2, "Reading res_bpp =7...failed (use default)\n"},
        {"res_bpp =24\nres =1\n", 1, 32, 2, 2, "Reading res_bpp =24...failed (use default)\n"},
        {"res =5\n", 0, 16, 2, 2, "Reading res =5...failed (use default)\n"},
        {"res =-1\n", 0, 16, 2, 2, "Reading res =-1...failed (use default)\n"},
        {"res =99999999999\n", 0, 16, 2, 2, "Reading res =99999999999...failed (use default)\n"},
        {"tex_quality =4\nshadow_quality =-1\n", 3, 16, 1, 0,
         "Reading tex_quality =4...failed (use default)\nReading shadow_quality =-1...failed (use default)\n"},
        {"shadow_quality =4\n", 3, 16, 2, 0, "Reading shadow_quality =4...failed (use default)\n"},
        {"RES_BPP = x\n", 3, 32, 2, 2, "Reading res_bpp =x...failed (use default)\n"},
    };
    for (const Case& c : cases) {
        // Values other than the defaults before the read show which keys fall back and which stay.
        resetVideo();
        resolutionIndex = 3;
        colorDepth = 16;
        textureQuality = 2;
        shadowQuality = 2;
        // Reopened for each case, and closed before it is read, because the comparison expects the
        // lines of this case alone.
        gLog.open("krail.log");
        TempDir::writeFile("KrailOskir.cfg", c.text);
        EXPECT_TRUE(SettingsFiles::readConfig("KrailOskir.cfg")) << c.text;
        gLog.close();
        EXPECT_EQ(resolutionIndex, c.res) << c.text;
        EXPECT_EQ(colorDepth, c.bpp) << c.text;
        EXPECT_EQ(textureQuality, c.tex) << c.text;
        EXPECT_EQ(shadowQuality, c.shadow) << c.text;
        // Notes show the key and value as parsed, so "RES_BPP = x" is logged as "res_bpp =x".
        EXPECT_EQ(TempDir::readFile("krail.log"), std::string("Parsing config file...done\n") + c.notes) << c.text;
    }
    // What is written back at exit starts the next run.
    EXPECT_NE(SettingsFiles::configText().find("res_bpp =32\n"), std::string::npos);
    resetVideo();
}

// A mode is unlocked only by its exact number. Near misses such as 732, or 4680 with the right
// digits in front, leave it locked, and a count that is not a number reads as 0.
TEST(SettingsFiles, UnlockMarkers) {
    TempDir dir;
    struct Case {
        const char* text;
        bool turbo, swarm;
        int count;
    } cases[] = {
        {"TLCK\t= 731\nSWRM\t= 468\nLANCH\t= 2\n", true, true, 2},
        {"tlck=731\r\nlanch = 3\r\n", true, false, 3},
        {"TLCK\t= 732\nSWRM\t= 467\nLANCH\t= 1\n", false, false, 1},  // one digit off
        {"SWRM\t= 4680\n", false, false, 0},
        {"LANCH\t= x\n", false, false, 0},
    };
    for (const Case& c : cases) {
        TempDir::writeFile("info.lck", c.text);
        Profile p;
        SettingsFiles::readUnlocks("info.lck", p);
        EXPECT_EQ(bool(p.turboUnlocked), c.turbo) << c.text;
        EXPECT_EQ(bool(p.swarmUnlocked), c.swarm) << c.text;
        EXPECT_EQ(p.shopHelpCount, c.count) << c.text;
    }
    Profile missing;
    // A leftover count shows that an absent file clears the profile's value and does not merely
    // leave it alone.
    missing.shopHelpCount = 9;
    SettingsFiles::readUnlocks("absent.lck", missing);
    EXPECT_EQ(missing.shopHelpCount, 0);

    Profile p;
    // A locked mode gets no line at all, while the count is written even when it is zero.
    EXPECT_EQ(SettingsFiles::unlockText(p), "LANCH\t= 0\n");
    p.turboUnlocked = p.swarmUnlocked = 1;
    p.shopHelpCount = 2;
    ASSERT_TRUE(SettingsFiles::writeUnlocks("info.lck", p));
    EXPECT_EQ(TempDir::readFile("info.lck"), "TLCK\t= 731\nSWRM\t= 468\nLANCH\t= 2\n");
    Profile back;
    SettingsFiles::readUnlocks("info.lck", back);
    EXPECT_TRUE(back.turboUnlocked && back.swarmUnlocked);
    EXPECT_EQ(back.shopHelpCount, 2);
}
