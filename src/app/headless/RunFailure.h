#pragma once
// Why a headless run stops early: the process exit code (1 runtime failure,
// 2 bad input) and a one-line message naming what was wrong.
#include <string>

namespace sf::app {

struct RunFailure {
    int exitCode;
    std::string message;
};

}  // namespace sf::app
