#pragma once
// How finely the GL frame is drawn, chosen once when the renderer is made.
// A GPU gets the full look (4× multisampling, a 2048² shadow map, a 3×3
// filtered shadow edge). A software rasterizer (Mesa's llvmpipe, softpipe)
// pays for every sample and texel on the CPU, so it gets the fast look: no
// multisampling, a 1024² map and one filtered tap at the edge (the map is
// fitted to the view, so its texels are a few centimetres: the edge stays
// clean), which is what keeps a busy shop near 60 frames a second there. SHOPFLOOR_GL_QUALITY=full
// or =fast overrides the choice.
#include <string_view>

namespace sf::gl {

struct GlQuality {
    int samples = 4;           // multisampling of the frame; 0 or 1: none
    int shadowMapSize = 2048;  // texels a side
    int shadowKernel = 3;      // shadow edge filter, taps a side (1 to 3)

    static GlQuality Full() { return {}; }
    static GlQuality Fast() { return {0, 1024, 1}; }
    // From GL_RENDERER and the override ("full", "fast", or null / anything
    // else for the renderer's own choice).
    static GlQuality For(std::string_view rendererName, const char* override);
    static bool IsSoftwareRasterizer(std::string_view rendererName);
};

}  // namespace sf::gl
