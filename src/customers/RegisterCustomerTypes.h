#pragma once
// Registers customers, their spawner and standing points, billing desks and
// the money bundle area so scene files can name them. Idempotent.
namespace sf {

void RegisterCustomerTypes();

}  // namespace sf
