/*
 * Runs a batch of child processes from one thread: RunChildren fills up to `jobs` slots through
 * Start, blocks in waitpid until some child ends, books its result and fills the slot again. The
 * `running` map leads from a pid back to the run's index, so results keep the caller's order while
 * `done` hears of them in the order they end. Exit status and the log's last line are all that
 * comes back from a child.
 */
#include "app/sim/ChildRuns.h"

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstring>
#include <fstream>
#include <map>

namespace sf::app {
namespace {

using WallClock = std::chrono::steady_clock;

struct Running {
    // Position in both `runs` and `results`, which run in parallel.
    size_t index;
    WallClock::time_point start;
};

// Everything the child needs, built before fork: after it only
// async-signal-safe calls are made.
struct Launch {
    std::string program;
    std::string log;
    std::vector<std::string> args;
    // Points into `program` and `args`, so neither may change between filling this and execv.
    std::vector<char*> argv;
};

// write may take only part of the text, hence the loop; on an error it gives up.
void WriteAll(int fd, const char* text) {
    size_t left = std::strlen(text);
    while (left > 0) {
        const ssize_t n = write(fd, text, left);
        if (n <= 0) return;
        text += n;
        left -= static_cast<size_t>(n);
    }
}

// Only the parent returns from here, with the pid or -1; the child ends in execv or _exit.
pid_t Start(Launch& l) {
    l.argv.clear();
    l.argv.push_back(l.program.data());
    for (std::string& a : l.args) l.argv.push_back(a.data());
    l.argv.push_back(nullptr);
    const pid_t pid = fork();
    if (pid != 0) return pid;
    const int log = open(l.log.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    const int devnull = open("/dev/null", O_RDONLY);
    if (log < 0) _exit(127);
    if (devnull >= 0) dup2(devnull, STDIN_FILENO);
    dup2(log, STDOUT_FILENO);
    dup2(log, STDERR_FILENO);
    // Returns only on failure, and stderr already points at the log, so the reason lands there.
    execv(l.program.c_str(), l.argv.data());
    WriteAll(STDERR_FILENO, "cannot run ");
    WriteAll(STDERR_FILENO, l.program.c_str());
    WriteAll(STDERR_FILENO, ": ");
    WriteAll(STDERR_FILENO, std::strerror(errno));
    WriteAll(STDERR_FILENO, "\n");
    // Not exit, which would run the parent's atexit handlers and flush its copied stdio buffers a
    // second time.
    _exit(127);
}

// A child killed by SIGKILL (9) gives 137, as in a shell.
int ExitCodeOf(int status) {
    if (WIFEXITED(status)) return WEXITSTATUS(status);
    if (WIFSIGNALED(status)) return 128 + WTERMSIG(status);
    return 1;
}

}  // namespace

std::filesystem::path SelfExecutable() {
    std::error_code ec;
    std::filesystem::path p = std::filesystem::read_symlink("/proc/self/exe", ec);
    return ec ? std::filesystem::path() : p;
}

std::string LastLine(const std::filesystem::path& file) {
    std::ifstream in(file);
    std::string line, last;
    while (std::getline(in, line)) {
        // A live progress bar redraws with carriage returns; keep its last state.
        if (auto cr = line.find_last_of('\r'); cr != std::string::npos) line = line.substr(cr + 1);
        if (!line.empty()) last = line;
    }
    return last;
}

std::vector<ChildResult> RunChildren(const std::filesystem::path& program, const std::vector<ChildRun>& runs,
                                     int jobs, const std::function<void(const ChildResult&)>& done) {
    std::vector<ChildResult> results(runs.size());
    std::map<pid_t, Running> running;
    size_t next = 0;
    // At least one slot, or the loop below would never start anything.
    const size_t limit = static_cast<size_t>(jobs > 0 ? jobs : 1);
    while (next < runs.size() || !running.empty()) {
        while (running.size() < limit && next < runs.size()) {
            Launch l{program.string(), runs[next].log.string(), runs[next].args, {}};
            const pid_t pid = Start(l);
            results[next].id = runs[next].id;
            if (pid < 0) {
                results[next].exitCode = 127;
                results[next].lastLine = std::string("fork failed: ") + std::strerror(errno);
                if (done) done(results[next]);
            } else {
                running[pid] = {next, WallClock::now()};
            }
            ++next;
        }
        // Every fork of this round failed, so there is no child to wait for.
        if (running.empty()) continue;
        int status = 0;
        const pid_t pid = waitpid(-1, &status, 0);
        if (pid < 0) {
            if (errno == EINTR) continue;
            // Nothing left to wait for (someone else reaped them): never report those as passed.
            for (auto& [lost, run] : running) {
                results[run.index].exitCode = 1;
                results[run.index].lastLine = "lost track of the child process";
                if (done) done(results[run.index]);
            }
            running.clear();
            continue;
        }
        auto it = running.find(pid);
        // waitpid(-1) reaps any child of this process, also one not started here.
        if (it == running.end()) continue;
        ChildResult& r = results[it->second.index];
        r.exitCode = ExitCodeOf(status);
        r.wallSeconds = std::chrono::duration<double>(WallClock::now() - it->second.start).count();
        r.lastLine = LastLine(runs[it->second.index].log);
        // `r` refers into `results`, so it outlives the erased entry.
        running.erase(it);
        if (done) done(r);
    }
    return results;
}

}  // namespace sf::app
