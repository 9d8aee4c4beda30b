#pragma once
// Vec3 to and from the float triples Recast and Detour take.
#include "platform/math/Vec3.h"

namespace sf {

struct DtVec {
    float v[3];
    operator const float*() const { return v; }  // NOLINT: passes straight into Detour calls
    operator float*() { return v; }              // NOLINT
};

inline DtVec ToDt(Vec3 p) { return {{p.x, p.y, p.z}}; }
inline Vec3 FromDt(const float* f) { return {f[0], f[1], f[2]}; }

}  // namespace sf
