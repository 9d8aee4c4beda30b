/*
 * Announces its own transform on the shared trash slot whenever it is enabled.
 */
#include "staff/Trash.h"

#include "state/SharedState.h"

namespace sf {

void Trash::OnEnable() {
    Shared(*this).TrashCleaner.a_AddTrashToList.Raise(transform());
}

void Trash::Describe(TypeBuilder<Trash>& t) {
    t.Name("Trash");
}

}  // namespace sf
