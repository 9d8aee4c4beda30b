#pragma once
// The online-services initialiser: asynchronous; its completion may arrive
// on another thread. Analytics is started once it has completed.
#include <functional>
#include <optional>
#include <string>

namespace sf {

class OnlineServices {
public:
    // Empty on success, otherwise what went wrong.
    using InitCallback = std::function<void(std::optional<std::string> error)>;

    virtual ~OnlineServices() = default;
    virtual void InitializeAsync(InitCallback onComplete) = 0;
    virtual bool IsInitialized() const = 0;
};

}  // namespace sf
