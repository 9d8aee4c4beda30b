#pragma once
// Registers the renderer components with the type registry (called by
// RegisterUiTypes, whose module they belong to).
namespace sf {

void RegisterRenderTypes();

}  // namespace sf
