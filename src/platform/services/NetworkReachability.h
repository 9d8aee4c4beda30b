#pragma once
// The internet-reachability query. Locally it is a setting that can be
// flipped at run time (a debug key, a test). Any thread.
#include <atomic>

namespace sf {

enum class Reachability { NotReachable, ReachableViaCarrier, ReachableViaLocalArea };

class NetworkReachability {
public:
    explicit NetworkReachability(bool reachable) : reachable_(reachable) {}

    Reachability Status() const {
        return reachable_ ? Reachability::ReachableViaLocalArea : Reachability::NotReachable;
    }
    bool IsReachable() const { return reachable_; }
    void SetReachable(bool reachable) { reachable_ = reachable; }

private:
    std::atomic<bool> reachable_;
};

}  // namespace sf
