#pragma once
// Draws a model file named by its path under the assets folder, e.g.
// "models/products/Candy.gltf", at its object's transform, each vertex's
// colour multiplied by Renderer::color (the tint).
#include <memory>
#include <string>

#include "platform/render/ModelAsset.h"
#include "platform/render/Renderer.h"

namespace sf {

class ModelRenderer : public Renderer {
public:
    std::string model;

    // The model through the world's asset library (read once per world);
    // null, with `error` filled, when it does not load.
    std::shared_ptr<const ModelAsset> Resolve(std::string* error = nullptr) const;

    static void Describe(TypeBuilder<ModelRenderer>& t) {
        t.Name("ModelRenderer");
        DescribeRenderer(t);
        t.Field("model", &ModelRenderer::model);
    }

private:
    // The last resolved model and the path it was resolved for, so drawing
    // each frame costs no lookup.
    mutable std::string resolvedPath_;
    mutable std::shared_ptr<const ModelAsset> resolved_;
    mutable std::string resolveError_;
};

}  // namespace sf
