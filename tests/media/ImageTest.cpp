/*
 * Builds TGA files in memory with tga(), decodes them with Image or GrayImage and compares pixel
 * bytes. It covers true colour, palettes, grey images, rejected files and conversion between
 * channel orders. Both readers report a bad file by throwing a std::string and must then hold no
 * pixels.
 */
#include <gtest/gtest.h>

#include <string>

#include "media/GrayImage.h"
#include "media/Image.h"
#include "MediaFixtures.h"

namespace {
// Returns the message thrown by load, or an empty string if the file was accepted, which the
// caller sees as a mismatch with the expected text.
std::string decodeError(const Bytes& file) {
    Image image;
    try {
        image.load(file.data(), file.size());
    } catch (const std::string& error) {
        EXPECT_EQ(nullptr, image.pixels);
        return error;
    }
    return "";
}
const std::string kUnsupported = "Image.unpackTGA : unsupported format";
}  // namespace

TEST(Tga, TrueColourKeepsTheFileBytes) {
    // No byte value repeats, so a swapped channel or a moved pixel shows up in the comparison.
    const Bytes bgr = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12};
    const Bytes bgra = {1, 2, 3, 4, 5, 6, 7, 8};
    struct Case {
        uint8_t depth;
        uint16_t w, h;
        Bytes body;
        Image::Format format;
        uint8_t idLength;
    } cases[] = {
        {24, 2, 2, bgr, Image::BGR, 0},
        {32, 2, 1, bgra, Image::BGRA, 0},
        {24, 4, 1, bgr, Image::BGR, 5},
    };
    for (const Case& c : cases) {
        // The row with an ID length of 5 gets five filler bytes before the pixels; they would show
        // up in the output if the reader did not skip them.
        Bytes file = tga(2, 0, c.depth, c.w, c.h, c.body, c.idLength);
        Image image;
        image.load(file.data(), file.size());
        EXPECT_EQ(c.format, image.format);
        EXPECT_EQ(c.w, image.width);
        EXPECT_EQ(c.h, image.height);
        ASSERT_EQ(c.body.size(), image.byteSize);
        EXPECT_EQ(c.body, Bytes(image.pixels, image.pixels + image.byteSize));
    }
}

TEST(Tga, ColourMappedReadsThreeBytesPerEntry) {
    // Three palette entries of 24 bits after a 2-byte ID, then four indices.
    Bytes body = {10, 20, 30, 40, 50, 60, 70, 80, 90, 2, 0, 1, 2};
    // The first nine body bytes are the palette, the last four the indices. Index 2 picks entry
    // 70, 80, 90, so 2, 0, 1, 2 expands to the twelve bytes expected below.
    Bytes file = tga(1, 1, 8, 2, 2, body, 2, 3, 24);
    Image image;
    image.load(file.data(), file.size());
    EXPECT_EQ(Image::BGR, image.format);
    const Bytes expected = {70, 80, 90, 10, 20, 30, 40, 50, 60, 70, 80, 90};
    EXPECT_EQ(expected, Bytes(image.pixels, image.pixels + image.byteSize));
}

TEST(Tga, RejectsWhatItCannotDecode) {
    const Bytes four = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12};
    // The 2 x 1 rows that use the twelve bytes have more than enough data, so their header is what
    // gets them refused. The 3 x 2 image needs 18 bytes and has 12; the huge one would need about
    // 17 billion, more than 32 bits can count.
    const Bytes cases[] = {
        tga(2, 0, 16, 2, 1, four),                    // 16-bit
        tga(10, 0, 24, 2, 1, four),                   // run-length encoded
        tga(2, 1, 24, 2, 1, four),                    // true colour with a map
        tga(3, 0, 8, 2, 1, four),                     // grey to the colour reader
        tga(2, 0, 24, 3, 2, four),                    // pixels cut short
        tga(2, 0, 32, 65535, 65535, four),            // a huge header on a tiny file
        tga(1, 1, 8, 2, 1, {1, 2, 3, 0, 1}, 0, 1, 24),  // index 1 past a one-entry palette
        Bytes{0, 0, 2, 0},                            // shorter than a header
    };
    for (const Bytes& file : cases) EXPECT_EQ(kUnsupported, decodeError(file));
}

