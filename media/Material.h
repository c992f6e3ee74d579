#pragma once
#include "engine/Vector3.h"

// The lighting record of a lit drawable: ambient, diffuse, specular and emission RGBA, shininess.
struct material {
    float ambient[4] = {1.0f, 1.0f, 1.0f, 1.0f};
    float diffuse[4] = {1.0f, 1.0f, 1.0f, 1.0f};
    float specular[4] = {1.0f, 1.0f, 1.0f, 1.0f};
    float emission[4] = {1.0f, 1.0f, 1.0f, 1.0f};
    float shininess = 1.0f;

    // Each copies R, G, B and keeps the alpha.
    void setAmbient(const Vector3& rgb) { setRgb(ambient, rgb); }
    void setDiffuse(const Vector3& rgb) { setRgb(diffuse, rgb); }
    void setSpecular(const Vector3& rgb) { setRgb(specular, rgb); }
    void setEmission(const Vector3& rgb) { setRgb(emission, rgb); }

    // Sets the four colours and the shininess on both faces.
    void bind() const;

private:
    static void setRgb(float* colour, const Vector3& rgb) {
        colour[0] = rgb.x;
        colour[1] = rgb.y;
        colour[2] = rgb.z;
    }
};
