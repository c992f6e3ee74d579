#pragma once
#include "media/Light.h"

// A light with fixed colours (menus, the ending).
class StaticLight : public Light {
public:
    void apply(int index) override { applyColours(index); }
};
