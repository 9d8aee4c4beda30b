#pragma once
// Where a frame is drawn: a multisampled colour and depth framebuffer (4
// samples where the driver offers them, else one), resolved into a plain
// one that stays readable until the next frame and is copied to the window.
#include <epoxy/gl.h>

#include <optional>

#include "app/desktop/Screenshot.h"

namespace sf::gl {

class FrameTarget {
public:
    FrameTarget() = default;
    ~FrameTarget();
    FrameTarget(const FrameTarget&) = delete;
    FrameTarget& operator=(const FrameTarget&) = delete;

    // (Re)makes the buffers when the size changed, then binds the drawing one.
    void Begin(int width, int height);
    // Resolves the samples into the readable buffer.
    void Resolve();
    // Copies the resolved frame to the window's framebuffer.
    void BlitToWindow() const;
    // The resolved frame, rows top to bottom.
    std::optional<FrameImage> Read() const;
    int samples() const { return samples_; }

private:
    void Make(int width, int height);
    void Release();

    int width_ = 0, height_ = 0, samples_ = 0;
    GLuint drawFbo_ = 0, drawColor_ = 0, drawDepth_ = 0;
    GLuint readFbo_ = 0, readColor_ = 0;
};

}  // namespace sf::gl
