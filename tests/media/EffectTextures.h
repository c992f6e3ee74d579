#pragma once
// The texture manager that the effect and widget tests share: one GL window, one manager for the
// whole test binary (the pools keep texture pointers, as in the game), every fixed effect name.
#include "engine/Globals.h"
#include "media/MediaFixtures.h"
#include "media/Renderer.h"
#include "media/TextureManager.h"
#include "support/GlContext.h"

// A 16 x 16 sheet of 4 x 4 cells: cell 0 (bottom-left) red, cell 1 green, the rest blue.
inline Bytes explosionSheet()
{
    Bytes body;
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 16; ++x) {
            const int cell = (y / 4) * 4 + x / 4;
            const uint8_t r = cell == 0 ? 255 : 0, g = cell == 1 ? 255 : 0, b = cell > 1 ? 255 : 0;
            body.push_back(b);
            body.push_back(g);
            body.push_back(r);
        }
    return tga(2, 0, 24, 16, 16, body);
}

inline TextureManager& effectTextures()
{
    static TextureManager* manager = nullptr;
    if (!manager) {
        GlContext::renderer();
        static MemoryFileSystem files;
        for (const char* name : {"gunboom.tga", "photonboom.tga", "mk2boom.tga", "hyper_cruisershockwave.tga",
                                 "starboom.tga", "starshockwave.tga", "button.tga", "black.tga", "flash.tga",
                                 "panel_down.tga", "panel_left.tga", "panel_corner.tga"})
            files.put(name, solidTga(4, 4, 255, 255, 255));
        files.put("exp06.tga", explosionSheet());
        files.put("exp06.tex", std::string("source = exp06.tga\nmipmap = off\nwrap_s = clamp\nwrap_t = clamp\n"));
        for (const char* name : {"panel_down", "panel_left", "panel_corner"})
            files.put(std::string(name) + ".tex", "source = " + std::string(name) + ".tga\n");
        manager = new TextureManager;
        manager->fileSystem = &files;
    }
    gTextureManager = manager;
    return *manager;
}

// One fixed step of a root node, as the state runs it.
template <class N> void stepNode(N& node)
{
    node.storePrevious();
    node.updateWorld();
}
