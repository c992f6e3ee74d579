#pragma once
#include <string>
#include <vector>

#include "engine/Actor.h"
#include "engine/Globals.h"
#include "engine/Node.h"
#include "media/MeshManager.h"
#include "media/TextureManager.h"
#include "support/FileBytes.h"
#include "support/GlContext.h"
#include "world/WorldFixture.h"

// The world fixture with real texture and mesh managers over its in-memory archive (textures
// need the test binary's GL window), plus small writers for the binary files enemies read.
class EnemyFixture : public WorldFixture, public FileBytes {
public:
    EnemyFixture()
    {
        GlContext::renderer();
        textures.fileSystem = &files;
        meshes.fileSystem = &files;
        gTextureManager = &textures;
        gMeshManager = &meshes;
        gPlayerShip = &ship;
        files.files["skin.tga"] = tga();
        files.files["shot.tga"] = tga();
        files.files["ship.lml"] = lml(1.0f);
        files.files["enemy.lml"] = lml(1.0f);
        for (const char* name : {"ast_l_01.lml", "ast_l_02.lml", "ast_b_01.lml", "ast_b_02.lml", "ast_b_03.lml"})
            files.files[name] = lml(2.0f);
        for (const char* name : {"flamme.tga", "fumee_boom2.tga", "gunboom.tga", "exp06.tga", "starboom.tga",
                                 "starshockwave.tga", "glow.tga", "bonusbomb.tga", "bonusbombext.tga",
                                 "bonusbombmed.tga", "bonuscash1000.tga", "bonuscashext.tga", "bonuscashmed.tga",
                                 "bonusprimary.tga", "bonusprimaryext.tga", "bonusprimarymed.tga",
                                 "bonussecondary.tga", "bonussecondaryext.tga", "bonussecondarymed.tga"})
            files.files[name] = tga();
        files.files["exp06.tex"] = "source=exp06.tga\n";
    }
    ~EnemyFixture()
    {
        game.leave();
        gTextureManager = nullptr;
        gMeshManager = nullptr;
        gPlayerShip = nullptr;
    }

    // A 2 x 2 white 24-bit image.
    static std::string tga()
    {
        std::string out = {0, 0, 2, 0, 0, 0, 0, 0, 0, 0, 0, 0, 2, 0, 2, 0, 24, 0};
        out.append(12, '\xff');
        return out;
    }

    // A trajectory file: n points along x from `from` by `spacing`, every frame facing left.
    static std::string trajectory(int n, float from, float spacing, float y = 0.0f, int factor = 1)
    {
        std::string out;
        u32(out, static_cast<uint32_t>(n));
        u32(out, static_cast<uint32_t>(factor));
        for (int i = 0; i < 3; ++i) f32(out, 0.0f);
        for (int k = 0; k < n; ++k) {
            for (float f : {from + spacing * k, y, 0.0f}) f32(out, f);
            for (float f : {0.0f, 0.0f, 1.0f, 0.0f, 1.0f, 0.0f, -1.0f, 0.0f, 0.0f}) f32(out, f);
        }
        return out;
    }

    // One game step for a lone actor: its world transform (as the state's roots get it), then its update.
    static void step(Actor& actor, int n = 1)
    {
        for (int i = 0; i < n; ++i) {
            actor.getNode()->updateWorld();
            actor.update();
        }
    }

    // Game steps as the state's frame runs them: the root pass, then the game's own step.
    void frames(int n)
    {
        for (int i = 0; i < n; ++i) {
            for (Node* root : game.roots) {
                root->storePrevious();
                root->updateWorld();
            }
            game.step();
        }
    }

    TextureManager textures;
    MeshManager meshes;
};
