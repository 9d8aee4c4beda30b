/*
 * Registers the claim flag of a standing point by name.
 */
#include "customers/CustomerPoints.h"

namespace sf {

void CustomerPoints::Describe(TypeBuilder<CustomerPoints>& t) {
    t.Name("CustomerPoints").Field("fill", &CustomerPoints::fill);
}

}  // namespace sf
