#pragma once
#include <vector>

#include "bosses/AnnorBolt.h"

// A heavy plasma ball: it leaves straight to the left, homes on the ship for a few steps and then
// keeps its heading.
class AnnorPlasma : public AnnorBolt {
public:
    explicit AnnorPlasma(int difficulty);

private:
    static Launch plasmaLaunch(int difficulty);
};

extern std::vector<CollisionSphere> annorPlasmaSpheres;
