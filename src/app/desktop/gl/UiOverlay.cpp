#include "app/desktop/gl/UiOverlay.h"

#include <algorithm>

namespace sf::gl {
namespace {

// A triangle covering the screen; the surface's first row is the top.
constexpr const char* kVertex = R"(#version 330 core
out vec2 vUv;
void main() {
    vec2 p = vec2((gl_VertexID << 1) & 2, gl_VertexID & 2);
    vUv = vec2(p.x, 1.0 - p.y);
    gl_Position = vec4(p * 2.0 - 1.0, 0.0, 1.0);
}
)";

// SDL blends onto the cleared surface as colour times alpha: premultiplied.
constexpr const char* kFragment = R"(#version 330 core
in vec2 vUv;
uniform sampler2D uUi;
out vec4 fragColor;
void main() { fragColor = texture(uUi, vUv); }
)";

}  // namespace

UiOverlay::UiOverlay(std::string fontPath)
    : text_(std::move(fontPath)), painter_(nullptr, text_), program_(kVertex, kFragment) {
    glGenTextures(1, &texture_);
    glBindTexture(GL_TEXTURE_2D, texture_);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glGenVertexArrays(1, &vao_);
}

UiOverlay::~UiOverlay() {
    text_.Clear();
    if (software_) SDL_DestroyRenderer(software_);
    if (surface_) SDL_FreeSurface(surface_);
    glDeleteVertexArrays(1, &vao_);
    glDeleteTextures(1, &texture_);
}

std::string UiOverlay::error() const { return program_.valid() ? "" : "a shader did not build: " + program_.error(); }

bool UiOverlay::Resize(int width, int height) {
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_Renderer* software = surface ? SDL_CreateSoftwareRenderer(surface) : nullptr;
    if (!software) {
        if (surface) SDL_FreeSurface(surface);
        return false;
    }
    painter_.SetRenderer(software);  // drops the old renderer's text first
    if (software_) SDL_DestroyRenderer(software_);
    if (surface_) SDL_FreeSurface(surface_);
    surface_ = surface;
    software_ = software;
    return true;
}

void UiOverlay::Begin(int width, int height) {
    width = std::max(width, 1), height = std::max(height, 1);
    if ((!surface_ || surface_->w != width || surface_->h != height) && !Resize(width, height)) return;
    SDL_SetRenderDrawBlendMode(software_, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(software_, 0, 0, 0, 0);
    SDL_RenderClear(software_);
}

void UiOverlay::Composite() {
    if (!surface_) return;
    painter_.Flush();
    glBindTexture(GL_TEXTURE_2D, texture_);
    glPixelStorei(GL_UNPACK_ROW_LENGTH, surface_->pitch / 4);
    if (textureW_ != surface_->w || textureH_ != surface_->h) {
        textureW_ = surface_->w, textureH_ = surface_->h;
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, textureW_, textureH_, 0, GL_BGRA, GL_UNSIGNED_BYTE, surface_->pixels);
    } else {
        glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, textureW_, textureH_, GL_BGRA, GL_UNSIGNED_BYTE, surface_->pixels);
    }
    glPixelStorei(GL_UNPACK_ROW_LENGTH, 0);
    glDisable(GL_DEPTH_TEST);
    glEnable(GL_BLEND);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    program_.Use();
    glActiveTexture(GL_TEXTURE0);
    glUniform1i(program_.Uniform("uUi"), 0);
    glBindVertexArray(vao_);
    glDrawArrays(GL_TRIANGLES, 0, 3);
    glBindVertexArray(0);
}

}  // namespace sf::gl
