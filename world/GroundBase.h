#pragma once
#include "engine/Node.h"

// What the game asks of the terrain under the stage: scroll it and sample its height.
class GroundBase : public Node {
public:
    virtual void scroll(float dy) = 0;
    virtual float getHeight(float x, float z) = 0;
};
