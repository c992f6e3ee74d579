#include "bosses/DesertBoss.h"

DesertBoss::DesertBoss(int) : Enemy(1) { body.dead = 1; }

void DesertBoss::preload() {}
