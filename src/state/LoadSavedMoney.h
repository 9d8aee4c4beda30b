#pragma once
// Rebuilds a cash stack from its saved note count when the scene starts,
// replaying the adds from this object's position (NoteThrows::Restore);
// the restore writes nothing to the store.
#include "platform/scene/Component.h"
#include "platform/scene/Handle.h"
#include "platform/scene/Template.h"
#include "platform/scene/TypeRegistry.h"

namespace sf {

class MoneyStackManager;

class LoadSavedMoney : public Component {
public:
    // A saved count above this is treated as damaged data and restored as
    // this many notes, so a bad store cannot stall the scene start.
    static constexpr int kMaxRestoredNotes = 10000;

    Ref<MoneyStackManager> _stackManager;
    Prefab moneyPrefab;

    void LoadSavings();
    void Start() override;

    static void Describe(TypeBuilder<LoadSavedMoney>& t);
};

}  // namespace sf
