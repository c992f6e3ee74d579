/*
 * Builds a pickup token from three billboards, drifts it left and pays out its reward. The
 * constructor chooses sizes and textures by kind and hangs two counter-rotating layers under the
 * core, which carries the position and the collision sphere. collect() looks up the ship and the
 * mode, changes the ship's weapons, cash or bombs, and then ends the token even if no ship was
 * found.
 */
#include "player/Bonus.h"

#include "engine/Globals.h"
#include "engine/Profile.h"
#include "engine/Random.h"
#include "media/TextureManager.h"
#include "player/PlayerShip.h"
#include "world/GameState.h"

namespace {

struct Look {
    const char* core;
    const char* middle;
    const char* outer;
};

// The three cash kinds all land in the default case: they share one set of textures and differ in
// size.
Look lookOf(int kind)
{
    switch (kind) {
    case kBonusPrimary:
        return {"bonusprimary.tga", "bonusprimarymed.tga", "bonusprimaryext.tga"};
    case kBonusSecondary:
        return {"bonussecondary.tga", "bonussecondarymed.tga", "bonussecondaryext.tga"};
    case kBonusBomb:
        return {"bonusbomb.tga", "bonusbombmed.tga", "bonusbombext.tga"};
    default:
        return {"bonuscash1000.tga", "bonuscashmed.tga", "bonuscashext.tga"};
    }
}

void dress(Billboard& layer, float halfSize, const char* texture)
{
    // Assigns a fresh billboard, so positions, children and collision data have to be set on the
    // layer afterwards.
    layer = Billboard(halfSize, halfSize);
    layer.bucket = 8;
    if (gTextureManager)
        layer.texture0 = gTextureManager->getTexture(texture);
}

} // namespace

Bonus::Bonus(int bonusKind) : kind(bonusKind)
{
    struct Sizes {
        float core, middle, outer, sphere;
    };
    // The sphere radius is 1.5 times the core's half size in each row, for example 1.5 and 2.25,
    // so the token can be picked up slightly outside its core.
    const Sizes sizes = kind == kBonusCash250    ? Sizes{0.75f, 1.2f, 1.25f, 1.125f}
                        : kind == kBonusCash1000 ? Sizes{2.25f, 3.6f, 3.75f, 3.375f}
                                                 : Sizes{1.5f, 2.4f, 2.5f, 2.25f};
    const Look look = lookOf(kind);
    dress(core, sizes.core, look.core);
    dress(middle, sizes.middle, look.middle);
    dress(outer, sizes.outer, look.outer);

    const int r = Random::next();
    // Maps the random number linearly onto the playfield's height: 0 gives the bottom edge and
    // 32767 the top.
    const float y = gPlayfieldBottom + (gPlayfieldTop - gPlayfieldBottom) * r / 32767.0f;
    core.position = Vector3(38.0f, y, 0.0f);
    core.previousPosition = core.position;

    CollisionSphere sphere;
    sphere.centre = Vector3(0.0f, 0.0f, 0.0f);
    sphere.radius = sizes.sphere;
    sphere.triangle = -1;
    spheres.push_back(sphere);
    // The core points to this object's own list, so a Bonus must not change address while its core
    // is in use.
    core.collisionSpheres = &spheres;
    core.collidable = 1;

    core.addChild(&outer);
    core.addChild(&middle);
}

void Bonus::update()
{
    outer.rotation.rotateZ(-0.15f);
    middle.rotation.rotateZ(0.15f);
    core.position.x -= 0.5f;
}

void Bonus::collect()
{
    // The game's ship and profile come first; the global ship and the ship's own profile are the
    // fallbacks. Without a profile, swarm mode counts as off.
    PlayerShip* ship = (gGame && gGame->ship) ? gGame->ship : gPlayerShip;
    const Profile* profile = gGame ? gGame->profile : nullptr;
    if (!profile && ship)
        profile = ship->profile;
    const bool swarm = profile && profile->swarmMode;
    if (ship) {
        switch (kind) {
        case kBonusPrimary:
            // A primary at level 7, or no primary at all, is paid 500 in cash instead of a level.
            if (ship->primary && ship->primary->level < 7)
                ship->primary->level += 1;
            else
                ship->cash += 500;
            break;
        case kBonusSecondary:
            // In swarm mode this token gives nothing, yet it is still used up below.
            if (swarm)
                break;
            // The first token fits the missiles without changing their level; later ones raise the
            // fitted secondary up to 5, and from then on each pays 350.
            if (!ship->secondary)
                ship->secondary = &ship->heatSeekerMissiles;
            else if (ship->secondary->level < 5)
                ship->secondary->level += 1;
            else
                ship->cash += 350;
            break;
        case kBonusCash250:
            ship->cash += 250;
            break;
        case kBonusCash500:
            ship->cash += 500;
            break;
        case kBonusCash1000:
            ship->cash += 1000;
            break;
        case kBonusBomb:
            // Swarm mode refills the hornet energy instead of adding a bomb. Otherwise, with five
            // bombs already held, the token calls launchSmartBomb() rather than storing a sixth.
            if (swarm)
                ship->hornetEnergy = ship->hornetEnergyMax;
            else if (ship->bombs < 5)
                ship->bombs += 1;
            else
                ship->launchSmartBomb();
            break;
        default:
            break;
        }
    }
    core.dead = 1;
    core.collidable = 0;
}
