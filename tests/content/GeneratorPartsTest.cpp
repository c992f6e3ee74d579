// The generator's building blocks against the game's conventions: archive names the game can
// find, glyphs that fit the font's half-cell advance, paths whose frames face their flight.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "krailgen/Archive.h"
#include "krailgen/Font.h"
#include "krailgen/Recipe.h"
#include "krailgen/Trajectory.h"
#include "engine/Matrix3.h"
#include "engine/Vector3.h"
#include "world/Trajectory.h"

namespace {

TEST(GeneratorArchive, RefusesNamesTheGameCannotFind) {
  const char* refused[] = {"Sounds/Boom.wav", "../outside.tga", "/abs.tga", "dir\\file.tga", "",
                           "a/very/long/name/that/does/not/fit/into/the/hundred/byte/name/field/of/a/tar/header/block/at/all/x.tga"};
  for (const char* name : refused) {
    gen::Archive a;
    EXPECT_THROW(a.add(name, {1}), gen::GenError) << name;
  }
  gen::Archive a;
  a.add("x.tga", {1}, "first.txt:1");
  try {
    a.add("x.tga", {2}, "second.txt:7");
    FAIL() << "a second member of one name was taken";
  } catch (const gen::GenError& e) {
    EXPECT_NE(std::string(e.what()).find("second.txt:7"), std::string::npos) << e.what();
  }
}

TEST(GeneratorArchive, TarRoundTripKeepsOrderAndBytes) {
  gen::Archive a;
  a.add("b/two.txt", {'2', '2'});
  a.add("a/one.txt", gen::Bytes(700, 'x'));
  gen::Bytes tar = a.toTar();
  EXPECT_EQ(tar.size() % 512, 0u);
  auto back = gen::readTar(tar);
  ASSERT_EQ(back.size(), 2u);
  EXPECT_EQ(back.begin()->first, "a/one.txt");  // sorted
  EXPECT_EQ(back.at("a/one.txt").size(), 700u);
  EXPECT_EQ(back.at("b/two.txt"), (gen::Bytes{'2', '2'}));
}

// The game advances half a glyph cell per character: ink outside the middle half would overlap
// the neighbours. Row 0 of the grid (codes 32..47) is the top band of the texture.
TEST(GeneratorFont, GlyphsFitTheirHalfCellAndStandInGridOrder) {
  const int cell = 32;
  gen::Image grid = gen::buildFontGrid(cell);
  ASSERT_EQ(grid.width(), cell * 16);
  ASSERT_EQ(grid.height(), cell * 8);
  auto inkOf = [&](int code, int& minx, int& maxx) {
    int i = code - 32, col = i % 16, rowFromTop = i / 16;
    int y0 = (7 - rowFromTop) * cell;  // image row 0 is the bottom of the texture
    int ink = 0;
    minx = cell, maxx = -1;
    for (int y = y0; y < y0 + cell; ++y)
      for (int x = 0; x < cell; ++x)
        if (grid.at(col * cell + x, y)[3] > 0.2f) { ++ink; minx = std::min(minx, x); maxx = std::max(maxx, x); }
    return ink;
  };
  int minx, maxx;
  EXPECT_EQ(inkOf(' ', minx, maxx), 0);
  for (int code = 33; code < 127; ++code) {
    ASSERT_GT(inkOf(code, minx, maxx), 0) << "no ink for code " << code;
    EXPECT_GE(minx, cell / 4 - 1) << static_cast<char>(code);
    EXPECT_LE(maxx, cell * 3 / 4) << static_cast<char>(code);
  }
  for (int code = 127; code < 160; ++code) EXPECT_EQ(inkOf(code, minx, maxx), 0) << code;
}

// Through the game's own reader and sampler: an enemy on a path flies nose first, with its up
// axis kept upward, and the path starts where it is spawned.
TEST(GeneratorTrajectory, EnemiesFaceAlongTheirPath) {
  struct Case { const char* recipe; float dirX, dirY; };
  const Case cases[] = {
      {"trajectory t.trj shape=line length=100 count=10", -1, 0},
      {"trajectory t.trj points=0,0;-10,-10;-20,-20;-30,-30;-40,-40", -0.7071f, -0.7071f},
      {"trajectory t.trj points=0,0;10,0;20,0;30,0;40,0", 1, 0},
  };
  for (const auto& c : cases) {
    gen::Bytes b = gen::buildTrajectory(gen::parseRecipes(c.recipe, "t")[0]);
    Trajectory* t = Trajectory::read("t.trj", b.data(), b.size());
    ASSERT_NE(t, nullptr);
    Vector3 pos;
    Matrix3 rot;
    float duration = 200;
    t->sample(pos, rot, duration * 0.4f, duration);
    const Vector3& forward = rot.col2;
    const Vector3& up = rot.col1;
    EXPECT_NEAR(forward.x, c.dirX, 1e-3f) << c.recipe;
    EXPECT_NEAR(forward.y, c.dirY, 1e-3f) << c.recipe;
    EXPECT_NEAR(forward.z, 0, 1e-3f) << c.recipe;
    EXPECT_GE(up.y, 0) << c.recipe;
    t->sample(pos, rot, 0, duration);
    EXPECT_LT(std::fabs(pos.x) + std::fabs(pos.y), 15.0f) << "the path should start near its spawn point";
    delete t;
  }
}

}  // namespace
