/*
 * Asks the store for its save trouble on each call and paints the reason over what is already
 * drawn, so the banner goes away with the first draw after nothing is unsaved.
 */
#include "app/desktop/SaveNotice.h"

#include <algorithm>

#include "app/desktop/Painter.h"
#include "platform/store/PrefStore.h"

namespace sf {

std::string SaveNoticeText(const PrefStore& store) {
    const PrefStore::Trouble t = store.SaveTrouble();
    if (t.unsaved == 0) return {};
    return "Your progress cannot be saved right now (" + t.firstReason +
           "). The game keeps it and saves it as soon as it can.";
}

void DrawSaveNotice(const PrefStore& store, Painter& p) {
    const std::string text = SaveNoticeText(store);
    if (text.empty()) return;
    const Vec2 size = p.size();
    // An output 1080 high gives 21.6 pixel text and a banner about 73 high; under 600 the minimum
    // of 12 applies.
    const float pixels = std::max(12.0f, size.y / 50.0f);
    const float height = pixels * 3.4f;
    p.Rect({0, size.y - height, size.x, height}, {150, 20, 30, 230});
    p.Text(text, {pixels * 0.6f, size.y - height, size.x - pixels * 1.2f, height},
           TextAlignment::Center, pixels, {255, 255, 255, 255}, true);
    p.Flush();
}

}  // namespace sf
