#pragma once
#include "engine/Profile.h"
#include "engine/Random.h"
#include "frontend/ShopState.h"
#include "media/MouseCursor.h"
#include "player/PlayerShip.h"
#include "player/Weapon.h"
#include "tests/frontend/FrontendFixture.h"

#include <SDL/SDL_keysym.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <vector>

// A colour as gtest can compare and print it.
inline std::array<float, 3> rgb(const Vector3& c) { return {c.x, c.y, c.z}; }

// The shop over the player's ship and a profile, entered after stage 1 with the tutorial
// already used up, stepped the way the frame loop steps it; no window, no managers.
class ShopFixture : public FrontendFixture {
protected:
    void SetUp() override
    {
        FrontendFixture::SetUp();
        Random::reset();
        profile.stage = 1;
        profile.difficulty = 1;
        profile.shopHelpCount = 3;
        ship.profile = &profile;
        ship.reset();
        shop.ship = &ship;
        shop.profile = &profile;
        shop.init();
    }
    void TearDown() override
    {
        shop.leave();
        gGame = gLevelGame = gLightGame = gWeaponGame = nullptr;
        FocusManager::cursor().visible = 1;
        FrontendFixture::TearDown();
    }

    void enter()
    {
        shop.enter();
        step();
    }
    // One fixed step: the roots' pass of the frame loop, then the shop's step.
    void step(const std::vector<int>& keys = {})
    {
        hold(keys);
        frame();
        for (Node* n : shop.roots)
            n->storePrevious();
        for (Node* n : shop.roots)
            n->updateWorld();
        shop.purgeRoots();
        shop.step();
    }
    void steps(int n)
    {
        for (int i = 0; i < n; ++i)
            step();
    }
    // A key down for one step, then up for one, as a player presses it.
    void press(int key)
    {
        step({key});
        step();
    }
    void typeText(const std::string& text)
    {
        for (char c : text)
            press(c >= 'A' && c <= 'Z' ? c - 'A' + SDLK_a : c);
    }
    // Shows an item the way the buttons would, then lets one step present it.
    void show(int item)
    {
        shop.context.selectedItem = item;
        step();
    }
    std::string focusCaption() const
    {
        const Button* b = dynamic_cast<const Button*>(shop.focusManager.focus);
        return b ? b->label.text : std::string("-");
    }
    bool isRoot(const Node* node) const
    {
        return std::find(shop.roots.begin(), shop.roots.end(), node) != shop.roots.end();
    }

    Profile profile;
    PlayerShip ship;
    ShopState shop;
};
