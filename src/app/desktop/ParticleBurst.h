#pragma once
// Where the particles of a playing ParticleEffect are, as a pure function
// of how far the burst has got: each particle leaves the effect's origin in
// its own direction (spread evenly round the vertical by the golden angle,
// rising at its own angle), arcs down a little, shrinks and fades. The same
// progress always gives the same picture.
#include <vector>

#include "platform/math/Vec3.h"

namespace sf {

struct Particle {
    Vec3 position;
    float size = 0;   // world units
    float alpha = 0;  // 0..1
};

struct BurstShape {
    int count = 12;
    float particleSize = 0.2f;
    float reach = 1.5f;  // world units travelled by the end of the burst
};

// `progress` is 0 at Play and 1 at the end of the burst's duration.
std::vector<Particle> BurstParticles(Vec3 origin, const BurstShape& shape, float progress);

}  // namespace sf
