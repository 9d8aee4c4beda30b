#pragma once
// Where a frame is drawn: a multisampled colour and depth framebuffer (as
// many samples as wanted, up to what the driver offers), resolved into a
// plain one that stays readable until the next frame and is copied to the
// window. Without multisampling the frame is drawn straight into the
// readable one.
#include <epoxy/gl.h>

#include <optional>

#include "app/desktop/Screenshot.h"

namespace sf::gl {

class FrameTarget {
  public:
    // Samples wanted; 0 or 1 for none.
    explicit FrameTarget(int wantedSamples) : wantedSamples_(wantedSamples) {}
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
    GLuint drawFramebuffer() const { return drawFbo_; }

  private:
    void Make(int width, int height);
    void Release();
    // The framebuffer holding the finished frame.
    GLuint readable() const { return samples_ > 0 ? readFbo_ : drawFbo_; }

    int wantedSamples_;
    int width_ = 0, height_ = 0, samples_ = 0;
    GLuint drawFbo_ = 0, drawColor_ = 0, drawDepth_ = 0;
    GLuint readFbo_ = 0, readColor_ = 0;
};

}  // namespace sf::gl
