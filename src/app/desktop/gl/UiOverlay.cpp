/*
 * Stacks UiLayers with an optional flat shade under each, and steers one painter through them from
 * bottom to top. Begin readies the layers and aims the painter at the first; while painting, the
 * painter's cover hook calls Shade, which may move it up a layer. Composite then draws shade 0,
 * layer 0, shade 1, layer 1 and so on, which keeps the order of painting. layers_ and shades_ run
 * in parallel and must grow together.
 */
#include "app/desktop/gl/UiOverlay.h"

namespace sf::gl {
namespace {

// Quads in output pixels (origin top-left, as the surface's rows run).
constexpr const char* kVertex = R"(#version 330 core
layout(location = 0) in vec2 aPixel;
uniform vec2 uSize;
out vec2 vUv;
void main() {
    vUv = aPixel / uSize;
    gl_Position = vec4(vUv.x * 2.0 - 1.0, 1.0 - vUv.y * 2.0, 0.0, 1.0);
}
)";

// SDL blends onto the cleared surface as colour times alpha: premultiplied.
constexpr const char* kFragment = R"(#version 330 core
in vec2 vUv;
uniform sampler2D uUi;
out vec4 fragColor;
void main() { fragColor = texture(uUi, vUv); }
)";

// One triangle over the whole output, from the vertex index alone.
constexpr const char* kShadeVertex = R"(#version 330 core
void main() {
    vec2 p = vec2(float((gl_VertexID & 1) * 4 - 1), float((gl_VertexID & 2) * 2 - 1));
    gl_Position = vec4(p, 0.0, 1.0);
}
)";

constexpr const char* kShadeFragment = R"(#version 330 core
uniform vec4 uColor;
out vec4 fragColor;
void main() { fragColor = uColor; }
)";

}  // namespace

UiOverlay::UiOverlay(std::string fontPath)
    : fontPath_(std::move(fontPath)),
      layers_([&] {
          // Reads the member, since the parameter has been moved from by now. This relies on
          // fontPath_ being declared before layers_, and layers_ before painter_, which borrows
          // the first layer's text cache.
          std::vector<std::unique_ptr<UiLayer>> first;
          first.push_back(std::make_unique<UiLayer>(fontPath_));
          return first;
      }()),
      shades_(1),
      painter_(nullptr, layers_[0]->text()),
      program_(kVertex, kFragment),
      shadeProgram_(kShadeVertex, kShadeFragment),
      sizeAt_(program_.Uniform("uSize")),
      shadeColorAt_(shadeProgram_.Uniform("uColor")) {
    // Holds no attributes, but the core profile draws nothing without a vertex array bound.
    glGenVertexArrays(1, &shadeVao_);
    painter_.OnCover([this](Rgba c) { return Shade(c); });
}

UiOverlay::~UiOverlay() {
    glDeleteVertexArrays(1, &shadeVao_);
}

std::string UiOverlay::error() const {
    for (const ShaderProgram* p : {&program_, &shadeProgram_})
        if (!p->valid()) return "a shader did not build: " + p->error();
    return "";
}

void UiOverlay::Begin(int width, int height) {
    width_ = width, height_ = height;
    // Every layer, used this frame or not, clears what it painted last.
    ready_ = layers_[0]->Begin(width, height);
    for (size_t i = 1; i < layers_.size(); ++i) layers_[i]->Begin(width, height);
    shades_.assign(layers_.size(), Rgba{0, 0, 0, 0});
    PaintInto(0);
}

// Renderer, text cache and painted area must switch together: cached textures belong to one
// renderer, and the area decides what that layer uploads and draws.
void UiOverlay::PaintInto(size_t layer) {
    current_ = layer;
    painter_.Retarget(layers_[layer]->renderer(), layers_[layer]->text());
    painter_.NoteInto(&layers_[layer]->painted());
}

// True means the shade will be drawn by GL; false declines it. A shade before any painting becomes
// shades_[0]; one after some painting becomes shades_[1], and painting goes on in layer 1. With
// kMaxShades at 3 the last usable index is 3, so there are at most four layers.
bool UiOverlay::Shade(Rgba color) {
    if (!ready_) return false;
    // Nothing painted in this layer yet, and no shade under it: the shade goes there.
    if (layers_[current_]->PaintedNothing() && shades_[current_].a == 0) {
        shades_[current_] = color;
        return true;
    }
    const size_t next = current_ + 1;
    if (next > kMaxShades) return false;
    if (next == layers_.size()) {
        // A layer added in mid-frame has missed Begin's loop, so it is begun here and joins the
        // list only if that works.
        auto layer = std::make_unique<UiLayer>(fontPath_);
        if (!layer->Begin(width_, height_)) return false;
        layers_.push_back(std::move(layer));
        shades_.push_back(Rgba{0, 0, 0, 0});
    }
    shades_[next] = color;
    PaintInto(next);  // what is batched lands in the layer below first
    return true;
}

void UiOverlay::DrawShade(Rgba c) {
    shadeProgram_.Use();
    glUniform4f(shadeColorAt_, c.r / 255.0f, c.g / 255.0f, c.b / 255.0f, c.a / 255.0f);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    glBindVertexArray(shadeVao_);
    // Vertex ids 0, 1 and 2 give the corners (-1, -1), (3, -1) and (-1, 3), which cover the whole
    // clip square.
    glDrawArrays(GL_TRIANGLES, 0, 3);
    glBindVertexArray(0);
}

void UiOverlay::Composite() {
    // Batched drawing has to reach its layer before the layers upload their pixels.
    painter_.Flush();
    painter_.NoteInto(nullptr);
    if (!ready_) return;
    glDisable(GL_DEPTH_TEST);
    glEnable(GL_BLEND);
    glActiveTexture(GL_TEXTURE0);
    for (size_t i = 0; i < layers_.size(); ++i) {
        if (shades_[i].a > 0) DrawShade(shades_[i]);
        program_.Use();
        glUniform1i(program_.Uniform("uUi"), 0);
        // Set again for each layer because DrawShade changes program and blending. Layer pixels
        // already carry their alpha, so a source factor of alpha would apply it twice and darken
        // soft edges.
        glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
        layers_[i]->Composite(sizeAt_);
    }
}

void UiOverlay::EndFrame() {
    for (const auto& layer : layers_) layer->EndFrame();
}

}  // namespace sf::gl
