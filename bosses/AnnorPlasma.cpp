/*
 * Supplies AnnorBolt's constructor with a heavier launch record, whose hit sphere is built once
 * and shared by all balls.
 */
#include "bosses/AnnorPlasma.h"

std::vector<CollisionSphere> annorPlasmaSpheres;

namespace {
const int kCountdown[3] = {14, 15, 11};
const float kSpeed[3] = {2.3f, 3.0f, 4.0f};
}  // namespace

AnnorBolt::Launch AnnorPlasma::plasmaLaunch(int difficulty) {
    if (annorPlasmaSpheres.empty()) {
        CollisionSphere sphere;
        sphere.radius = 2.0f;
        sphere.triangle = -1;
        annorPlasmaSpheres.push_back(sphere);
    }
    const float speed = kSpeed[difficulty];
    // At difficulty 2 this means a countdown of 11 and a start velocity of (-4, 0, 0).
    return Launch{"plasma.tga", 3.5f, kCountdown[difficulty], 0.8f, speed, Vector3(-speed, 0.0f, 0.0f),
                  &annorPlasmaSpheres};
}

AnnorPlasma::AnnorPlasma(int difficulty) : AnnorBolt(plasmaLaunch(difficulty)) {}
