#include "app/desktop/gl/ShadowMap.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "app/desktop/gl/WorldFrame.h"

namespace sf::gl {
namespace {

constexpr float kLightDistance = 60;
constexpr float kDepthRange = 140;
// What receives shadows lies between the floor and this height (metres).
constexpr float kReceiverTop = 4;
// Beyond the view's corners, for the shadow filter's reach and rounding.
constexpr float kEdge = 0.75f;
constexpr float kMaxViewDistance = 60;

// Where a ray from the eye meets the plane y = h, no nearer than the near
// clip and no further than kMaxViewDistance (a ray that never comes down
// to the plane stops there).
Vec3 OnPlane(Vec3 origin, Vec3 direction, float h, float nearClip) {
    float t = kMaxViewDistance;
    if (std::abs(direction.y) > 1e-4f) {
        const float hit = (h - origin.y) / direction.y;
        if (hit > 0)
            t = std::min(hit, kMaxViewDistance);
        else if (origin.y > h)
            t = kMaxViewDistance;  // looking up, away from it
        else
            t = nearClip;  // already below it
    }
    return origin + direction * std::max(t, nearClip);
}

// The part of the receiving slab the camera sees, as the corners of its
// four edge rays on the floor and at kReceiverTop.
std::array<Vec3, 8> SeenSlabCorners(const CameraView& camera, float aspect) {
    const Vec3 right = camera.right(), up = camera.up(), forward = camera.forward();
    std::array<Vec3, 8> out;
    size_t n = 0;
    for (float sx : {-1.0f, 1.0f})
        for (float sy : {-1.0f, 1.0f}) {
            Vec3 origin = camera.eye, direction = forward;
            if (camera.orthographic) {
                origin += right * (sx * camera.orthographicSize * aspect) +
                          up * (sy * camera.orthographicSize);
            } else {
                const float t = camera.halfHeightPerDepth;
                direction = (forward + right * (sx * t * aspect) + up * (sy * t)).Normalized();
            }
            for (float h : {0.0f, kReceiverTop})
                out[n++] = OnPlane(origin, direction, h, camera.nearClip);
        }
    return out;
}

}  // namespace

ShadowMap::ShadowMap(int size) : size_(size) {
    glGenTextures(1, &texture_);
    glBindTexture(GL_TEXTURE_2D, texture_);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_DEPTH_COMPONENT24, size_, size_, 0, GL_DEPTH_COMPONENT,
                 GL_UNSIGNED_INT, nullptr);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_BORDER);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_BORDER);
    const float lit[4] = {1, 1, 1, 1};  // outside the map: no shadow
    glTexParameterfv(GL_TEXTURE_2D, GL_TEXTURE_BORDER_COLOR, lit);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_FUNC, GL_LEQUAL);
    glGenFramebuffers(1, &fbo_);
    glBindFramebuffer(GL_FRAMEBUFFER, fbo_);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, texture_, 0);
    glDrawBuffer(GL_NONE);
    glReadBuffer(GL_NONE);
}

ShadowMap::~ShadowMap() {
    glDeleteFramebuffers(1, &fbo_);
    glDeleteTextures(1, &texture_);
}

void ShadowMap::Fit(const CameraView& camera, Vec3 towardLight, float aspect) {
    // A caster shades a point it can see only along the light's ray through
    // that point: the light's box needs to span, across the light, no more
    // than the receivers the camera sees.
    const Quat rotation = Quat::LookRotation(-towardLight, Vec3::Up());
    const Vec3 across = rotation * Vec3::Right(), lightUp = rotation * Vec3::Up();
    float x0 = 1e30f, x1 = -1e30f, y0 = 1e30f, y1 = -1e30f;
    Vec3 middle;
    for (const Vec3& p : SeenSlabCorners(camera, aspect)) {
        const float x = Vec3::Dot(p, across), y = Vec3::Dot(p, lightUp);
        x0 = std::min(x0, x), x1 = std::max(x1, x), y0 = std::min(y0, y), y1 = std::max(y1, y);
        middle += p * (1.0f / 8);
    }
    const Vec3 onAxis = middle + across * ((x0 + x1) * 0.5f - Vec3::Dot(middle, across)) +
                        lightUp * ((y0 + y1) * 0.5f - Vec3::Dot(middle, lightUp));
    const Vec3 eye = onAxis + towardLight * kLightDistance;
    const float halfW = (x1 - x0) * 0.5f + kEdge, halfH = (y1 - y0) * 0.5f + kEdge;
    lightViewProjection_ = Orthographic(halfW, halfH, 0.1f, kDepthRange) * ViewOf(eye, rotation);
}

void ShadowMap::Begin() {
    glBindFramebuffer(GL_FRAMEBUFFER, fbo_);
    glViewport(0, 0, size_, size_);
    glClear(GL_DEPTH_BUFFER_BIT);
}

}  // namespace sf::gl
