#include "bosses/AnnorBoss.h"

AnnorBoss::AnnorBoss(int) : Enemy(1) { body.dead = 1; }

void AnnorBoss::preload() {}
