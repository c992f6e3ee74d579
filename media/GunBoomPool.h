#pragma once
#include <algorithm>
#include <string>

#include "engine/Vector3.h"
#include "media/GunBoom.h"

// 64 gun flashes taken in turn, built on first use and kept until exit.
class GunBoomPool {
public:
    static constexpr int kSize = 64;

    // Takes the next flash and restarts it; lists it in the game's list and the state's roots.
    // A flash taken while still alive is restarted in place: it is never listed twice.
    template <class GameList, class RootList>
    static GunBoom* spawn(const Vector3& position, float size, float grow, float fade, const std::string& texture,
                          GameList& gameList, RootList& roots)
    {
        GunBoom* boom = take(position, size, grow, fade, texture);
        appendOnce(gameList, boom);
        boom->parent = nullptr;
        appendOnce(roots, boom);
        return boom;
    }

    // The ring step and the restart alone.
    static GunBoom* take(const Vector3& position, float size, float grow, float fade, const std::string& texture);
    static GunBoom& entry(int index);
    static int currentIndex() { return index_; }

private:
    template <class List, class T> static void appendOnce(List& list, T* item)
    {
        if (std::find(list.begin(), list.end(), item) == list.end())
            list.push_back(item);
    }

    static GunBoom* pool_;
    static int index_;
};
