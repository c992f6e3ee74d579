/*
 * Fires one bolt to each side of the ship per volley and, from level 2, a diagonal pair ahead.
 * Both kinds come from their own ring pools, start at muzzle offsets carried through the ship's
 * matrices and join the game's player shots. frontTurn remembers between volleys whether the
 * diagonals are due.
 */
#include "player/SideShoot.h"

#include "engine/Globals.h"
#include "player/SideShootFrontShot.h"
#include "player/SideShootSideShot.h"
#include "world/GameState.h"

const WeaponSpec SideShoot::kSpec = {"SIDE SHOOT", 1, 5, 4, 1, {0.0f, 0.0f, 0.0f}, 4400, 1000, 1, "sounds/side_fire.wav"};

SideShoot::SideShoot() : Weapon(kSpec)
{
    SideShoot::reset();
}

void SideShoot::reset()
{
    Weapon::reset();
    upperMuzzle = Vector3(0.0f, 2.0f, 0.0f);
    lowerMuzzle = Vector3(0.0f, -2.0f, 0.0f);
    lowerFrontMuzzle = Vector3(0.0f, -1.0f, 2.0f);
    upperFrontMuzzle = Vector3(0.0f, 1.0f, 2.0f);
    frontTurn = false;
}

namespace {

const char* const kSideTextures[5] = {"side2.tex", "side2.tex", "side3.tex", "side3.tex", "side4.tex"};

} // namespace

void SideShoot::fire(const Matrix3& frame, const Matrix4& world, const Matrix3&, const Matrix4& prevWorld)
{
    if (!tick())
        return;
    const int lv = level < 1 ? 1 : (level > 5 ? 5 : level);
    const Vector3& f = frame.col2;
    // The forward direction turned by a quarter and scaled to 4: f = (1, 0, 0) gives (0, -4, 0),
    // so the lower muzzle fires down and the upper one, with -s, fires up.
    const Vector3 s(4.0f * f.y, -4.0f * f.x, 0.0f);
    auto side = [&](const Vector3& offset, const Vector3& velocity) {
        SideShootSideShot& shot = SideShootSideShot::pool().next();
        shot.launch(world.transform(offset), prevWorld.transform(offset), velocity, kSideTextures[lv - 1], lv);
        if (gGame)
            gGame->addPlayerShot(&shot);
    };
    side(lowerMuzzle, s);
    side(upperMuzzle, -s);

    if (lv >= 2) {
        bool diagonals = true;
        // Levels 2 and 3 fire the diagonals on every second volley, and the first one after
        // reset() goes without. From level 4 they come each time.
        if (lv <= 3) {
            diagonals = frontTurn;
            frontTurn = !frontTurn;
        }
        if (diagonals) {
            Vector3 half = f * 0.5f;
            // With f = (1, 0, 0), half becomes (0.5, -0.5, 0), so d1 is (4, -4, 0) and its mirror
            // d2 is (4, 4, 0).
            half.y -= 0.5f * f.x;
            const Vector3 d1 = half * 8.0f;
            Vector3 d2 = d1;
            d2.y = -d2.y;
            auto front = [&](const Vector3& offset, const Vector3& velocity) {
                SideShootFrontShot* shot = SideShootFrontShot::launchNext(
                    world.transform(offset), prevWorld.transform(offset), velocity, "front_side.tga", lv);
                if (gGame)
                    gGame->addPlayerShot(shot);
            };
            front(lowerFrontMuzzle, d1);
            front(upperFrontMuzzle, d2);
        }
    }
    playFireSound();
}
