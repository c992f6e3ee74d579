// What the player must be able to tell apart on screen, read from the built archive's pictures:
// white shots and HUD texts over the stage skies, and the title above the menu window.
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <map>
#include <sstream>
#include <string>

#include "krailgen/Archive.h"
#include "krailgen/Content.h"

namespace {

const std::map<std::string, gen::Bytes>& builtArchive() {
  static std::map<std::string, gen::Bytes> members = [] {
    std::ifstream in("data/krail.dat", std::ios::binary);
    std::ostringstream ss;
    ss << in.rdbuf();
    const std::string s = ss.str();
    return gen::readTar(gen::Bytes(s.begin(), s.end()));
  }();
  return members;
}

// An uncompressed true-colour TGA, rows from the bottom up as the generator writes them.
struct Picture {
  int width = 0, height = 0, channels = 0;
  const unsigned char* pixels = nullptr;
  const unsigned char* at(int x, int y) const { return pixels + (static_cast<size_t>(y) * width + x) * channels; }
};

Picture pictureOf(const gen::Bytes& tga) {
  Picture p;
  if (tga.size() < 18 || tga[2] != 2 || (tga[16] != 24 && tga[16] != 32) || (tga[17] & 0x20)) return p;
  p.width = tga[12] | tga[13] << 8;
  p.height = tga[14] | tga[15] << 8;
  p.channels = tga[16] / 8;
  if (tga.size() < 18u + tga[0] + static_cast<size_t>(p.width) * p.height * p.channels) return Picture{};
  p.pixels = tga.data() + 18 + tga[0];
  return p;
}

// Relative luminance of an 8-bit sRGB pixel stored as BGR.
double luminance(const unsigned char* bgr) {
  auto linear = [](unsigned char c) {
    const double s = c / 255.0;
    return s <= 0.04045 ? s / 12.92 : std::pow((s + 0.055) / 1.055, 2.4);
  };
  return 0.2126 * linear(bgr[2]) + 0.7152 * linear(bgr[1]) + 0.0722 * linear(bgr[0]);
}

// White (luminance 1) stands out at 3:1 or better from anything this dark or darker.
const double kDarkEnoughForWhite = 1.05 / 3.0 - 0.05;

// The HUD's lines of text sit on the top and bottom tenth of the screen, over the stage's sky
// picture (which fills the screen behind the ground); a stage without ground shows the whole picture,
// and the white shots cross all of it.
TEST(ContentLooks, WhiteStandsOutFromEveryStageSkyWhereItIsDrawn) {
  const auto& members = builtArchive();
  ASSERT_FALSE(members.empty()) << "data/krail.dat missing from the run folder";
  int skies = 0;
  for (const auto& level : gen::stageTable()) {
    const gen::Bytes& lvlBytes = members.at(level);
    const gen::KeyFile lvl = gen::parseKeyFile(std::string(lvlBytes.begin(), lvlBytes.end()), level);
    if (!lvl.has("back")) continue;
    ++skies;
    const Picture sky = pictureOf(members.at(gen::lower(lvl.get("back"))));
    ASSERT_NE(sky.pixels, nullptr) << lvl.get("back");
    const bool whole = !lvl.has("ground");
    const int band = sky.height / 10;
    double brightest = 0;
    int brightestRow = 0;
    for (int y = 0; y < sky.height; ++y) {
      if (!whole && y >= band && y < sky.height - band) continue;
      for (int x = 0; x < sky.width; ++x) {
        const double l = luminance(sky.at(x, y));
        if (l > brightest) {
          brightest = l;
          brightestRow = y;
        }
      }
    }
    EXPECT_LE(brightest, kDarkEnoughForWhite)
        << level << ": " << lvl.get("back") << " reaches luminance " << brightest << " in row " << brightestRow
        << (whole ? " (a stage without ground shows the whole sky)" : " (a HUD band)");
  }
  EXPECT_GE(skies, 4);
}

// The title picture covers y 22.5 to 30 of the 40 x 30 menu screen; the tallest menu windows reach
// y 23.5 and their frame another 0.25. The windows and the picture share a render bucket whose order
// is not fixed, so nothing of the picture may be drawn where a window's top edge can be.
TEST(ContentLooks, TheTitlePictureClearsTheMenuWindows) {
  const Picture title = pictureOf(builtArchive().at("titre.tga"));
  ASSERT_EQ(title.channels, 4);
  const float bottom = 22.5f, top = 30.0f, windowTop = 23.5f + 0.25f, margin = 0.25f;
  const int clearRows = static_cast<int>(std::ceil((windowTop + margin - bottom) / (top - bottom) * title.height));
  int lowestDrawn = title.height;
  for (int y = title.height - 1; y >= 0; --y)
    for (int x = 0; x < title.width; ++x)
      if (title.at(x, y)[3] > 0) lowestDrawn = y;
  EXPECT_GE(lowestDrawn, clearRows) << "the title's lowest drawn row reaches down to y "
                                    << bottom + (top - bottom) * lowestDrawn / title.height;
  EXPECT_LT(lowestDrawn, title.height / 2) << "the title picture is empty or drawn only in its top half";
}

}  // namespace
