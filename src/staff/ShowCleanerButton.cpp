/*
 * Switches the referenced button object on at each enabling, never off; an unset reference is
 * skipped.
 */
#include "staff/ShowCleanerButton.h"

namespace sf {

void ShowCleanerButton::OnEnable() {
    if (SceneObject* button = cleanerVideoBtn.Get()) button->SetActive(true);
}

void ShowCleanerButton::Describe(TypeBuilder<ShowCleanerButton>& t) {
    t.Name("ShowCleanerButton").Field("cleanerVideoBtn", &ShowCleanerButton::cleanerVideoBtn);
}

}  // namespace sf
