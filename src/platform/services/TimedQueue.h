#pragma once
// Tasks ordered by due time, first-posted first among equal times. Not
// locked: its owner (a worker or a pump) guards it.
#include <cstdint>
#include <functional>
#include <optional>
#include <queue>
#include <vector>

namespace sf {

class TimedQueue {
public:
    using Task = std::function<void()>;

    void Push(double due, Task task);
    // The earliest task due at or before `now`, removed; nullopt if none is.
    std::optional<Task> PopDue(double now);
    std::optional<double> NextDue() const;
    bool HasDue(double now) const { return !queue_.empty() && queue_.top().due <= now; }
    bool Empty() const { return queue_.empty(); }
    void Clear() { queue_ = {}; }

private:
    struct Entry {
        double due;
        uint64_t seq;
        Task task;
        bool operator>(const Entry& o) const { return due != o.due ? due > o.due : seq > o.seq; }
    };
    std::priority_queue<Entry, std::vector<Entry>, std::greater<>> queue_;
    uint64_t nextSeq_ = 0;
};

}  // namespace sf
