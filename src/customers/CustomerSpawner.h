#pragma once
// Brings customers into the shop. When started it marks the first shop's
// customer phase as done; in the same frame, once every Start of that frame
// has run, it schedules the start wave: four customers per active shelf,
// the first at once, the second after 5 s and then one every second (delays
// 0, 5, 6, 7, ...). Saved unlocks are restored in Start, so the shelves
// they bring back count whatever the order of objects in the scene.
// Afterwards it creates one customer for every customer that leaves through
// its exit, and more when a buy point unlocks, so a filled shop keeps its
// number of customers.
//
// Customers are made from the resource templates "Customers_New/Customer 0"
// ... "Customer N-1", one drawn uniformly at random per customer, at the
// spawner's position and rotation; each walks out through exitTransform,
// where a trigger zone tagged "Exit" lies on this object or a descendant.
#include <string>

#include "platform/scene/Handle.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Template.h"
#include "platform/scene/TypeRegistry.h"

namespace sf {

class Customer;

class CustomerSpawner : public Component {
  public:
    static constexpr int kCustomersPerShelf = 4;
    static constexpr const char* kTemplateFolder = "Customers_New";

    Ref<Transform> exitTransform;  // where this spawner's customers leave
    // Off in scenes outside the chain of shops (the library behind the
    // intro): their customers must not count as the first shop's.
    bool marksCustomerPhase = true;
    Prefab customerPrefab;         // the template used last
    int prefabCount = 0;           // customer templates found when started
    int randomIndex = 0;           // the template index drawn last

    void Start() override;
    // The start wave, in the spawner's first frame (after every Start).
    void Update() override;

    // Creates one customer now; returns it (null when no template loads).
    // Called by name by the start wave, by customers reaching the exit and
    // by buy points.
    Customer* SpawnCustomer();
    // SpawnCustomer that many times, in this frame (for scene-bound events).
    void SpawnNumberOfCustomers(int _noOfIterations);
    // The start wave's size for that many shelves.
    int GetValue(int _shelfs) const { return _shelfs * kCustomersPerShelf; }
    // Number of templates directly in that resource folder.
    int CountPrefabsInFolder(const std::string& folderPath) const;
    // Delay of the start wave's customer number i (0, 5, 6, 7, ...).
    static float WaveDelay(int i) { return i == 0 ? 0.0f : static_cast<float>(i + 4); }

    static void Describe(TypeBuilder<CustomerSpawner>& t);

  private:
    void SpawnCustomerOp() { SpawnCustomer(); }
    void ScheduleStartWave();

    bool startWaveDue_ = false;
};

}  // namespace sf
