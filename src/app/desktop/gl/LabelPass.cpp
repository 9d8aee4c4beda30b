/*
 * Draws world-space text as textured quads that face the camera. For each label Draw works out its
 * height in pixels, fetches a texture of the text at that size and places a quad by the label's
 * alignment. Fonts are kept by size and textures by text and size, so an unchanged label costs no
 * new rendering. EndFrame, called once a frame, advances the counter that ages textures and drops
 * those long unused.
 */
#include "app/desktop/gl/LabelPass.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>

#include "app/desktop/TextRenderer.h"

namespace sf::gl {
namespace {

// A texture last used in frame 10 is deleted when the counter reaches 131.
constexpr uint64_t kKeepFrames = 120;

// Pulls each corner towards the eye so that a label is not buried in the surface it sits on. In
// perspective, scaling the whole view position leaves x/z and y/z alone, and the max keeps z just
// beyond the near plane: with uNear 0.1, uPull 0.5 and a corner 0.4 straight ahead, z becomes
// 0.101 rather than negative. The tiny lower limits avoid division by zero.
constexpr const char* kVertex = R"(#version 330 core
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec2 aUv;
uniform mat4 uView;
uniform mat4 uProjection;
uniform float uPull;
uniform float uNear;
uniform bool uOrthographic;
out vec2 vUv;
void main() {
    vec4 v = uView * vec4(aPosition, 1.0);
    // Along the ray from the eye: the same pixel, nearer in depth.
    if (uOrthographic) {
        v.z -= uPull;
    } else {
        float d = length(v.xyz);
        float pulled = max(d - uPull, uNear * 1.01 * d / max(v.z, 1e-4));
        v.xyz *= pulled / max(d, 1e-6);
    }
    vUv = aUv;
    gl_Position = uProjection * v;
}
)";

// Takes just the coverage from the texture and the colour from the uniform, so labels that differ
// in colour alone can share a texture.
constexpr const char* kFragment = R"(#version 330 core
in vec2 vUv;
uniform sampler2D uText;
uniform vec4 uColor;
out vec4 fragColor;
void main() {
    float a = texture(uText, vUv).a * uColor.a;
    if (a <= 0.0) discard;
    fragColor = vec4(uColor.rgb, a);
}
)";

// The constructor's attribute pointers depend on this layout: three floats of position, then two
// of texture coordinates.
struct LabelVertex {
    Vec3 position;
    float u, v;
};

// -1, 0 or +1: where the text sits from its anchor along x (right of it,
// centred, left of it) and y (below, centred, above), as the painter does.
void Offsets(TextAlignment a, float& column, float& row) {
    switch (a) {
        case TextAlignment::TopLeft: column = 1, row = -1; break;
        case TextAlignment::Top: column = 0, row = -1; break;
        case TextAlignment::TopRight: column = -1, row = -1; break;
        case TextAlignment::Left: column = 1, row = 0; break;
        case TextAlignment::Right: column = -1, row = 0; break;
        case TextAlignment::BottomLeft: column = 1, row = 1; break;
        case TextAlignment::Bottom: column = 0, row = 1; break;
        case TextAlignment::BottomRight: column = -1, row = 1; break;
        default: column = 0, row = 0; break;
    }
}

}  // namespace

LabelPass::LabelPass(std::string fontPath) : fontPath_(std::move(fontPath)), program_(kVertex, kFragment) {
    glGenVertexArrays(1, &vao_);
    glGenBuffers(1, &vbo_);
    glBindVertexArray(vao_);
    glBindBuffer(GL_ARRAY_BUFFER, vbo_);
    const auto stride = static_cast<GLsizei>(sizeof(LabelVertex));
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride, nullptr);
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<const void*>(3 * sizeof(float)));
    glBindVertexArray(0);
}

// Needs the GL context still current and SDL_ttf not yet shut down.
LabelPass::~LabelPass() {
    for (auto& [key, t] : textures_) glDeleteTextures(1, &t.id);
    for (auto& [size, font] : fonts_) TTF_CloseFont(font);
    glDeleteBuffers(1, &vbo_);
    glDeleteVertexArrays(1, &vao_);
}

// Opens each size once. A failed open stops later attempts at any new or known size, whereas
// SDL_ttf not being ready just gives null for now and may succeed on a later call.
TTF_Font* LabelPass::FontOfSize(int pixelSize) {
    if (fontFailed_ || !TTF_WasInit()) return nullptr;
    if (auto it = fonts_.find(pixelSize); it != fonts_.end()) return it->second;
    TTF_Font* font = TTF_OpenFont(fontPath_.c_str(), pixelSize);
    if (!font) {
        fontFailed_ = true;  // the text renderer has said so already
        return nullptr;
    }
    return fonts_[pixelSize] = font;
}

