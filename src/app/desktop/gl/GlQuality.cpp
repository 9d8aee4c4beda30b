/*
 * Picks the drawing settings from an override or, failing that, from the renderer's name.
 */
#include "app/desktop/gl/GlQuality.h"

#include <string>

namespace sf::gl {

bool GlQuality::IsSoftwareRasterizer(std::string_view rendererName) {
    for (std::string_view cpu : {"llvmpipe", "softpipe", "swrast", "SWR"})
        if (rendererName.find(cpu) != std::string_view::npos) return true;
    return false;
}

GlQuality GlQuality::For(std::string_view rendererName, const char* override) {
    // A std::string must not be built from a null pointer, hence the test.
    const std::string wanted = override ? override : "";
    if (wanted == "full") return Full();
    if (wanted == "fast") return Fast();
    // Names that match no software rasterizer get the full look.
    return IsSoftwareRasterizer(rendererName) ? Fast() : Full();
}

}  // namespace sf::gl
