#pragma once
// Registers the flow's components (splash, intro, publisher SDK, online
// services, ad consent, game manager, settings panel) so scene files can
// name them (idempotent).
namespace sf {

void RegisterFlowTypes();

}  // namespace sf
