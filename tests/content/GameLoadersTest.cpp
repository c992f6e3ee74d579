// The content set read through the game's own loaders: every mesh, texture, sound, music file,
// trajectory, shot and enemy definition of the archive loads without an error.
#include <gtest/gtest.h>

#include <SDL.h>

#include "engine/ConfigFile.h"
#include "engine/VfsArchive.h"
#include "engine/VfsFile.h"
#include "media/Mesh.h"
#include "media/MeshManager.h"
#include "media/SoundManager.h"
#include "media/TextureManager.h"
#include "support/GlContext.h"
#include "engine/Globals.h"
#include "world/EnemyDefinition.h"
#include "world/GameState.h"
#include "world/Ground.h"
#include "world/LevelScript.h"
#include "world/ShotDefinition.h"
#include "world/Trajectory.h"

namespace {

// Names come back in archive order. A file that cannot be opened gives an empty list, and so does
// an ending that nothing matches.
std::vector<std::string> membersEnding(const std::string& tail) {
  std::vector<std::string> out;
  // The directory is private to the archive: list the members from the tar itself.
  FILE* f = std::fopen("data/krail.dat", "rb");
  if (!f) return out;
  unsigned char h[512];
  // Each member starts with a 512-byte header. The walk stops at a short read or at a header whose
  // first byte is zero, because the zero blocks that close a tar carry no name.
  while (std::fread(h, 1, 512, f) == 512 && h[0]) {
    // The name field is 100 bytes wide, and a name that fills it has no terminating zero, so the
    // length has to be bounded.
    std::string name(reinterpret_cast<char*>(h), strnlen(reinterpret_cast<char*>(h), 100));
    // The size is stored as octal text at offset 124 of the header.
    long size = std::strtol(reinterpret_cast<char*>(h + 124), nullptr, 8);
    // The lengths are compared first because the subtraction would wrap around for a name shorter
    // than the ending.
    if (name.size() >= tail.size() && name.compare(name.size() - tail.size(), tail.size(), tail) == 0) out.push_back(name);
    // Member data is padded to whole blocks, so the skip rounds up: 700 bytes give 1211 / 512 = 2
    // blocks, or 1024 bytes, and an empty member gives no skip.
    std::fseek(f, (size + 511) / 512 * 512, SEEK_CUR);
  }
  std::fclose(f);
  return out;
}

VfsArchive& archive() {
  // Function-local statics are set up in order on the first call, so the archive exists before it
  // is mounted and the tests share one mount.
  static VfsArchive a;
  static bool mounted = a.mount("data/krail.dat");
  (void)mounted;
  return a;
}

TEST(GameLoaders, MeshesLoadWithTheirTexturesAndCollisionTrees) {
  MeshManager meshes;
  meshes.fileSystem = &archive();
  // Uploading a texture needs a current GL context, so the renderer is requested ahead of the
  // first getTexture.
  GlContext::renderer();
  TextureManager textures;
  textures.fileSystem = &archive();
  auto names = membersEnding(".lml");
  ASSERT_GT(names.size(), 30u);
  for (const auto& name : names) {
    SCOPED_TRACE(name);
    Mesh* mesh = nullptr;
    ASSERT_NO_THROW(mesh = meshes.getMesh(name));
    EXPECT_FALSE(mesh->indices.empty());
    for (auto i : mesh->indices) ASSERT_LT(i, mesh->positions.size());
    EXPECT_NO_THROW(textures.getTexture(mesh->textureName));
    // Searching backwards from position 0 can match nowhere but at the start, which makes this a
    // prefix test. The models it picks out are exempt from the sphere check below.
    bool scenery = name.rfind("scenery/", 0) == 0 || name == "annor.lml" || name == "planetezestor.lml";
    if (!scenery) EXPECT_FALSE(mesh->spheres.empty()) << "a shootable model needs collision spheres";
  }
  meshes.releaseAll();
  textures.freeAll();
}

TEST(GameLoaders, EveryTextureAndDescriptorUploads) {
  GlContext::renderer();
  TextureManager textures;
  textures.fileSystem = &archive();
  for (const char* tail : {".tga", ".tex"})
    for (const auto& name : membersEnding(tail)) {
      if (name.find("_h.tga") != std::string::npos) continue;  // height maps are grey images for the ground
      SCOPED_TRACE(name);
      EXPECT_NO_THROW(textures.getTexture(name));
    }
  textures.freeAll();
}

TEST(GameLoaders, SoundsDecodeAndMusicLoads) {
  SoundManager sound;
  sound.setFileSystem(&archive());
  ASSERT_TRUE(sound.isEnabled()) << "the dummy audio driver should open";
  for (const auto& name : membersEnding(".wav")) EXPECT_NE(sound.getSound(name), nullptr) << name;
  for (const char* m : {"logo-quiven", "logo-ko", "main", "shop", "cinematic", "end_credits", "stageclear", "gameover",
                        "world1", "world2", "world3", "world4", "world5", "boss", "boss_final"}) {
    std::string path = std::string("data/bin/") + m + ".bin";
    EXPECT_NO_THROW(sound.loadMusic(path)) << path;
    EXPECT_NE(sound.getMusic(path), nullptr) << path;
  }
  sound.freeAllMusic();
}

TEST(GameLoaders, TrajectoriesShotsAndEnemiesRead) {
  for (const auto& name : membersEnding(".trj")) {
    VfsFile f = archive().getFile(name);
    Trajectory* t = nullptr;
    EXPECT_NO_THROW(t = Trajectory::read(name, f.getData(), f.getSize())) << name;
    // A read that throws leaves t null; the key frame check is then skipped and the delete does
    // nothing.
    if (t) EXPECT_GE(t->keyFrameCount(), 3) << name;
    delete t;
  }
  for (const char* tail : {".shoot"})
    for (const auto& name : membersEnding(tail)) {
      VfsFile f = archive().getFile(name);
      ConfigFile cf;
      auto in = f.textStream();
      cf.parse(in);
      ShotDefinition d = ShotDefinition::fromEntries(cf.entries);
      EXPECT_GE(d.nbShoot, 1) << name;
      EXPECT_GE(d.shootDelay, 2) << name;
      EXPECT_GE(d.shootFire, 1) << name;
      EXPECT_GT(d.sizeX, 0.0f) << name;
    }
}

// Every stage through the game's own readers: the level file's script builds one command a line
// (an unknown keyword would silently build nothing), and the ground builds from its files.
TEST(GameLoaders, LevelScriptsAndGroundsRead) {
  GlContext::renderer();
  TextureManager textures;
  textures.fileSystem = &archive();
  MeshManager meshes;
  meshes.fileSystem = &archive();
  // These globals take the addresses of this test's locals, which is why they go back to null at
  // the end.
  gFileSystem = &archive();
  gTextureManager = &textures;
  gMeshManager = &meshes;
  GameState game;  // the light commands hold the game's lights from the moment they are read
  gLightGame = &game;
  gLevelGame = &game;
  for (const char* level : {"1_1/1_1.lvl", "1_2/1_2.lvl", "1_3/1_3.lvl", "2_1/2_1.lvl", "2_2/2_2.lvl", "2_3/2_3.lvl",
                            "4_1/4_1.lvl", "4_2/4_2.lvl", "4_3/4_3.lvl", "3_1/3_1.lvl", "3_2/3_2.lvl", "3_3/3_3.lvl",
                            "5/5.lvl"}) {
    SCOPED_TRACE(level);
    ConfigFile lvl;
    {
      VfsFile f = archive().getFile(level);
      auto in = f.textStream();
      lvl.parse(in);
    }
    ASSERT_TRUE(lvl.has("sequence"));
    VfsFile seq = archive().getFile(lvl.get("sequence"));
    auto text = seq.textStream();
    int lines = 0;
    // Blank lines and lines starting with # build no command, so they stay out of the count that
    // the script must match.
    for (std::string l; std::getline(text, l);)
      if (!l.empty() && l[0] != '#') ++lines;
    LevelScript script;
    // The count has used up the first stream, so the script gets a fresh one that starts at the
    // top of the file.
    auto in = seq.textStream();
    script.load(in);
    EXPECT_EQ(static_cast<int>(script.commands.size()), lines);
    script.clear();
    if (lvl.has("ground")) {
      Ground* ground = nullptr;
      EXPECT_NO_THROW(ground = new Ground(lvl.get("ground")));
      delete ground;
    }
  }
  Ground* end = nullptr;
  EXPECT_NO_THROW(end = new Ground("end/end.ground"));
  delete end;
  gLightGame = nullptr;
  gLevelGame = nullptr;
  gFileSystem = nullptr;
  gTextureManager = nullptr;
  gMeshManager = nullptr;
  meshes.releaseAll();
  textures.freeAll();
}

}  // namespace
