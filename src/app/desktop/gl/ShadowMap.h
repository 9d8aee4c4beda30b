#pragma once
// The directional light's depth map: the casters drawn from the light into
// a depth texture, fitted around what the camera sees between the floor and
// a few metres up, so lit passes can tell what is in shadow.
#include <epoxy/gl.h>

#include "app/desktop/gl/GlMatrix.h"

namespace sf::gl {

struct CameraView;

class ShadowMap {
  public:
    // `size` texels a side.
    explicit ShadowMap(int size);
    ~ShadowMap();
    ShadowMap(const ShadowMap&) = delete;
    ShadowMap& operator=(const ShadowMap&) = delete;

    // Fits the light's box to the camera.
    void Fit(const CameraView& camera, Vec3 towardLight, float aspect);
    // Binds and clears the depth target.
    void Begin();
    const Mat4& lightViewProjection() const { return lightViewProjection_; }
    GLuint texture() const { return texture_; }

  private:
    int size_;
    GLuint fbo_ = 0, texture_ = 0;
    Mat4 lightViewProjection_;
};

}  // namespace sf::gl
