#pragma once
// The frame on the renderer as an RGB image, and PNG files of it.
#include <SDL.h>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "app/desktop/PixelTypes.h"

namespace sf {

struct FrameImage {
    int width = 0, height = 0;
    std::vector<uint8_t> rgb;  // rows top to bottom, 3 bytes a pixel

    Rgba At(int x, int y) const;  // alpha always 255; black outside
};

class Screenshot {
public:
    // What has been drawn so far this frame (read before presenting it).
    static std::optional<FrameImage> Capture(SDL_Renderer* renderer);
    // Returns "" or what went wrong.
    static std::string WritePng(const FrameImage& image, const std::string& path);
};

}  // namespace sf
