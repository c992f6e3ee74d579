/*
 * Reads small byte arrays through ByteReader to pin down its decoding and its bounds. Reads
 * advance one shared position, and an over-read or a seek past the end puts the reader into a
 * failed state that later calls do not clear. Asking has() first leaves that state alone.
 */
#include <gtest/gtest.h>

#include "engine/ByteReader.h"

TEST(ByteReader, ReadsLittleEndianValues) {
    const unsigned char bytes[] = {0x01, 0x34, 0x12, 0xfe, 0xff, 0x78, 0x56, 0x34, 0x12,
                                   0xff, 0xff, 0xff, 0xff, 0x00, 0x00, 0x80, 0x3f};
    ByteReader r(bytes, sizeof bytes);
    EXPECT_EQ(r.readU8(), 0x01);
    EXPECT_EQ(r.readU16(), 0x1234);
    EXPECT_EQ(r.readI16(), -2);
    EXPECT_EQ(r.readU32(), 0x12345678u);
    EXPECT_EQ(r.readI32(), -1);
    EXPECT_EQ(r.readF32(), 1.0f);
    EXPECT_TRUE(r.ok());
    EXPECT_EQ(r.remaining(), 0u);
}

TEST(ByteReader, AnOverReadFailsForGoodAndReadsNothing) {
    const unsigned char bytes[] = {1, 2, 3};
    ByteReader r(bytes, sizeof bytes);
    EXPECT_EQ(r.readU16(), 0x0201);
    EXPECT_EQ(r.readU32(), 0u);  // only one byte left
    EXPECT_FALSE(r.ok());
    // The failed four-byte read consumed nothing, so the position stays behind the first two
    // bytes.
    EXPECT_EQ(r.position(), 2u);
    EXPECT_EQ(r.readU8(), 0);  // sticky, even though a byte remains
    unsigned char out[2] = {9, 9};
    EXPECT_FALSE(r.readBytes(out, 1));
    EXPECT_EQ(out[0], 9);
}

TEST(ByteReader, BoundsOfSkipSeekAndHas) {
    const unsigned char bytes[8] = {};
    struct Case {
        size_t skipFirst, then;
        // Landing exactly on the end is allowed, as 8 + 0 shows, while in 9 + 0 the harmless
        // second skip does not undo the failure.
        bool ok;
    } cases[] = {{0, 8, true}, {4, 4, true}, {4, 5, false}, {8, 0, true}, {9, 0, false}, {size_t(-1), 0, false}};
    for (const Case& c : cases) {
        ByteReader r(bytes, sizeof bytes);
        r.skip(c.skipFirst);
        r.skip(c.then);
        EXPECT_EQ(r.ok(), c.ok) << c.skipFirst << "+" << c.then;
    }
    ByteReader r(bytes, sizeof bytes);
    EXPECT_TRUE(r.has(8));
    EXPECT_FALSE(r.has(9));
    EXPECT_TRUE(r.ok());  // has() never fails the reader
    EXPECT_TRUE(r.seek(8));
    EXPECT_FALSE(r.seek(9));
    EXPECT_FALSE(r.ok());
}
