#pragma once
// The one procedure every payer (and the restore) uses to put a cash note on
// a stack, and the emptying of a stack by a collector.
#include <functional>

#include "platform/math/Vec3.h"
#include "platform/scene/Template.h"

namespace sf {

class MoneyStackManager;
class SceneObject;

// How a note flies onto a stack: one jump arc of `jumpPower` over
// `duration` seconds; `savesCount` adds 1 to the stack's saved note count
// when the note lands.
struct NoteThrow {
    float jumpPower;
    float duration;
    bool savesCount;
};

// The adders (notes per event are the payer's own: customer 2, car 12,
// money bundle its amount, restore the saved count).
namespace NoteThrows {
inline constexpr NoteThrow CustomerPayment{3.0f, 0.6f, true};
inline constexpr NoteThrow CarPayment{3.0f, 0.6f, true};
inline constexpr NoteThrow MoneyBundle{4.0f, 0.4f, false};
inline constexpr NoteThrow Restore{4.0f, 0.4f, false};
}  // namespace NoteThrows

// Creates a note from `notePrefab` at `from` (rotated 0, 90, 0 degrees) in
// the stack's scene and jumps it to the place moneyPos[moneyPosCount] has
// now. The place counter advances at once (after place 11 it wraps to 0 and
// moneyPosParent rises one layer). On landing the note is appended to the
// stack's `money`, the saved count is re-read and written back plus one when
// `how.savesCount`, then `onLanded` runs.
// Returns the note, or null when nothing was added (no template, or the
// target place is missing from the scene).
SceneObject* AddNoteToStack(MoneyStackManager& stack, const Prefab& notePrefab, Vec3 from,
                            const NoteThrow& how,
                            std::function<void(SceneObject* note)> onLanded = {});

// Starts every note of `money`, in list order, on a jump arc to `to`
// (power, one jump, duration) with `onLanded` run on landing (the collector
// decides what a note is worth and destroys it), then empties the stack at
// once (ResetMoneyStack). The saved count is the collector's to write.
void CollectMoneyStack(MoneyStackManager& stack, Vec3 to, float jumpPower, float duration,
                       std::function<void(SceneObject* note)> onLanded);

// New empty `money`, place counter 0, moneyPosParent back to world height 0
// (its horizontal position stays). Notes still flying here land on their
// old places and join the new list.
void ResetMoneyStack(MoneyStackManager& stack);

}  // namespace sf
