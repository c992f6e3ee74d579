#include "support/RealArchive.h"

#include <string>

#include "engine/Globals.h"
#include "engine/Random.h"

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
    if (!mounted)
        return;
    gKeyboard = nullptr;
    gMeshManager = nullptr;
    meshes.releaseAll();
    gFileSystem = savedFiles;
}
