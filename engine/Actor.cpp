/*
 * Defines the virtual destructor that lets actors be deleted through Actor pointers.
 */
#include "engine/Actor.h"

Actor::~Actor() = default;
