// Meshes: parts (lofted hulls, wings, boxes, cylinders, rough spheres, ring sectors) built into
// one triangle soup with smooth normals, then written as .lml with a bounding-sphere tree.
#pragma once

#include "krailgen/Recipe.h"

namespace gen {

struct V3 {
  float x = 0, y = 0, z = 0;
};
inline V3 operator+(V3 a, V3 b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
inline V3 operator-(V3 a, V3 b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
inline V3 operator*(V3 a, float k) { return {a.x * k, a.y * k, a.z * k}; }
inline float dot(V3 a, V3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
inline V3 cross(V3 a, V3 b) { return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x}; }
inline float length(V3 a) { return std::sqrt(dot(a, a)); }
inline V3 unit(V3 a) { float l = length(a); return l > 0 ? a * (1 / l) : V3{0, 1, 0}; }

struct Corner {
  V3 p;
  float u = 0, v = 0;
  int uvMode = 0;  // 0 as given, 1 planar from above (x, z), 2 planar from the side (z, y)
};

struct Sphere {
  V3 c;
  float r;
};

class MeshBuilder {
public:
  void triangle(Corner a, Corner b, Corner c, float smoothDegrees);
  // Everything the builder holds, in .lml layout.
  Bytes toLml(const std::string& texture, const float material[17], int sphereCount, float sphereScale) const;
  std::vector<Sphere> sphereTree(int count, float scale) const;
  size_t triangleCount() const { return tris_.size(); }
  void bounds(V3& lo, V3& hi) const;

  struct Tri {
    Corner c[3];
    float smooth;
  };
  std::vector<Tri> tris_;
};

// Builds the mesh of a "mesh" recipe with its part lines.
Bytes buildMesh(const Recipe& r);

}  // namespace gen
