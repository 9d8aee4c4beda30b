#pragma once
// Starts the online services when created and, once their asynchronous
// initialisation has completed, the analytics service's data collection.
// A failure anywhere on the way (a reported initialisation error or a
// thrown exception) is logged as an exception, error level:
//   "Exception: " + what went wrong
// and nothing further happens: the game runs on without analytics.
//
// Threads: the completion may arrive on the online services' own thread.
// It touches only the world's service table and the analytics service,
// never this component, so it is safe after the component has gone.
#include <string_view>

#include "platform/scene/TypeRegistry.h"

namespace sf {

class ServicesInitializer : public Component {
public:
    void Awake() override;

    static void Describe(TypeBuilder<ServicesInitializer>& t) { t.Name("ServicesInitializer"); }

    static void LogException(std::string_view what);
};

}  // namespace sf
