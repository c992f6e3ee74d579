#include "frontend/DemoBomb.h"

#include <cmath>

#include "frontend/ShopState.h"

void DemoBomb::update()
{
    ShopState::advancePhase(demoBombPhase);
    const float c = std::cos(demoBombPhase);
    sprite.halfSize = 5.0f * c + 11.0f;
    // Ten pairs of rays, each pair pulsing wider than the one before.
    for (int i = 0; i < kRays; ++i)
        rays[i].length = float(i / 2 + 6) * c + 20.0f;
}
