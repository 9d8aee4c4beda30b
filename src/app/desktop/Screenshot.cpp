/*
 * Reads the renderer's pixels into an RGB buffer and writes such a buffer as a PNG with
 * stb_image_write, whose implementation is compiled here. The functions share one layout: rows of
 * width * 3 bytes without padding.
 */
#include "app/desktop/Screenshot.h"

#include <cerrno>
#include <cstring>

#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"
#pragma GCC diagnostic ignored "-Wsign-compare"
#pragma GCC diagnostic ignored "-Wunused-parameter"
#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb/stb_image_write.h>
#pragma GCC diagnostic pop

namespace sf {

Rgba FrameImage::At(int x, int y) const {
    if (x < 0 || y < 0 || x >= width || y >= height) return {0, 0, 0, 255};
    // Widened before multiplying so large images do not overflow int. With width 100, pixel (2, 1)
    // starts at (100 + 2) * 3 = 306.
    const size_t i = (static_cast<size_t>(y) * static_cast<size_t>(width) + static_cast<size_t>(x)) * 3;
    return {rgb[i], rgb[i + 1], rgb[i + 2], 255};
}

std::optional<FrameImage> Screenshot::Capture(SDL_Renderer* renderer) {
    FrameImage image;
    if (!renderer || SDL_GetRendererOutputSize(renderer, &image.width, &image.height) != 0) return std::nullopt;
    if (image.width <= 0 || image.height <= 0) return std::nullopt;
    image.rgb.resize(static_cast<size_t>(image.width) * static_cast<size_t>(image.height) * 3);
    if (SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_RGB24, image.rgb.data(), image.width * 3) != 0)
        return std::nullopt;
    return image;
}

std::string Screenshot::WritePng(const FrameImage& image, const std::string& path) {
    if (image.width <= 0 || image.height <= 0) return "the frame is empty";
    // The writer only reports success or failure. Clearing errno first keeps an older error out of
    // the message, and the reason is left off if it is still zero.
    errno = 0;
    if (!stbi_write_png(path.c_str(), image.width, image.height, 3, image.rgb.data(), image.width * 3))
        return "cannot write " + path + (errno ? std::string(": ") + std::strerror(errno) : std::string());
    return "";
}

}  // namespace sf
