#pragma once
#include "engine/Vector3.h"
#include "media/SpriteEffect.h"

// The photon cannon's impact, prepared to be copied into a sprite-effect pool slot.
class PhotonBoom : public SpriteEffect {
public:
    PhotonBoom(const Vector3& position, int weaponLevel);
};
