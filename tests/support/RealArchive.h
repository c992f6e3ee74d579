#pragma once
#include <gtest/gtest.h>

#include <memory>

#include "engine/Keyboard.h"
#include "engine/VfsArchive.h"
#include "media/MeshManager.h"
#include "support/FakeInput.h"

// The run folder's content archive as the game's file system, with a mesh manager over it, a
// keyboard on fake input and a fresh random sequence. Without the archive the test is skipped:
// a subclass calls SetUp first and stops when IsSkipped(), and calls TearDown last.
class RealArchive : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    std::unique_ptr<VfsArchive> archive;
    VirtualFileSystem* savedFiles = nullptr;
    MeshManager meshes;
    FakeInput input;
    std::unique_ptr<Keyboard> keyboard;

private:
    bool mounted = false;
};