TEST(Tga, GreyImages) {
    Bytes file = tga(3, 0, 8, 3, 2, {1, 2, 3, 4, 5, 6}, 1);
    GrayImage grey;
    grey.load(file.data(), file.size());
    EXPECT_EQ(3u, grey.width);
    EXPECT_EQ(2u, grey.height);
    // The extra parentheses keep the commas inside the braces from splitting the macro arguments.
    EXPECT_EQ((Bytes{1, 2, 3, 4, 5, 6}), Bytes(grey.pixels, grey.pixels + grey.byteSize));

    const Bytes colour = tga(2, 0, 24, 1, 1, {1, 2, 3});
    // A 3 x 3 grey image needs nine bytes and gets two.
    const Bytes shortGrey = tga(3, 0, 8, 3, 3, {1, 2});
    for (const Bytes& bad : {colour, shortGrey}) {
        GrayImage other;
        EXPECT_THROW(other.load(bad.data(), bad.size()), std::string);
        EXPECT_EQ(nullptr, other.pixels);
    }
}

TEST(Tga, ConvertBetweenLayouts) {
    // One black pixel, one (10, 20, 255) pixel, given in the source layout.
    struct Case {
        // A source alpha is carried over or dropped, as the 7 and 9 show. Where the source has
        // none, the black pixel gets alpha 0 and the other 255.
        Image::Format from, to;
        Bytes in, out;
    } cases[] = {
        {Image::RGB, Image::BGR, {0, 0, 0, 10, 20, 255}, {0, 0, 0, 255, 20, 10}},
        {Image::BGR, Image::RGB, {0, 0, 0, 255, 20, 10}, {0, 0, 0, 10, 20, 255}},
        {Image::RGBA, Image::BGRA, {0, 0, 0, 7, 10, 20, 255, 9}, {0, 0, 0, 7, 255, 20, 10, 9}},
        {Image::RGBA, Image::RGB, {0, 0, 0, 7, 10, 20, 255, 9}, {0, 0, 0, 10, 20, 255}},
        {Image::BGRA, Image::RGB, {0, 0, 0, 7, 255, 20, 10, 9}, {0, 0, 0, 10, 20, 255}},
        {Image::RGBA, Image::BGR, {0, 0, 0, 7, 10, 20, 255, 9}, {0, 0, 0, 255, 20, 10}},
        {Image::RGB, Image::RGBA, {0, 0, 0, 10, 20, 255}, {0, 0, 0, 0, 10, 20, 255, 255}},
        {Image::RGB, Image::BGRA, {0, 0, 0, 10, 20, 255}, {0, 0, 0, 0, 255, 20, 10, 255}},
        {Image::BGR, Image::RGBA, {0, 0, 0, 255, 20, 10}, {0, 0, 0, 0, 10, 20, 255, 255}},
        {Image::RGB, Image::RGB, {0, 0, 0, 10, 20, 255}, {0, 0, 0, 10, 20, 255}},
    };
    for (const Case& c : cases) {
        // The depth must match the bytes per pixel of the source layout, 4 with alpha and 3
        // without, or the two pixels would be cut at the wrong place.
        Bytes file = tga(2, 0, Image::hasAlpha(c.from) ? 32 : 24, 2, 1, c.in);
        Image image;
        image.load(file.data(), file.size());
        image.format = c.from;  // the file bytes stand for the source layout
        image.convert(c.to);
        EXPECT_EQ(c.to, image.format);
        EXPECT_EQ(c.out, Bytes(image.pixels, image.pixels + image.byteSize)) << c.from << " -> " << c.to;
    }
}
