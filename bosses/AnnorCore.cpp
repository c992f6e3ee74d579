/*
 * Sets up the core's particle glow with one hit sphere of radius 4, and passes hits to
 * AnnorSocket::drainPool.
 */
#include "bosses/AnnorCore.h"

#include "bosses/AnnorSocket.h"
#include "engine/Globals.h"
#include "media/TextureManager.h"

AnnorCore::AnnorCore(int difficulty_) : Enemy(5000), difficulty(difficulty_) {
    if (gTextureManager)
        glow.texture0 = gTextureManager->getTexture("plasma.tga");
    glow.burst = 1;
    glow.fadeStep = 18;
    glow.spinRange = 1.4f;
    glow.spread = 0.15f;
    glow.halfSize = 4.7f;
    glow.speed = 0.65f;
    glow.period = 1;
    CollisionSphere sphere;
    sphere.centre = Vector3(0.0f, 0.0f, 0.0f);
    sphere.radius = 4.0f;
    sphere.triangle = -1;
    spheres.push_back(sphere);
    // The glow points at this object's own vector, so a copied core would point into another one.
    glow.collisionSpheres = &spheres;
    glow.collidable = 1;
}

bool AnnorCore::takeDamage(Shot& shot) { return AnnorSocket::drainPool(shot); }
