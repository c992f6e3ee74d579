#include "world/EnemyVolley.h"

bool EnemyVolley::due(ShotDefinition& shot, float factor)
{
    // Both divisors come from data: a cycle or a spacing of 0 counts as 1.
    int cycle = shot.nbShoot * shot.shootDelay + shot.delay;
    if (cycle < 1)
        cycle = 1;
    int spacing = static_cast<int>(static_cast<float>(shot.shootDelay) * factor);
    if (spacing < 1)
        spacing = 1;
    shot.counter = (shot.counter + 1) % cycle;
    return shot.counter >= shot.delay && (shot.counter - shot.delay) % spacing == 0;
}
