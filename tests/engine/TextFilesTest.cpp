/*
 * Checks the two line-based text parsers, mostly on strings in memory. ConfigFile turns lines into
 * key and value pairs, and TokenFile turns them into rows of fields; both skip lines that start
 * with a hash sign.
 */
#include <gtest/gtest.h>

#include <sstream>

#include "engine/ConfigFile.h"
#include "engine/TokenFile.h"
#include "support/TempDir.h"

namespace {

ConfigFile parseConfig(const std::string& text) {
    ConfigFile cf;
    std::istringstream in(text);
    cf.parse(in);
    return cf;
}

}  // namespace

// Keys and values lose their blanks and capitals, a second equals sign ends the value, and a
// repeated key keeps its last value. An absent key reads as an empty string, so only has() tells
// it from "k=".
TEST(ConfigFile, LineRules) {
    struct Case {
        const char* text;
        const char* key;
        bool present;
        const char* value;
    } cases[] = {
        {"Res = 2\n", "res", true, "2"},
        {"res=2", "res", true, "2"},  // last line without a line feed
        {"name = Big Boss\n", "name", true, "bigboss"},
        {"a=b=c\n", "a", true, "b"},
        {"=x\n", "", true, "x"},
        {"novalue\n", "novalue", false, ""},
        {"#res=3\n", "#res", false, ""},
        {" #res=3\n", "#res", true, "3"},  // not in the first column: not a comment
        {"\tKey\t=\tVal ue\n", "key", true, "value"},
        {"k=1\nk=2\n", "k", true, "2"},
        {"k=\n", "k", true, ""},
    };
    for (const Case& c : cases) {
        ConfigFile cf = parseConfig(c.text);
        EXPECT_EQ(cf.has(c.key), c.present) << c.text;
        EXPECT_EQ(cf.get(c.key), c.value) << c.text;
    }
}

// Conversion stops at the first character that does not fit: 7x gives 7 and abc gives 0. A missing
// key also gives 0.
TEST(ConfigFile, NumbersConvertLikeTheCLibrary) {
    ConfigFile cf = parseConfig("a=12\nb=1.0625\nc=abc\nd=7x\n");
    EXPECT_EQ(cf.getInt("a"), 12);
    EXPECT_FLOAT_EQ(cf.getFloat("b"), 1.0625f);
    EXPECT_EQ(cf.getInt("c"), 0);
    EXPECT_EQ(cf.getInt("d"), 7);
    EXPECT_EQ(cf.getInt("missing"), 0);
}

TEST(ConfigFile, DiskFileWithCarriageReturnsReadsLikeOneWithout) {
    TempDir dir;
    TempDir::writeFile("crlf.cfg", "TLCK\t= 123\r\nlanch = 2\r\n");
    ConfigFile cf;
    ASSERT_TRUE(cf.load("crlf.cfg"));
    EXPECT_EQ(cf.get("tlck"), "123");
    EXPECT_EQ(cf.get("lanch"), "2");
    ConfigFile none;
    EXPECT_FALSE(none.load("absent.cfg"));
    EXPECT_TRUE(none.entries.empty());
}

TEST(TokenFile, RowsSplitAtEveryColon) {
    TokenFile tf;
    std::istringstream in("a : b:c\nsingle\n# comment\n\n::\n");
    tf.parse(in);
    // Blank and comment lines make no row, but two bare colons make three empty fields.
    std::vector<std::vector<std::string>> expected = {{"a", "b", "c"}, {"single"}, {"", "", ""}};
    EXPECT_EQ(tf.rows, expected);
}
