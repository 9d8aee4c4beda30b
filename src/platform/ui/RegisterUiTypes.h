#pragma once
// Registers the UI components and the renderer components (one module)
// with the type registry. Idempotent.
namespace sf {

void RegisterUiTypes();

}  // namespace sf
