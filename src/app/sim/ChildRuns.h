#pragma once
// Runs copies of a program as child processes (fork/exec), at most `jobs`
// at a time, each with its stdout and stderr in a log file of its own and
// stdin from /dev/null. Games share no state and could run on threads of
// one process instead; that is no faster at many seeds at a time and at
// most a few percent at two (bench SimSpreadBench), while a process per
// seed keeps a crash or an abort in one seed from taking the others with
// it, and gives every seed its own log and exit status.
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace sf::app {

struct ChildRun {
    int id = 0;                      // the caller's name for it (the seed)
    std::vector<std::string> args;   // without the program
    std::filesystem::path log;
};

struct ChildResult {
    int id = 0;
    int exitCode = 0;     // the child's exit status; 128 + signal when killed
    std::string lastLine; // of its log, for messages
    double wallSeconds = 0;
};

// The running program's own executable (/proc/self/exe).
std::filesystem::path SelfExecutable();

// Runs every child to its end; `done` hears of each as it ends. Results come
// back in the order of `runs`. A child that cannot start reports exit 127
// with the reason in its log.
std::vector<ChildResult> RunChildren(const std::filesystem::path& program, const std::vector<ChildRun>& runs,
                                     int jobs, const std::function<void(const ChildResult&)>& done);

// The last non-empty line of a text file ("" if none).
std::string LastLine(const std::filesystem::path& file);

}  // namespace sf::app
