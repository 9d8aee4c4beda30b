#include "customers/CustomerSpawner.h"

#include "customers/Customer.h"
#include "platform/log/Log.h"
#include "platform/math/Random.h"
#include "platform/scene/Scene.h"
#include "state/PrefKeys.h"

namespace sf {

void CustomerSpawner::Start() {
    if (marksCustomerPhase) Prefs(*this).SetIsCustomerStartingPhaseDone("true");
    prefabCount = CountPrefabsInFolder(kTemplateFolder);
    startWaveDue_ = true;
}

// Counting in Start would see only the shelves restored by the objects that
// happen to start earlier; every Start of the frame has run by Update. The
// same frame keeps the wave's times as if scheduled in Start.
void CustomerSpawner::Update() {
    if (!startWaveDue_) return;
    startWaveDue_ = false;
    ScheduleStartWave();
}

void CustomerSpawner::ScheduleStartWave() {
    const int shelves =
        static_cast<int>(gameObject()->scene()->FindAllWithTag("Shelf").size());
    const int wave = GetValue(shelves);
    for (int i = 0; i < wave; ++i) Invoke("SpawnCustomer", WaveDelay(i));
}

Customer* CustomerSpawner::SpawnCustomer() {
    // A buy point may ask before this spawner has started: count then, or
    // every customer would come from template 0.
    if (prefabCount < 1) prefabCount = CountPrefabsInFolder(kTemplateFolder);
    randomIndex = world().random.Range(0, prefabCount);
    const std::string path =
        std::string(kTemplateFolder) + "/Customer " + std::to_string(randomIndex);
    customerPrefab = world().assets.LoadResource(path);
    if (!customerPrefab) {
        Log::Error("CustomerSpawner: no customer template \"" + path + "\"");
        return nullptr;
    }
    SceneObject* made = Instantiate(customerPrefab, *gameObject()->scene(), transform()->position(),
                                    transform()->rotation());
    Customer* customer = made ? made->GetComponentInChildren<Customer>() : nullptr;
    if (!customer) {
        Log::Error("CustomerSpawner: template \"" + path + "\" has no Customer");
        if (made) Destroy(made);
        return nullptr;
    }
    customer->exitTransform = exitTransform;
    return customer;
}

void CustomerSpawner::SpawnNumberOfCustomers(int _noOfIterations) {
    for (int i = 0; i < _noOfIterations; ++i) SpawnCustomer();
}

int CustomerSpawner::CountPrefabsInFolder(const std::string& folderPath) const {
    return world().assets.CountResources(folderPath);
}

void CustomerSpawner::Describe(TypeBuilder<CustomerSpawner>& t) {
    t.Name("CustomerSpawner")
        .Field("exitTransform", &CustomerSpawner::exitTransform)
        .Field("marksCustomerPhase", &CustomerSpawner::marksCustomerPhase)
        .Field("customerPrefab", &CustomerSpawner::customerPrefab)
        .Field("prefabCount", &CustomerSpawner::prefabCount)
        .Field("randomIndex", &CustomerSpawner::randomIndex);
    t.Op("SpawnCustomer", &CustomerSpawner::SpawnCustomerOp)
        .Op("SpawnNumberOfCustomers", &CustomerSpawner::SpawnNumberOfCustomers);
}

}  // namespace sf
