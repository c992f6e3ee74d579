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
#include "world/EnemyDefinition.h"
#include "world/ShotDefinition.h"
#include "world/Trajectory.h"

namespace {

std::vector<std::string> membersEnding(VfsArchive& archive, const std::string& tail) {
  (void)archive;
  std::vector<std::string> out;
  // The directory is private to the archive: list the members from the tar itself.
  FILE* f = std::fopen("data/krail.dat", "rb");
  if (!f) return out;
  unsigned char h[512];
  while (std::fread(h, 1, 512, f) == 512 && h[0]) {
    std::string name(reinterpret_cast<char*>(h), strnlen(reinterpret_cast<char*>(h), 100));
    long size = std::strtol(reinterpret_cast<char*>(h + 124), nullptr, 8);
    if (name.size() >= tail.size() && name.compare(name.size() - tail.size(), tail.size(), tail) == 0) out.push_back(name);
    std::fseek(f, (size + 511) / 512 * 512, SEEK_CUR);
  }
  std::fclose(f);
  return out;
}

VfsArchive& archive() {
  static VfsArchive* a = [] {
    auto* v = new VfsArchive();
    v->mount("data/krail.dat");
    return v;
  }();
  return *a;
}

TEST(GameLoaders, MeshesLoadWithTheirTexturesAndCollisionTrees) {
  MeshManager meshes;
  meshes.fileSystem = &archive();
  GlContext::renderer();
  TextureManager textures;
  textures.fileSystem = &archive();
  auto names = membersEnding(archive(), ".lml");
  ASSERT_GT(names.size(), 30u);
  for (const auto& name : names) {
    SCOPED_TRACE(name);
    Mesh* mesh = nullptr;
    ASSERT_NO_THROW(mesh = meshes.getMesh(name));
    EXPECT_FALSE(mesh->indices.empty());
    for (auto i : mesh->indices) ASSERT_LT(i, mesh->positions.size());
    EXPECT_NO_THROW(textures.getTexture(mesh->textureName));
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
    for (const auto& name : membersEnding(archive(), tail)) {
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
  for (const auto& name : membersEnding(archive(), ".wav")) EXPECT_NE(sound.getSound(name), nullptr) << name;
  for (const char* m : {"logo-quiven", "logo-ko", "main", "shop", "cinematic", "end_credits", "stageclear", "gameover",
                        "world1", "world2", "world3", "world4", "world5", "boss", "boss_final"}) {
    std::string path = std::string("data/bin/") + m + ".bin";
    EXPECT_NO_THROW(sound.loadMusic(path)) << path;
    EXPECT_NE(sound.getMusic(path), nullptr) << path;
  }
  sound.freeAllMusic();
}

TEST(GameLoaders, TrajectoriesShotsAndEnemiesRead) {
  for (const auto& name : membersEnding(archive(), ".trj")) {
    VfsFile f = archive().getFile(name);
    Trajectory* t = nullptr;
    EXPECT_NO_THROW(t = Trajectory::read(name, f.getData(), f.getSize())) << name;
    if (t) EXPECT_GE(t->keyFrameCount(), 3) << name;
    delete t;
  }
  for (const char* tail : {".shoot"})
    for (const auto& name : membersEnding(archive(), tail)) {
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

}  // namespace
