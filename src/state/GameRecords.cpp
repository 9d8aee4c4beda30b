/*
 * Ties the members of the scene-filled records to the names they are listed under, one Describe
 * per struct. Each Describe covers every member of its struct, so a member added in the header
 * needs its own line here to be listed as well.
 */
#include "state/GameRecords.h"

#include "platform/scene/SceneObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

namespace sf {

void TutorialData::Describe(FieldList<TutorialData>& f) {
    f.Field("haveTutorialStep", &TutorialData::haveTutorialStep)
        .Field("trigger", &TutorialData::trigger)
        .Field("_pointerPos", &TutorialData::_pointerPos)
        .Field("haveCamTarget", &TutorialData::haveCamTarget)
        .Field("camTargetPoint", &TutorialData::camTargetPoint)
        .Field("message", &TutorialData::message)
        .Field("_clip", &TutorialData::_clip);
}

void Staff::Describe(FieldList<Staff>& f) {
    f.Field("heading", &Staff::heading)
        .Field("cashBuyBtn", &Staff::cashBuyBtn)
        .Field("videoBuyBtn", &Staff::videoBuyBtn)
        .Field("text_buyValText", &Staff::text_buyValText)
        .Field("perkFull", &Staff::perkFull)
        .Field("fillBars", &Staff::fillBars);
}

// Uses the same names as Staff but binds PlayerPerks' own members: the structs share no base, so a
// change to one does not reach the other.
void PlayerPerks::Describe(FieldList<PlayerPerks>& f) {
    f.Field("cashBuyBtn", &PlayerPerks::cashBuyBtn)
        .Field("videoBuyBtn", &PlayerPerks::videoBuyBtn)
        .Field("text_buyValText", &PlayerPerks::text_buyValText)
        .Field("perkFull", &PlayerPerks::perkFull)
        .Field("fillBars", &PlayerPerks::fillBars);
}

}  // namespace sf
