/*
 * Holds the pool and lighting helpers shared with the armour and core, and moves a socket off the
 * screen once the boss releases it. The boss sets drop on the lower socket and blowOff on the
 * upper, so the shared stepCounter serves one motion at a time.
 */
#include "bosses/AnnorSocket.h"

#include "bosses/AnnorBoss.h"
#include "engine/Globals.h"
#include "engine/Random.h"
#include "engine/Shot.h"
#include "media/Material.h"
#include "world/GameState.h"

AnnorSocket::AnnorSocket(int difficulty_) : Enemy(10000), difficulty(difficulty_) {
    node.setMesh("soclor.lml");
    lightMaterial(node);
}

// The hit only lowers the pool; AnnorBoss::update decides about death from it.
bool AnnorSocket::drainPool(Shot& shot) {
    annorLifePool -= shot.damage;
    return false;
}

void AnnorSocket::lightMaterial(MeshNode& mesh) {
    if (!mesh.material)
        return;
    mesh.material->setAmbient(Vector3(0.8f, 0.8f, 0.8f));
    mesh.material->setSpecular(Vector3(0.7f, 0.7f, 0.7f));
}

void AnnorSocket::update() {
    if (drop) {
        node.position.y -= 0.22f;
        node.rotation.rotateY(0.006f);
        node.rotation.rotateZ(0.01f);
        ++stepCounter;
        // Explodes on even steps up to 60, so 30 times.
        if (stepCounter <= 60 && stepCounter % 2 == 0) {
            const float ux = Random::unit();
            const float uy = Random::unit();
            gGame->spawnExplosion(node.worldPosition + Vector3(20.0f * ux - 15.0f, 15.0f * uy + 5.0f, 5.0f), 15,
                                  true);
        }
        if (node.position.y < -60.0f)
            node.dead = 1;
    }
    if (blowOff) {
        node.position.y -= fallSpeed;
        node.position.x += 0.22f;
        node.position.z -= 0.15f;
        node.rotation.rotateY(-0.028f);
        node.rotation.rotateZ(-0.018f);
        ++stepCounter;
        if (stepCounter <= 100 && stepCounter % 2 == 0) {
            const float ux = Random::unit();
            const float uy = Random::unit();
            gGame->spawnExplosion(node.worldPosition + Vector3(20.0f * ux - 15.0f, 25.0f * uy - 15.0f, 5.0f), 15,
                                  true);
        }
        // The flag and the end of the node come together, so the boss swings only after this
        // socket has gone.
        if (node.position.y < -60.0f) {
            annorCoreOrbiting = true;
            node.dead = 1;
        }
        // Raised after the move, so the fall gets faster with each step.
        fallSpeed += 0.03f;
    }
}
