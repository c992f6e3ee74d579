/*
 * Gives the armour its mesh and lighting, and passes hits on to AnnorSocket's shared drain.
 */
#include "bosses/AnnorArmour.h"

#include "bosses/AnnorSocket.h"

AnnorArmour::AnnorArmour(int difficulty_) : Enemy(10000), difficulty(difficulty_) {
    node.setMesh("blindor.lml");
    AnnorSocket::lightMaterial(node);
}

bool AnnorArmour::takeDamage(Shot& shot) { return AnnorSocket::drainPool(shot); }
