#include "app/desktop/gl/ShadowMap.h"

#include <algorithm>
#include <cmath>

#include "app/desktop/gl/WorldFrame.h"

namespace sf::gl {
namespace {

constexpr float kLightDistance = 60;
constexpr float kDepthRange = 140;
// How much wider than the camera's view at the floor the light's box is, so
// casters just off-screen still throw their shadows in.
constexpr float kMargin = 1.4f;
constexpr float kMinFocusDistance = 2, kMaxFocusDistance = 60;

// Where the view axis meets the floor (y = 0), or a point ahead of the eye.
float FocusDistance(const CameraView& camera) {
    const Vec3 f = camera.forward();
    if (f.y < -0.05f) return std::clamp(-camera.eye.y / f.y, kMinFocusDistance, kMaxFocusDistance);
    return 15;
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
    const float distance = FocusDistance(camera);
    const Vec3 focus = camera.eye + camera.forward() * distance;
    const float halfH =
        camera.orthographic ? camera.orthographicSize : distance * camera.halfHeightPerDepth;
    // The floor seen at a slant stretches the view along the axis.
    const float radius = std::max(halfH * std::max(aspect, 1.0f), halfH * 1.6f) * kMargin + 2;
    const Vec3 eye = focus + towardLight * kLightDistance;
    const Mat4 view = ViewOf(eye, Quat::LookRotation(-towardLight, Vec3::Up()));
    lightViewProjection_ = Orthographic(radius, radius, 0.1f, kDepthRange) * view;
}

void ShadowMap::Begin() {
    glBindFramebuffer(GL_FRAMEBUFFER, fbo_);
    glViewport(0, 0, size_, size_);
    glClear(GL_DEPTH_BUFFER_BIT);
}

}  // namespace sf::gl
