/*
 * Mounts the content archive and points the game's globals at it for one test. Tear-down unhooks
 * the globals for keyboard and meshes before the meshes are released, and puts the former file
 * system back.
 */
#include "support/RealArchive.h"

#include <string>

#include "engine/Globals.h"
#include "engine/Random.h"
#include "media/Font.h"
#include "media/TextureManager.h"

void RealArchive::SetUp()
{
    archive = std::make_unique<VfsArchive>();
    try {
        archive->mount("data/krail.dat");
    } catch (const std::string&) {
        GTEST_SKIP() << "no content archive in the run folder";
    }
    Random::reset();
    savedFiles = gFileSystem;
    gFileSystem = archive.get();
    meshes.fileSystem = archive.get();
    gMeshManager = &meshes;
    keyboard = std::make_unique<Keyboard>(&input);
    gKeyboard = keyboard.get();
    mounted = true;
}

void RealArchive::TearDown()
{
    // After a skip savedFiles was never filled, so going on would overwrite the global file system
    // with null.
    if (!mounted)
        return;
    gKeyboard = nullptr;
    gMeshManager = nullptr;
    meshes.releaseAll();
    gFileSystem = savedFiles;
}

void RealArchive::useTextures(TextureManager& textures, Font& font)
{
    textures.fileSystem = archive.get();
    gTextureManager = &textures;
    font.reserveLists();
    font.build("fontinter.tex");
    gFont = &font;
}

void RealArchive::dropTextures(TextureManager& textures)
{
    // The globals go first, so the game cannot reach textures that are being freed.
    gFont = nullptr;
    gTextureManager = nullptr;
    textures.freeAll();
}
