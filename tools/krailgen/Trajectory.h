// Trajectory files: control points with key frames that face along the path.
#pragma once

#include "krailgen/Recipe.h"

namespace gen {

// "trajectory name points=x,y;x,y;... factor=1 [face=path|left]": key frames point the model's
// nose (third axis) along the path in the play plane, with its up axis kept upward.
Bytes buildTrajectory(const Recipe& r);

}  // namespace gen
