#pragma once
#include <cstdint>
#include <cstring>
#include <string>

// Little-endian writers for the binary files the game reads, and the smallest mesh file.
class FileBytes {
public:
    static void u16(std::string& out, uint16_t v) { out.push_back(char(v & 0xff)); out.push_back(char(v >> 8)); }
    static void u32(std::string& out, uint32_t v) { for (int i = 0; i < 4; ++i) out.push_back(char((v >> (8 * i)) & 0xff)); }
    static void f32(std::string& out, float f) { uint32_t v; std::memcpy(&v, &f, 4); u32(out, v); }

    // A mesh of one triangle textured "skin.tga" whose tree is one sphere of the given radius
    // without a triangle.
    static std::string lml(float radius)
    {
        std::string out = "LML1";
        for (int i = 0; i < 12; ++i) f32(out, 0.5f);
        for (float e : {0.0f, 0.0f, 0.0f, 1.0f}) f32(out, e);
        f32(out, 8.0f);
        std::string name(256, '\0');
        std::memcpy(&name[0], "skin.tga", 8);
        out += name;
        u32(out, 3);
        for (float p : {0.0f, 0.0f, 0.0f, 1.0f, 0.0f, 0.0f, 0.0f, 1.0f, 0.0f}) f32(out, p);
        for (int i = 0; i < 3; ++i) { u16(out, 0); u16(out, 0); u16(out, 32767); }
        for (int i = 0; i < 3; ++i) { f32(out, 0.5f); f32(out, 0.5f); }
        u32(out, 0);              // strips
        u32(out, 3);              // triangle indices
        for (uint16_t i : {0, 1, 2}) u16(out, i);
        u32(out, 1);              // spheres
        for (float f : {0.0f, 0.0f, 0.0f, radius}) f32(out, f);
        u32(out, 0xffffffffu);
        u32(out, 0);              // collision indices
        return out;
    }
};
