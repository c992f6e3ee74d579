/*
 * Hands out explosions in rotation from one array created on first use. Nothing checks whether an
 * entry is still playing, so once the rotation comes round the oldest is restarted. Sound is
 * requested separately and limited by a counter the caller owns.
 */
#include "media/ExplosionPool.h"

#include "engine/Globals.h"
#include "media/SoundManager.h"
#include "media/TextureManager.h"

Explosion* ExplosionPool::pool_ = nullptr;
int ExplosionPool::index_ = 0;
int ExplosionPool::soundIndex_ = 0;

Explosion& ExplosionPool::entry(int index)
{
    if (!pool_) {
        pool_ = new Explosion[kSize];
        for (int i = 0; i < kSize; ++i)
            pool_[i].dead = 1;
    }
    return pool_[index];
}

Explosion* ExplosionPool::take(const Vector3& position, int size)
{
    // Called only to make sure the array exists before it is indexed below.
    entry(0);
    index_ = (index_ + 1) % kSize;
    Explosion& explosion = pool_[index_];
    explosion.restart();
    explosion.loop = 0;
    explosion.position = position;
    // Without this a reused entry would appear to slide over from its old place.
    explosion.previousPosition = position;
    explosion.halfSize = static_cast<float>(size);
    explosion.setFrameCount(16);
    explosion.stepsPerFrame = 2;
    // Logic tests run without a texture manager.
    explosion.texture0 = gTextureManager ? gTextureManager->getTexture("exp06.tex") : nullptr;
    explosion.texture1 = Explosion::canCrossFade() ? explosion.texture0 : nullptr;
    return &explosion;
}

void ExplosionPool::playSound(int& soundCounter)
{
    static const char* const names[3] = {"sounds/explosion1.wav", "sounds/explosion2.wav", "sounds/explosion3.wav"};
    if (soundCounter >= 10)
        return;
    // From 0 the counter rises to 20, and calls stay silent until it has been lowered below 10
    // elsewhere.
    soundCounter += 20;
    soundIndex_ = (soundIndex_ + 1) % 3;
    if (gSoundManager)
        gSoundManager->playSound(names[soundIndex_]);
}
