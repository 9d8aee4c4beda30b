#include "platform/nav/NavMarkup.h"

#include "platform/nav/NavWorld.h"
#include "platform/scene/SceneObject.h"

namespace sf {

NavBox NavMarkup::WorldBox() const { return NavBox::AroundLocalBox(*gameObject(), center, size); }

void NavMarkup::OnEnable() { NavWorld::Instance().AddMarkup(this); }
void NavMarkup::OnDisable() { NavWorld::Instance().RemoveMarkup(this); }

}  // namespace sf
