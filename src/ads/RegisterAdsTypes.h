#pragma once
// Registers the advertising components so scene files can name them
// (idempotent).
namespace sf {

void RegisterAdsTypes();

}  // namespace sf
