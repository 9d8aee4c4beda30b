#pragma once
// The state machine behind the lifecycle hooks: activation and enabling
// of objects and components, shared by Scene, SceneObject and Component.
#include <vector>

namespace sf {

class SceneObject;
class Component;

class Lifecycle {
  public:
    // Recomputes activeInHierarchy below `o` and fires Awake/OnEnable or
    // OnDisable where it changed. With `wakes`, the components to wake are
    // collected there instead, for WakeInOrder.
    static void RefreshActive(SceneObject* o, std::vector<Component*>* wakes = nullptr);
    // Wakes collected components by their type's start order (equal orders
    // in the order collected), so a type that others rely on when they
    // are enabled goes first wherever its object stands in a scene file.
    static void WakeInOrder(std::vector<Component*>& wakes);
    // Awake (once) and OnEnable for a component whose object is active.
    static void Wake(Component* c);
    // OnDisable for a component that had OnEnable.
    static void Sleep(Component* c);
    static void CallAwake(Component* c);

  private:
    static bool ComputeActive(const SceneObject* o);
    static void Deactivated(SceneObject* o);
};

}  // namespace sf
