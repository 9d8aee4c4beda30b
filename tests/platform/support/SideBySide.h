#pragma once
// Plays the same thing on two threads at once: what two worlds side by side
// give, to compare with one played alone.
#include <thread>
#include <utility>

namespace sf::test {

template <class Play>
auto PlayOnTwoThreads(Play play) {
    decltype(play()) first, second;
    std::thread a([&] { first = play(); });
    std::thread b([&] { second = play(); });
    a.join();
    b.join();
    return std::pair{std::move(first), std::move(second)};
}

}  // namespace sf::test
