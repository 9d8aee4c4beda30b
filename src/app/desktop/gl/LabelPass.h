#pragma once
// The world's text labels: each a camera-facing quad at its anchor, its
// text drawn by SDL_ttf into a texture (cached by text and pixel size).
// Labels are depth-tested against the world, but pulled kPull metres
// toward the camera first: what stands just in front of a label (the
// player at a shelf, an item flying past, the object it names) does not
// cover it, while walls and machines further in front still hide it.
#include <SDL_ttf.h>
#include <epoxy/gl.h>

#include <cstdint>
#include <map>
#include <string>
#include <utility>

#include "app/desktop/gl/ShaderProgram.h"
#include "app/desktop/gl/WorldFrame.h"



namespace sf::gl {

class LabelPass {
public:
    static constexpr float kPull = 1.5f;

    explicit LabelPass(std::string fontPath);
    ~LabelPass();
    LabelPass(const LabelPass&) = delete;
    LabelPass& operator=(const LabelPass&) = delete;

    std::string error() const { return program_.valid() ? "" : program_.error(); }
    void Draw(const std::vector<LabelSpec>& labels, const CameraView& camera, int outputHeight);
    // Ages the cache; textures unused for a while are freed.
    void EndFrame();
    // Label textures made so far.
    size_t texturesBuilt() const { return texturesBuilt_; }

private:
    struct Texture {
        GLuint id = 0;
        int width = 0, height = 0;
        uint64_t lastUsed = 0;
    };
    const Texture* TextureOf(const std::string& text, int pixelSize);
    TTF_Font* FontOfSize(int pixelSize);
    float PixelsPerUnit(const CameraView& camera, Vec3 at, int outputHeight) const;

    std::string fontPath_;
    bool fontFailed_ = false;
    std::map<int, TTF_Font*> fonts_;
    std::map<std::pair<std::string, int>, Texture> textures_;
    uint64_t frame_ = 0;
    ShaderProgram program_;
    GLuint vao_ = 0, vbo_ = 0;
    size_t texturesBuilt_ = 0;
};

}  // namespace sf::gl
