#pragma once
// Everything in the world that is drawn this frame, as items ready for the
// painter: mesh renderers (flat-shaded, hidden faces culled), sprites, line
// renderers (one item per segment), particles of playing bursts and 3D
// labels. Each item keeps its world bounds so DepthOrder can put it behind
// or in front of the others; polygons are already projected and coloured.
//
// Colours: a renderer's colour, or, while that is left white, the colour of
// its material's name; sprites multiply their sprite's colour by it. Light
// comes from one fixed direction (above, front left) plus ambient.
#include <string>
#include <vector>

#include "app/desktop/PixelTypes.h"
#include "app/desktop/ViewProjection.h"
#include "platform/math/Vec3.h"
#include "platform/ui/TextAlignment.h"

namespace sf {

class Scene;

struct ScreenPolygon {
    std::vector<Px> points;  // convex
    Rgba color;
};

struct WorldLabel {
    std::string text;
    Px anchor;
    float pixelHeight = 0;
    TextAlignment alignment = TextAlignment::Center;
    Rgba color;
};

struct WorldItem {
    Vec3 boundsMin, boundsMax;  // world
    float depth = 0;            // of the bounds' centre
    // Flat things lying on the floor: drawn before everything else.
    bool ground = false;
    PxRect screen;  // covers what the item draws
    std::vector<ScreenPolygon> polygons;
    bool hasLabel = false;
    WorldLabel label;
};

class WorldDrawList {
public:
    // Items in scene order (DepthOrder sorts them).
    static std::vector<WorldItem> Build(const Scene& scene, const ViewProjection& view);
};

// The fixed light: unit vector towards it, and the share of ambient light.
Vec3 LightDirection();
Color Lit(Color base, Vec3 normal);

}  // namespace sf
