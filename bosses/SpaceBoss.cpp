#include "bosses/SpaceBoss.h"

SpaceBoss::SpaceBoss(int) : Enemy(1) { body.dead = 1; }

void SpaceBoss::preload() {}