// Returns null when the text cannot be rendered. The pointer leads into the cache, so it must not
// be kept past EndFrame, which may erase the entry.
const LabelPass::Texture* LabelPass::TextureOf(const std::string& text, int pixelSize) {
    const auto key = std::make_pair(text, pixelSize);
    if (auto it = textures_.find(key); it != textures_.end()) {
        // Marks the texture as used in this frame, which keeps EndFrame from dropping it.
        it->second.lastUsed = frame_;
        return &it->second;
    }
    TTF_Font* font = FontOfSize(pixelSize);
    if (!font) return nullptr;
    const std::string lines = OneBreakPerLine(text);
    // Rendered in white, since the shader adds the colour; a wrap length of 0 breaks lines only at
    // newlines.
    SDL_Surface* rendered = TTF_RenderUTF8_Blended_Wrapped(font, lines.c_str(), SDL_Color{255, 255, 255, 255}, 0);
    SDL_Surface* rgba = rendered ? SDL_ConvertSurfaceFormat(rendered, SDL_PIXELFORMAT_ABGR8888, 0) : nullptr;
    if (rendered) SDL_FreeSurface(rendered);
    if (!rgba) return nullptr;
    Texture t{0, rgba->w, rgba->h, frame_};
    glGenTextures(1, &t.id);
    glBindTexture(GL_TEXTURE_2D, t.id);
    // A surface's rows may be padded beyond its width, so GL is told the true row length in
    // pixels, at 4 bytes each. The setting is global and is put back afterwards, or later uploads
    // would read their rows wrongly.
    glPixelStorei(GL_UNPACK_ROW_LENGTH, rgba->pitch / 4);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, rgba->w, rgba->h, 0, GL_RGBA, GL_UNSIGNED_BYTE, rgba->pixels);
    glPixelStorei(GL_UNPACK_ROW_LENGTH, 0);
    // There are no mipmaps, and GL's default minifying filter would need them for the texture to
    // be usable.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    SDL_FreeSurface(rgba);
    ++texturesBuilt_;
    return &(textures_[key] = t);
}

// At depth 10 with halfHeightPerDepth 0.5 the view is 5 units high each way, so an output 1000
// pixels high gives 100 pixels per unit. An orthographic camera has the same scale at any depth. A
// point at or behind a perspective eye gives 0, and Draw then skips the label.
float LabelPass::PixelsPerUnit(const CameraView& camera, Vec3 at, int outputHeight) const {
    const float depth = Vec3::Dot(at - camera.eye, camera.forward());
    const float halfH = camera.orthographic ? camera.orthographicSize : depth * camera.halfHeightPerDepth;
    return halfH > 0 ? static_cast<float>(outputHeight) * 0.5f / halfH : 0.0f;
}

void LabelPass::Draw(const std::vector<LabelSpec>& labels, const CameraView& camera, int outputHeight) {
    if (labels.empty()) return;
    program_.Use();
    glUniformMatrix4fv(program_.Uniform("uView"), 1, GL_FALSE, camera.view.data());
    glUniformMatrix4fv(program_.Uniform("uProjection"), 1, GL_FALSE, camera.projection.data());
    glUniform1f(program_.Uniform("uPull"), kPull);
    glUniform1f(program_.Uniform("uNear"), camera.nearClip);
    glUniform1i(program_.Uniform("uOrthographic"), camera.orthographic ? 1 : 0);
    glUniform1i(program_.Uniform("uText"), 0);
    glActiveTexture(GL_TEXTURE0);
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    glEnable(GL_DEPTH_TEST);
    // Labels are hidden by nearer things in the world but write no depth, so the clear parts of
    // one quad cannot cut out another label.
    glDepthMask(GL_FALSE);
    glBindVertexArray(vao_);
    glBindBuffer(GL_ARRAY_BUFFER, vbo_);
    const Vec3 right = camera.right(), up = camera.up();
    for (const LabelSpec& label : labels) {
        const float ppu = PixelsPerUnit(camera, label.anchor, outputHeight);
        const float pixels = label.size * ppu;
        // The negated test also skips a size that is NaN.
        if (!(pixels >= TextRenderer::kMinPixelSize)) continue;
        // Text is rendered at a whole pixel size up to the maximum; a label closer than that is
        // stretched from the largest texture.
        const int size = static_cast<int>(std::lround(std::min(pixels, 1.0f * TextRenderer::kMaxPixelSize)));
        const Texture* t = TextureOf(label.text, size);
        if (!t) continue;
        // World size of the texture: its pixels at the label's line height.
        const float perPixel = label.size / static_cast<float>(size);
        // A label of size 0.5 rendered at 50 pixels has 0.01 units per pixel, so a texture 120
        // pixels wide spans 1.2 units. Rounding the pixel size therefore does not change the
        // label's line height in the world.
        const float w = static_cast<float>(t->width) * perPixel, h = static_cast<float>(t->height) * perPixel;
        float column = 0, row = 0;
        Offsets(label.alignment, column, row);
        // TopLeft gives column 1 and row -1, moving the centre half a width right and half a
        // height down, which leaves the quad's top left corner on the anchor.
        const Vec3 centre = label.anchor + right * (column * w * 0.5f) + up * (row * h * 0.5f);
        const Vec3 dx = right * (w * 0.5f), dy = up * (h * 0.5f);
        // The surface's first row is the top of the text, so v is 0 along the upper edge and 1
        // along the lower.
        const LabelVertex quad[6] = {{centre - dx - dy, 0, 1}, {centre + dx - dy, 1, 1}, {centre + dx + dy, 1, 0},
                                     {centre - dx - dy, 0, 1}, {centre + dx + dy, 1, 0}, {centre - dx + dy, 0, 0}};
        glBufferData(GL_ARRAY_BUFFER, sizeof quad, quad, GL_STREAM_DRAW);
        glBindTexture(GL_TEXTURE_2D, t->id);
        glUniform4f(program_.Uniform("uColor"), label.color.r, label.color.g, label.color.b, label.color.a);
        glDrawArrays(GL_TRIANGLES, 0, 6);
    }
    glBindVertexArray(0);
    // Depth writes are turned back on for what is drawn next; blending and the depth test stay
    // enabled.
    glDepthMask(GL_TRUE);
}

void LabelPass::EndFrame() {
    ++frame_;
    for (auto it = textures_.begin(); it != textures_.end();) {
        if (it->second.lastUsed + kKeepFrames < frame_) {
            glDeleteTextures(1, &it->second.id);
            // Erasing invalidates the iterator, so the loop goes on from the one erase returns.
            it = textures_.erase(it);
        } else {
            ++it;
        }
    }
}

}  // namespace sf::gl
