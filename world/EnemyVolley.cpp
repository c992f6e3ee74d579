#include "world/EnemyVolley.h"

#include <algorithm>
#include <climits>
#include <cstdint>

#include "engine/DataNumber.h"

bool EnemyVolley::due(ShotDefinition& shot, float factor)
{
    // Every term comes from data: a cycle or a spacing of 0 counts as 1, and none may overflow.
    const int64_t full = int64_t(shot.nbShoot) * shot.shootDelay + shot.delay;
    const int64_t cycle = std::max<int64_t>(1, std::min<int64_t>(INT_MAX, full));
    const int spacing = DataNumber::toInt(static_cast<float>(shot.shootDelay) * factor, 1);
    shot.counter = static_cast<int>((int64_t(shot.counter) + 1) % cycle);
    return shot.counter >= shot.delay && (int64_t(shot.counter) - shot.delay) % spacing == 0;
}
