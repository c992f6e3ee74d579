#include "bosses/CoquorBoss.h"

CoquorBoss::CoquorBoss(int) : Enemy(1) { body.dead = 1; }

void CoquorBoss::preload() {}
