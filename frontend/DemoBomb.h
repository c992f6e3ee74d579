#pragma once
#include "player/SmartBomb.h"

// The shop's positronic charge on show: a smart bomb that never spreads, never fades and is in
// no object list, so nothing collides with it; its flash and rays pulse.
class DemoBomb : public SmartBomb {
public:
    void update() override;
};
