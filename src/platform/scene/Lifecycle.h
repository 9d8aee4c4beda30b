#pragma once
// The state machine behind the lifecycle hooks: activation and enabling
// of objects and components, shared by Scene, SceneObject and Component.
namespace sf {

class SceneObject;
class Component;

class Lifecycle {
public:
    // Recomputes activeInHierarchy below `o` and fires Awake/OnEnable or
    // OnDisable where it changed.
    static void RefreshActive(SceneObject* o);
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
