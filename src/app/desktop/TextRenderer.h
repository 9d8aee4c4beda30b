#pragma once
// Text as textures, with SDL_ttf and one font file (DejaVu Sans by default).
// Text is rendered white and tinted when drawn, so a texture serves every
// colour; textures are cached by text, size, wrap width and line alignment
// and dropped after some frames unused. A missing font, or SDL_ttf not
// initialised, means no text at all (one info line says so), never a crash.
#include <SDL.h>
#include <SDL_ttf.h>

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <tuple>

namespace sf {

inline constexpr const char* kDefaultFontPath = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";

enum class LineAlign { Left, Center, Right };

// The text with every line break as one "\n": game texts may end lines
// with "\r\n" (or a lone "\r"), which the font's wrapping would otherwise
// turn into two breaks.
std::string OneBreakPerLine(std::string_view text);

class TextRenderer {
public:
    explicit TextRenderer(std::string fontPath = kDefaultFontPath);
    ~TextRenderer();
    TextRenderer(const TextRenderer&) = delete;
    TextRenderer& operator=(const TextRenderer&) = delete;

    struct Texture {
        SDL_Texture* texture = nullptr;  // owned by the cache
        int width = 0, height = 0;
    };

    // The text in white at `pixelSize` (the font's em in pixels), broken
    // into lines at `wrapWidth` pixels (0: only at newlines). Null when
    // there is nothing to draw or no font. Valid until EndFrame.
    const Texture* Get(SDL_Renderer* renderer, const std::string& text, int pixelSize, int wrapWidth,
                       LineAlign align);
    // Ages the cache; textures unused for a while are freed.
    void EndFrame();
    // Frees every texture (the renderer is about to change).
    void Clear();
    bool HasFont();

    static constexpr int kMinPixelSize = 4;
    static constexpr int kMaxPixelSize = 300;

private:
    TTF_Font* FontOfSize(int pixelSize);
    // Frees the textures last used before frame `usedBefore`.
    void Evict(uint64_t usedBefore);

    struct Entry {
        Texture tex;
        uint64_t lastUsed = 0;
    };
    using Key = std::tuple<std::string, int, int, int>;

    std::string path_;
    bool failed_ = false;
    std::map<int, TTF_Font*> fonts_;
    std::map<Key, Entry> cache_;
    SDL_Renderer* renderer_ = nullptr;
    uint64_t frame_ = 0;
};

}  // namespace sf
