#pragma once
#include <algorithm>

#include "engine/Vector3.h"
#include "media/Explosion.h"

// 64 explosions taken in turn, built on first use and kept until exit, and the rate limit of
// their sounds.
class ExplosionPool {
public:
    static constexpr int kSize = 64;

    // size <= -1 shows nothing (the sound alone). soundCounter is the game's explosionSoundCounter.
    // An explosion taken while still alive is restarted in place: it is never listed twice.
    template <class GameList, class RootList>
    static Explosion* spawn(const Vector3& position, int size, bool sound, int& soundCounter, GameList& gameList,
                            RootList& roots)
    {
        Explosion* explosion = nullptr;
        if (size > -1) {
            explosion = take(position, size);
            appendOnce(gameList, explosion);
            explosion->parent = nullptr;
            appendOnce(roots, explosion);
        }
        if (sound)
            playSound(soundCounter);
        return explosion;
    }

    // The ring step and the restart alone.
    static Explosion* take(const Vector3& position, int size);
    // At most one sound every two steps; the three sounds take turns.
    static void playSound(int& soundCounter);
    static Explosion& entry(int index);
    static int currentIndex() { return index_; }

private:
    template <class List, class T> static void appendOnce(List& list, T* item)
    {
        if (std::find(list.begin(), list.end(), item) == list.end())
            list.push_back(item);
    }

    static Explosion* pool_;
    static int index_;
    static int soundIndex_;
};
