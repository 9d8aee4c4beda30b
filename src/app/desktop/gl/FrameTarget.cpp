/*
 * Owns the framebuffers of a frame and moves its pixels on. The order is Begin, drawing, Resolve,
 * then BlitToWindow or Read, which both take the buffer named by readable(). samples_ picks the
 * path: above 0 there is a separate resolved buffer, at 0 the drawing buffer is read directly. The
 * GL context must be current for these calls and for the destructor once buffers exist.
 */
#include "app/desktop/gl/FrameTarget.h"

#include <algorithm>
#include <cstring>

namespace sf::gl {
namespace {

// Can be called again on the same names, since giving a renderbuffer new storage replaces the old.
// Leaves fbo bound.
bool MakeDrawBuffers(int samples, int w, int h, GLuint fbo, GLuint color, GLuint depth) {
    glBindRenderbuffer(GL_RENDERBUFFER, color);
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, GL_RGBA8, w, h);
    glBindRenderbuffer(GL_RENDERBUFFER, depth);
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, GL_DEPTH_COMPONENT24, w, h);
    glBindFramebuffer(GL_FRAMEBUFFER, fbo);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, color);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, depth);
    return glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
}

}  // namespace

FrameTarget::~FrameTarget() {
    Release();
}

void FrameTarget::Release() {
    // The checks let a target that was never begun be destroyed without a GL call.
    if (drawFbo_) glDeleteFramebuffers(1, &drawFbo_);
    if (readFbo_) glDeleteFramebuffers(1, &readFbo_);
    for (GLuint rb : {drawColor_, drawDepth_, readColor_})
        if (rb) glDeleteRenderbuffers(1, &rb);
    // Zeroed so that a second Release does nothing and Begin sees that buffers are needed.
    drawFbo_ = readFbo_ = drawColor_ = drawDepth_ = readColor_ = 0;
}

void FrameTarget::Make(int width, int height) {
    Release();
    width_ = width, height_ = height;
    glGenFramebuffers(1, &drawFbo_);
    GLuint rbs[2];
    glGenRenderbuffers(2, rbs);
    drawColor_ = rbs[0], drawDepth_ = rbs[1];
    GLint maxSamples = 0;
    glGetIntegerv(GL_MAX_SAMPLES, &maxSamples);
    samples_ = std::min(wantedSamples_, static_cast<int>(maxSamples));
    // Without multisampling where the driver refuses it: no one is told.
    if (samples_ < 2 ||
        !MakeDrawBuffers(samples_, width, height, drawFbo_, drawColor_, drawDepth_)) {
        // Must be 0 from here on: readable() then returns the drawing buffer and Resolve does
        // nothing.
        samples_ = 0;
        MakeDrawBuffers(0, width, height, drawFbo_, drawColor_, drawDepth_);
        return;
    }
    glGenFramebuffers(1, &readFbo_);
    glGenRenderbuffers(1, &readColor_);
    glBindRenderbuffer(GL_RENDERBUFFER, readColor_);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, width, height);
    glBindFramebuffer(GL_FRAMEBUFFER, readFbo_);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, readColor_);
}

void FrameTarget::Begin(int width, int height) {
    // A window shrunk to nothing still gets a 1 x 1 buffer, as a framebuffer with a zero-sized
    // attachment is incomplete.
    width = std::max(width, 1), height = std::max(height, 1);
    if (width != width_ || height != height_ || !drawFbo_) Make(width, height);
    glBindFramebuffer(GL_FRAMEBUFFER, drawFbo_);
    glViewport(0, 0, width_, height_);
}

void FrameTarget::Resolve() {
    if (samples_ == 0) return;
    glBindFramebuffer(GL_READ_FRAMEBUFFER, drawFbo_);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, readFbo_);
    // Source and destination rectangles match, as GL requires when resolving samples. Only colour
    // is copied; depth stays behind.
    glBlitFramebuffer(0, 0, width_, height_, 0, 0, width_, height_, GL_COLOR_BUFFER_BIT,
                      GL_NEAREST);
}

void FrameTarget::BlitToWindow() const {
    glBindFramebuffer(GL_READ_FRAMEBUFFER, readable());
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
    glBlitFramebuffer(0, 0, width_, height_, 0, 0, width_, height_, GL_COLOR_BUFFER_BIT,
                      GL_NEAREST);
}

std::optional<FrameImage> FrameTarget::Read() const {
    if (!drawFbo_) return std::nullopt;
    FrameImage image;
    image.width = width_, image.height = height_;
    const size_t row = static_cast<size_t>(width_) * 3;
    std::vector<uint8_t> bottomUp(row * static_cast<size_t>(height_));
    glBindFramebuffer(GL_READ_FRAMEBUFFER, readable());
    // Rows are packed tightly. With GL's default alignment of 4, a width of 5 would pad its
    // 15-byte rows to 16 and write past the buffer.
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, width_, height_, GL_RGB, GL_UNSIGNED_BYTE, bottomUp.data());
    // GL's rows start at the bottom; the image's at the top.
    image.rgb.resize(bottomUp.size());
    for (int y = 0; y < height_; ++y)
        std::memcpy(image.rgb.data() + static_cast<size_t>(y) * row,
                    bottomUp.data() + static_cast<size_t>(height_ - 1 - y) * row, row);
    return image;
}

}  // namespace sf::gl
