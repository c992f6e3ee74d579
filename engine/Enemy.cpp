/*
 * By default an enemy is counted and targetable; subclasses may override both.
 */
#include "engine/Enemy.h"

Enemy::Enemy(int32_t hp) : hitPoints(hp) {}

bool Enemy::isCounted() { return true; }

bool Enemy::isTargetable() { return true; }
