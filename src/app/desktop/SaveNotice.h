#pragma once
// A banner along the bottom of the window while changes cannot be saved:
// the game goes on as if they were, and the player should know that
// quitting now would lose them.
#include <string>

namespace sf {

class Painter;
class PrefStore;

// The banner's text; empty while everything is saved.
std::string SaveNoticeText(const PrefStore& store);
void DrawSaveNotice(const PrefStore& store, Painter& painter);

}  // namespace sf
