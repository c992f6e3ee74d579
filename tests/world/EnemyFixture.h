#pragma once
#include <cstring>
#include <string>
#include <vector>

#include "engine/Actor.h"
#include "engine/Globals.h"
#include "engine/Node.h"
#include "media/MeshManager.h"
#include "media/TextureManager.h"
#include "support/GlContext.h"
#include "world/WorldFixture.h"

// The world fixture with real texture and mesh managers over its in-memory archive (textures
// need the test binary's GL window), plus small writers for the binary files enemies read.
class EnemyFixture : public WorldFixture {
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

    // A mesh of one triangle whose tree is one sphere of the given radius without a triangle.
    static std::string lml(float radius)
    {
        std::string out = "LML1";
        for (int i = 0; i < 12; ++i) f32(out, 0.5f);
        for (float e : {0.0f, 0.0f, 0.0f, 1.0f}) f32(out, e);
        f32(out, 8.0f);
        std::string name(256, '\0');
        std::memcpy(&name[0], "skin.tga", 8);
        out += name;
        u32(out, 3);
        for (float p : {0.0f, 0.0f, 0.0f, 1.0f, 0.0f, 0.0f, 0.0f, 1.0f, 0.0f}) f32(out, p);
        for (int i = 0; i < 3; ++i) { u16(out, 0); u16(out, 0); u16(out, 32767); }
        for (int i = 0; i < 3; ++i) { f32(out, 0.5f); f32(out, 0.5f); }
        u32(out, 0);              // strips
        u32(out, 3);              // triangle indices
        for (uint16_t i : {0, 1, 2}) u16(out, i);
        u32(out, 1);              // spheres
        for (float f : {0.0f, 0.0f, 0.0f, radius}) f32(out, f);
        u32(out, 0xffffffffu);
        u32(out, 0);              // collision indices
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

    static void u16(std::string& out, uint16_t v) { out.push_back(char(v & 0xff)); out.push_back(char(v >> 8)); }
    static void u32(std::string& out, uint32_t v) { for (int i = 0; i < 4; ++i) out.push_back(char((v >> (8 * i)) & 0xff)); }
    static void f32(std::string& out, float f) { uint32_t v; std::memcpy(&v, &f, 4); u32(out, v); }

    TextureManager textures;
    MeshManager meshes;
};
