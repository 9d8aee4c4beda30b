#pragma once
// Registers the start-up flow's components (splash, intro, publisher SDK,
// online services, ad consent) so scene files can name them (idempotent).
namespace sf {

void RegisterFlowTypes();

}  // namespace sf
