#pragma once
#include <gtest/gtest.h>

#include <memory>

#include "engine/Keyboard.h"
#include "engine/VfsArchive.h"
#include "media/MeshManager.h"
#include "support/FakeInput.h"

class Font;
class TextureManager;

// The run folder's content archive as the game's file system, with a mesh manager over it, a
// keyboard on fake input and a fresh random sequence. Without the archive the test is skipped:
// a subclass calls SetUp first and stops when IsSkipped(), and calls TearDown last.
class RealArchive : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // The texture manager over the archive and the game font built from it, published to the game;
    // dropTextures unpublishes and frees them.
    void useTextures(TextureManager& textures, Font& font);
    static void dropTextures(TextureManager& textures);

    std::unique_ptr<VfsArchive> archive;
    VirtualFileSystem* savedFiles = nullptr;
    MeshManager meshes;
    FakeInput input;
    std::unique_ptr<Keyboard> keyboard;

private:
    bool mounted = false;
};
