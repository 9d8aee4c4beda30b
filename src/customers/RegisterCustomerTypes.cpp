/*
 * Hands the component types of the customer area to the TypeRegistry, one Add per type, so a new
 * customer component needs its own include and Add line here before a scene file can name it. The
 * function keeps no state of its own, and a second run merely repeats the same Add calls.
 */
#include "customers/RegisterCustomerTypes.h"

#include "customers/BillingDesk.h"
#include "customers/Cashier.h"
#include "customers/CashierCue.h"
#include "customers/Customer.h"
#include "customers/CustomerPoints.h"
#include "customers/CustomerSpawner.h"
#include "customers/DoorSliding.h"
#include "customers/DressingRoom.h"
#include "customers/MoneyBundleArea.h"
#include "customers/SittingQueHandler.h"
#include "customers/StudyChair.h"
#include "customers/WishBubble.h"
#include "platform/scene/TypeRegistry.h"

namespace sf {

void RegisterCustomerTypes() {
    TypeRegistry::Add<CustomerSpawner>();
    TypeRegistry::Add<Customer>();
    TypeRegistry::Add<CustomerPoints>();
    TypeRegistry::Add<BillingDesk>();
    TypeRegistry::Add<Cashier>();
    TypeRegistry::Add<MoneyBundleArea>();
    TypeRegistry::Add<CashierCue>();
    TypeRegistry::Add<WishBubble>();
    // Service stations.
    TypeRegistry::Add<StudyChair>();
    TypeRegistry::Add<DressingRoom>();
    TypeRegistry::Add<SittingQueHandler>();
    TypeRegistry::Add<DoorSliding>();
}

}  // namespace sf
