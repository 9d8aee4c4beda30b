#pragma once
// The publisher SDK: a ready callback after initialisation, and level
// notifications. The ready callback arrives on the main thread.
#include <functional>

namespace sf {

enum class LevelType { Regular, Bonus };

class PublisherSdk {
public:
    virtual ~PublisherSdk() = default;

    // Replaces the callback; it runs once per Initialize that completes.
    virtual void SetReadyCallback(std::function<void()> onReady) = 0;
    // A call while one is under way is ignored; once ready, each call reports
    // ready again.
    virtual void Initialize() = 0;
    virtual bool IsReady() const = 0;

    virtual void LevelStarted(int level, LevelType type) = 0;
    virtual void LevelCompleted(int level, LevelType type) = 0;
};

}  // namespace sf
