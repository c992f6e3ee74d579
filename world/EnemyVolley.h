#pragma once
#include <cmath>

#include "engine/Matrix3.h"
#include "engine/Matrix4.h"
#include "engine/Vector3.h"
#include "world/ShotDefinition.h"

// The fire rhythm and the geometry of one gun's volleys: single shots, fans and rows, straight
// ahead of the holder or aimed at the ship.
class EnemyVolley {
public:
    // Advances the gun's counter one step; true when a volley fires now. `factor` stretches the
    // spacing of the volleys (1.2 easy, 1.0 normal, 0.8 hard), never the cycle.
    static bool due(ShotDefinition& shot, float factor);

    // Calls fire(position, velocity, acceleration) for each shot of a volley from the gun at
    // `offset` (holder's frame) of a holder with this world matrix and orientation.
    template <class Fire>
    static void build(const Matrix4& world, const Matrix3& rotation, const Vector3& offset, const ShotDefinition& shot,
                      const Vector3& ship, Fire&& fire)
    {
        const Vector3 g = world.transform(offset);
        const Vector3 start(g.x, g.y, 0.0f);
        const Vector3& f = rotation.col2;
        Vector3 d;
        if (shot.targetPlayer == 1) {
            d = ship - start;
            if (d.lengthSquared() == 0.0f)
                return; // the ship sits on the muzzle: no direction to aim
            d.normalize();
        } else {
            d = f * shot.vector.z;
        }
        const Vector3 dir = d + Vector3(f.y, -f.x, 0.0f) * shot.vector.y;
        // A shot without direction would never move nor leave play.
        if (!(dir.x * dir.x + dir.y * dir.y > 0.0f) || !std::isfinite(dir.x) || !std::isfinite(dir.y))
            return;
        const Vector3 a = dir * shot.acceleration.z;
        const Vector3 b = Vector3(-dir.y, dir.x, 0.0f) * shot.acceleration.y;
        const Vector3 v(dir.x * shot.shootSpeed, dir.y * shot.shootSpeed, 0.0f);

        const int n = shot.shootFire;
        if (n == 1) {
            fire(start, v, a);
        } else if (n > 1 && shot.angle > 0.0f) {
            // Counted, not stepped by a float: the last shot of the fan must not be lost to rounding.
            const float first = -static_cast<float>(n - 1) * shot.angle / 2.0f;
            for (int k = 0; k < n; ++k) {
                const float angle = first + static_cast<float>(k) * shot.angle;
                Matrix3 turn;
                turn.rotateZ(angle);
                Vector3 velocity = turn * v;
                velocity.z = 0.0f;
                Vector3 acceleration = turn * (a + b * angle);
                acceleration.z = 0.0f;
                fire(start, velocity, acceleration);
            }
        } else if (n > 1 && shot.space > 0.0f) {
            const float first = -static_cast<float>(n - 1) * shot.space / 2.0f;
            for (int k = 0; k < n; ++k) {
                const float o = first + static_cast<float>(k) * shot.space;
                fire(world.transform(Vector3(offset.x + o, offset.y, offset.z)), v, a);
            }
        }
    }
};
