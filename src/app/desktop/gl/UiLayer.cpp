/*
 * Keeps a CPU surface that SDL paints, a GL texture holding the same pixels, and a CPU copy of
 * what was last uploaded. A frame runs Begin, then painting through renderer() with the areas
 * noted in painted(), then Composite. Composite uploads the bands that differ, draws them and
 * hands painted_ over to lastPainted_, which tells the next Begin what to clear. Pixels painted
 * without being noted are neither uploaded by band, drawn nor cleared.
 */
#include "app/desktop/gl/UiLayer.h"

#include <algorithm>
#include <cstring>

namespace sf::gl {

UiLayer::UiLayer(std::string fontPath) : text_(std::move(fontPath)) {
    glGenTextures(1, &texture_);
    glBindTexture(GL_TEXTURE_2D, texture_);
    // No mipmaps are ever supplied, so GL's default mipmapped minifying filter would leave the
    // texture incomplete. Storage comes with the first upload.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glGenVertexArrays(1, &vao_);
    glGenBuffers(1, &vbo_);
    glBindVertexArray(vao_);
    glBindBuffer(GL_ARRAY_BUFFER, vbo_);
    glEnableVertexAttribArray(0);
    // The vertex array remembers vbo_ by name, so DrawPainted can refill the buffer without
    // describing the attribute again.
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, 2 * sizeof(float), nullptr);
    glBindVertexArray(0);
}

UiLayer::~UiLayer() {
    // Order matters: the cached text textures belong to the renderer, and the renderer draws into
    // the surface.
    text_.Clear();
    if (software_) SDL_DestroyRenderer(software_);
    if (surface_) SDL_FreeSurface(surface_);
    glDeleteBuffers(1, &vbo_);
    glDeleteVertexArrays(1, &vao_);
    glDeleteTextures(1, &texture_);
}

// Makes the new surface and renderer before letting go of the old ones, so a failure leaves the
// current pair in place and makes Begin return false.
bool UiLayer::Resize(int width, int height) {
    SDL_Surface* surface =
        SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_Renderer* software = surface ? SDL_CreateSoftwareRenderer(surface) : nullptr;
    if (!software) {
        if (surface) SDL_FreeSurface(surface);
        return false;
    }
    text_.Clear();  // its textures belong to the old renderer
    if (software_) SDL_DestroyRenderer(software_);
    if (surface_) SDL_FreeSurface(surface_);
    surface_ = surface;
    software_ = software;
    return true;
}

bool UiLayer::Begin(int width, int height) {
    // An output of 0 by 0 still gets a surface of 1 by 1.
    width = std::max(width, 1), height = std::max(height, 1);
    if ((!surface_ || surface_->w != width || surface_->h != height) && !Resize(width, height))
        return false;
    if (lastPainted_.width() != width || lastPainted_.height() != height) {
        // A new surface starts see-through; the new texture takes all of it.
        lastPainted_.Reset(width, height);
        // No real surface is 0 wide, so this forces UploadChanged to reallocate the texture and
        // refill uploaded_ whole.
        textureW_ = textureH_ = 0;
    }
    ClearWhereLastPainted();
    painted_.Reset(width, height);
    return true;
}

// Goes by the noted areas, not the pixels; UiOverlay::Shade uses it to tell whether a shade can
// still go under this layer.
bool UiLayer::PaintedNothing() const {
    for (const PaintedArea::Span& s : painted_.bands())
        if (!s.empty()) return false;
    return true;
}

void UiLayer::ClearWhereLastPainted() {
    SDL_RenderFlush(software_);  // the pixels are written directly below
    auto* pixels = static_cast<uint8_t*>(surface_->pixels);
    const std::vector<PaintedArea::Span>& bands = lastPainted_.bands();
    for (size_t b = 0; b < bands.size(); ++b) {
        if (bands[b].empty()) continue;
        // Four bytes a pixel: a span from x0 = 10 to x1 = 50 clears 160 bytes a row, starting at
        // byte 40.
        const size_t bytes = static_cast<size_t>(bands[b].x1 - bands[b].x0) * 4;
        for (int y = static_cast<int>(b) * PaintedArea::kBandHeight; y < lastPainted_.BandEnd(b);
             ++y)
            std::memset(pixels + static_cast<size_t>(y) * static_cast<size_t>(surface_->pitch) +
                            static_cast<size_t>(bands[b].x0) * 4,
                        0, bytes);
    }
}

