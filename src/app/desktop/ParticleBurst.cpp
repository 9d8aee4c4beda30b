/*
 * Works out each particle from its index and the progress alone, with no stored state or random
 * source. Multiples of irrational constants, cut to their fractions, scatter the angles and speeds
 * without an obvious pattern.
 */
#include "app/desktop/ParticleBurst.h"

#include <algorithm>
#include <cmath>

namespace sf {
namespace {
constexpr float kGoldenAngle = 2.39996323f;  // radians
constexpr int kMaxParticles = 512;           // data could ask for millions

float Fraction(float v) { return v - std::floor(v); }
}  // namespace

std::vector<Particle> BurstParticles(Vec3 origin, const BurstShape& shape, float progress) {
    const float u = std::clamp(progress, 0.0f, 1.0f);
    const int n = std::clamp(shape.count, 0, kMaxParticles);
    std::vector<Particle> out;
    out.reserve(static_cast<size_t>(n));
    for (int i = 0; i < n; ++i) {
        const float fi = static_cast<float>(i);
        const float around = fi * kGoldenAngle;
        const float rise = 0.3f + 0.9f * Fraction(fi * 0.618034f);  // radians above the horizon
        const float speed = 0.65f + 0.35f * Fraction(fi * 0.381966f + 0.5f);
        const float d = shape.reach * speed * u;
        const Vec3 dir{std::cos(rise) * std::cos(around), std::sin(rise), std::cos(rise) * std::sin(around)};
        // The drop grows with the square of u while the travel is linear, which bends the path.
        // Halfway with reach 1.5 it is 0.8 * 1.5 * 0.25 = 0.3.
        const Vec3 fall{0, -0.8f * shape.reach * u * u, 0};
        out.push_back({origin + dir * d + fall, shape.particleSize * (1 - 0.5f * u), 1 - u});
    }
    return out;
}

}  // namespace sf
