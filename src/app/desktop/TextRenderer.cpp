/*
 * Renders strings to white textures and reuses them across frames. Get looks in the cache and, on
 * a miss, fetches a font of the wanted size, renders through a temporary surface and stores the
 * texture stamped with the current frame number. EndFrame advances that number and drops what has
 * gone stale. All cached textures belong to one renderer, so meeting another one empties the cache
 * first. A font failure is remembered and ends all later attempts.
 */
#include "app/desktop/TextRenderer.h"

#include <algorithm>
#include <cstdlib>
#include <vector>

#include "platform/log/Log.h"

namespace sf {
namespace {
constexpr uint64_t kKeepFrames = 30;
constexpr size_t kMaxFonts = 24;
constexpr size_t kMaxTextures = 600;
}  // namespace

TextRenderer::TextRenderer(std::string fontPath) : path_(std::move(fontPath)) {}

TextRenderer::~TextRenderer() {
    Clear();
    // Fonts may not be closed once SDL_ttf has shut down, so they are closed only while it still
    // runs.
    if (TTF_WasInit())
        for (auto& [size, font] : fonts_) TTF_CloseFont(font);
}

bool TextRenderer::HasFont() { return FontOfSize(16) != nullptr; }

TTF_Font* TextRenderer::FontOfSize(int pixelSize) {
    if (failed_) return nullptr;
    if (auto it = fonts_.find(pixelSize); it != fonts_.end()) return it->second;
    if (!TTF_WasInit()) {
        failed_ = true;
        Log::Info("desktop: the font library is not running; text is not drawn");
        return nullptr;
    }
    TTF_Font* font = TTF_OpenFont(path_.c_str(), pixelSize);
    if (!font) {
        failed_ = true;
        Log::Info("desktop: cannot open the font " + path_ + " (" + TTF_GetError() + "); text is not drawn");
        return nullptr;
    }
    // The new font is not in the map yet, so it can't be picked for closing. With 12 and 60 cached
    // and 40 requested, the distances are 28 and 20, so 12 goes.
    if (fonts_.size() >= kMaxFonts) {
        // Zoom tweens walk through many sizes; keep the ones near the newest.
        auto far = std::max_element(fonts_.begin(), fonts_.end(), [&](const auto& a, const auto& b) {
            return std::abs(a.first - pixelSize) < std::abs(b.first - pixelSize);
        });
        TTF_CloseFont(far->second);
        fonts_.erase(far);
    }
    fonts_[pixelSize] = font;
    return font;
}

std::string OneBreakPerLine(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '\r') {
            out += text[i];
            continue;
        }
        out += '\n';
        // Skips the "\n" of a "\r\n" pair, so "a\r\n\rb" becomes "a\n\nb": two breaks, not three.
        if (i + 1 < text.size() && text[i + 1] == '\n') ++i;
    }
    return out;
}

const TextRenderer::Texture* TextRenderer::Get(SDL_Renderer* renderer, const std::string& text, int pixelSize,
                                               int wrapWidth, LineAlign align) {
    if (text.empty() || !renderer || pixelSize < kMinPixelSize) return nullptr;
    pixelSize = std::min(pixelSize, kMaxPixelSize);
    wrapWidth = std::max(0, wrapWidth);
    if (renderer != renderer_) {
        Clear();
        renderer_ = renderer;
    }
    // The key uses the clamped size and width, so requests for 300 and 400 pixels share one
    // texture.
    const Key key{text, pixelSize, wrapWidth, static_cast<int>(align)};
    if (auto it = cache_.find(key); it != cache_.end()) {
        it->second.lastUsed = frame_;
        return &it->second.tex;
    }
    TTF_Font* font = FontOfSize(pixelSize);
    if (!font) return nullptr;
    // Only entries not used in the current frame go, which keeps pointers already handed out this
    // frame valid. If all of them were used this frame, the cache grows past kMaxTextures.
    if (cache_.size() >= kMaxTextures) Evict(frame_);
    // Alignment is a setting of the font object, shared by all texts of that size, so it has to be
    // set again before each render.
    TTF_SetFontWrappedAlign(font, align == LineAlign::Left     ? TTF_WRAPPED_ALIGN_LEFT
                                  : align == LineAlign::Center ? TTF_WRAPPED_ALIGN_CENTER
                                                               : TTF_WRAPPED_ALIGN_RIGHT);
    const std::string lines = OneBreakPerLine(text);
    SDL_Surface* surface = TTF_RenderUTF8_Blended_Wrapped(font, lines.c_str(), SDL_Color{255, 255, 255, 255},
                                                          static_cast<Uint32>(wrapWidth));
    if (!surface) return nullptr;
    SDL_Texture* texture = SDL_CreateTextureFromSurface(renderer, surface);
    const Texture made{texture, surface->w, surface->h};
    SDL_FreeSurface(surface);
    if (!texture) return nullptr;
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    // Map nodes don't move when others are inserted or erased, so the returned address holds until
    // this entry itself is evicted.
    Entry& e = cache_[key];
    e = {made, frame_};
    return &e.tex;
}

void TextRenderer::EndFrame() {
    ++frame_;
    // The test avoids unsigned wrap-around in the first frames. At frame 31 the bound is 1, so a
    // texture last used in frame 0 is freed; one used in frame 1 stays.
    Evict(frame_ > kKeepFrames ? frame_ - kKeepFrames : 0);
}

void TextRenderer::Evict(uint64_t usedBefore) {
    for (auto it = cache_.begin(); it != cache_.end();) {
        if (it->second.lastUsed < usedBefore) {
            SDL_DestroyTexture(it->second.tex.texture);
            it = cache_.erase(it);
        } else {
            ++it;
        }
    }
}

void TextRenderer::Clear() {
    for (auto& [key, e] : cache_) SDL_DestroyTexture(e.tex.texture);
    cache_.clear();
    renderer_ = nullptr;
}

}  // namespace sf
