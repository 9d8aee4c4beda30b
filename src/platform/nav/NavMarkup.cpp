/*
 * Keeps markup registered with the navigation world while enabled, and derives its world bounds
 * afresh from the object on each call.
 */
#include "platform/nav/NavMarkup.h"

#include "platform/engine/World.h"
#include "platform/nav/NavWorld.h"
#include "platform/scene/SceneObject.h"

namespace sf {

NavBox NavMarkup::WorldBox() const { return NavBox::AroundLocalBox(*gameObject(), center, size); }

void NavMarkup::OnEnable() { world().nav().AddMarkup(this); }
void NavMarkup::OnDisable() { world().nav().RemoveMarkup(this); }

}  // namespace sf
