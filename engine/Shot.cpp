/*
 * Takes a shot out of play by flagging its node; without a node, kill() does nothing.
 */
#include "engine/Shot.h"

#include "engine/Node.h"

void Shot::kill() {
    if (Node* node = getNode()) node->dead = 1;
}