void UiLayer::UploadChanged() {
    glBindTexture(GL_TEXTURE_2D, texture_);
    // The row length is in pixels, the pitch in bytes. It lets GL step by whole surface rows while
    // it reads only a narrow span of each.
    glPixelStorei(GL_UNPACK_ROW_LENGTH, surface_->pitch / 4);
    const auto* pixels = static_cast<const uint8_t*>(surface_->pixels);
    const size_t bytes = static_cast<size_t>(surface_->pitch) * static_cast<size_t>(surface_->h);
    if (textureW_ != surface_->w || textureH_ != surface_->h) {
        textureW_ = surface_->w, textureH_ = surface_->h;
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, textureW_, textureH_, 0, GL_BGRA, GL_UNSIGNED_BYTE,
                     pixels);
        uploaded_.assign(pixels, pixels + bytes);
    } else {
        // Both areas can differ from the texture: last frame's was cleared in Begin, and this
        // frame's has been painted since.
        changed_ = painted_;
        changed_.Merge(lastPainted_);
        const std::vector<PaintedArea::Span>& bands = changed_.bands();
        for (size_t b = 0; b < bands.size(); ++b)
            if (!bands[b].empty()) UploadBandIfChanged(b, bands[b]);
    }
    // This is context-wide state; left set, it would skew later texture uploads elsewhere.
    glPixelStorei(GL_UNPACK_ROW_LENGTH, 0);
}

void UiLayer::UploadBandIfChanged(size_t band, PaintedArea::Span span) {
    // A panel repainted the same (a dimmed screen behind a countdown) costs
    // a comparison, not an upload: the driver's copy into its texture
    // layout is what is dear.
    const int y0 = static_cast<int>(band) * PaintedArea::kBandHeight, y1 = changed_.BandEnd(band);
    const auto pitch = static_cast<size_t>(surface_->pitch);
    const size_t x0 = static_cast<size_t>(span.x0) * 4,
                 width = static_cast<size_t>(span.x1) * 4 - x0;
    const auto* pixels = static_cast<const uint8_t*>(surface_->pixels);
    bool same = true;
    for (int y = y0; y < y1 && same; ++y) {
        const size_t at = static_cast<size_t>(y) * pitch + x0;
        same = std::memcmp(pixels + at, uploaded_.data() + at, width) == 0;
    }
    if (same) return;
    // The copy must follow each upload, or the next comparison would be against pixels the texture
    // no longer holds. One differing row sends the band's whole span.
    for (int y = y0; y < y1; ++y) {
        const size_t at = static_cast<size_t>(y) * pitch + x0;
        std::memcpy(uploaded_.data() + at, pixels + at, width);
    }
    glTexSubImage2D(GL_TEXTURE_2D, 0, span.x0, y0, span.x1 - span.x0, y1 - y0, GL_BGRA,
                    GL_UNSIGNED_BYTE, pixels + static_cast<size_t>(y0) * pitch + x0);
}

void UiLayer::DrawPainted(GLint sizeUniform) {
    quads_.clear();
    const std::vector<PaintedArea::Span>& bands = painted_.bands();
    for (size_t b = 0; b < bands.size(); ++b) {
        if (bands[b].empty()) continue;
        const auto x0 = static_cast<float>(bands[b].x0), x1 = static_cast<float>(bands[b].x1);
        const auto y0 = static_cast<float>(static_cast<int>(b) * PaintedArea::kBandHeight);
        const auto y1 = static_cast<float>(painted_.BandEnd(b));
        // Two triangles a band, six corners of x and y. Three painted bands give 36 floats, so 18
        // vertices are drawn.
        quads_.insert(quads_.end(), {x0, y0, x1, y0, x1, y1, x0, y0, x1, y1, x0, y1});
    }
    if (quads_.empty()) return;
    glBindTexture(GL_TEXTURE_2D, texture_);
    glUniform2f(sizeUniform, static_cast<float>(textureW_), static_cast<float>(textureH_));
    glBindVertexArray(vao_);
    glBindBuffer(GL_ARRAY_BUFFER, vbo_);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(quads_.size() * sizeof(float)),
                 quads_.data(), GL_STREAM_DRAW);
    glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(quads_.size() / 2));
    glBindVertexArray(0);
}

// The flush puts queued SDL drawing into the pixels before they are compared. lastPainted_ is
// replaced last because UploadChanged still needs the previous frame's area.
void UiLayer::Composite(GLint sizeUniform) {
    if (!surface_) return;
    SDL_RenderFlush(software_);
    UploadChanged();
    DrawPainted(sizeUniform);
    lastPainted_ = painted_;
}

}  // namespace sf::gl
