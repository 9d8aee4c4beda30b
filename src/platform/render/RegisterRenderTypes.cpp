/*
 * Adds six component types to the type registry. Renderer itself is not added: its fields come in
 * through DescribeRenderer, which a derived type such as SpriteRenderer calls from its own
 * Describe.
 */
#include "platform/render/RegisterRenderTypes.h"

#include "platform/render/Camera.h"
#include "platform/render/LineRenderer.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/ModelRenderer.h"
#include "platform/render/ParticleEffect.h"
#include "platform/render/SpriteRenderer.h"

namespace sf {

void RegisterRenderTypes() {
    TypeRegistry::Add<MeshRenderer>();
    TypeRegistry::Add<ModelRenderer>();
    TypeRegistry::Add<SpriteRenderer>();
    TypeRegistry::Add<LineRenderer>();
    TypeRegistry::Add<ParticleEffect>();
    TypeRegistry::Add<Camera>();
}

}  // namespace sf
