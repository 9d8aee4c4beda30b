/*
 * Polls two keys each frame and passes them to the linked NavmeshPathDraw as Stop and Draw.
 */
#include "flow/tutorial/DrawAndStopInputs.h"

#include "flow/tutorial/NavmeshPathDraw.h"
#include "platform/input/Input.h"

namespace sf {

void DrawAndStopInputs::Update() {
    NavmeshPathDraw* line = navmeshDraw.Get();
    if (!line || !world().HasInput()) return;
    const Input& input = world().input();
    // S comes first, so both keys in one frame call Stop and then Draw.
    if (input.GetKeyDown(Key::S)) line->Stop();
    if (input.GetKeyDown(Key::A)) line->Draw();
}

void DrawAndStopInputs::Describe(TypeBuilder<DrawAndStopInputs>& t) {
    t.Name("DrawAndStopInputs").Field("navmeshDraw", &DrawAndStopInputs::navmeshDraw);
}

}  // namespace sf
