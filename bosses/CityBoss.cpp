#include "bosses/CityBoss.h"

CityBoss::CityBoss(int) : Enemy(1) { body.dead = 1; }

void CityBoss::preload() {}
