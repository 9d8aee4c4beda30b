// `--trace-prefs`: the trace replayed gives the store the run left, also
// when the run is killed part way.
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <signal.h>

#include <algorithm>
#include <map>

#include "app/headless/PrefTrace.h"
#include "platform/store/PrefStore.h"
#include "tests/app/AppTestSupport.h"

namespace sf::app::test {
namespace {

using Entry = PrefStore::Entry;
using State = std::map<std::string, std::pair<std::string, std::string>>;  // key → (type, value)

// Undoes the trace's escaping in one pass. A backslash and the character after it are consumed
// together, so an escaped backslash followed by n gives a backslash and an n, not a line break. A
// backslash that ends the string has no partner and is kept as it stands.
std::string Unescape(const std::string& s) {
    std::string out;
    for (size_t i = 0; i < s.size(); ++i) {
        if (s[i] != '\\' || i + 1 == s.size()) {
            out += s[i];
            continue;
        }
        const char c = s[++i];
        out += c == 't' ? '\t' : c == 'n' ? '\n' : c == 'r' ? '\r' : c;
    }
    return out;
}

// Replays trace lines into the state they describe; fails on a malformed line.
State Replay(const std::vector<std::string>& lines) {
    State state;
    for (const std::string& line : lines) {
        // With no tab at all, a is npos and a + 1 wraps to 0; the second search then fails too, so
        // the one check on b covers lines with no tab and lines with one.
        const size_t a = line.find('\t');
        const size_t b = line.find('\t', a + 1);
        EXPECT_NE(b, std::string::npos) << "malformed trace line: " << line;
        if (b == std::string::npos) continue;
        // Only reported: the line is still replayed, the extra tab staying in its value.
        EXPECT_EQ(line.find('\t', b + 1), std::string::npos) << "a tab inside a field: " << line;
        const std::string key = Unescape(line.substr(0, a));
        const std::string type = line.substr(a + 1, b - a - 1);
        // Later lines win, so the map ends with the last write of each key, and a deleted key is
        // absent rather than empty.
        if (type == "deleted") state.erase(key);
        else state[key] = {type, Unescape(line.substr(b + 1))};
    }
    return state;
}

// Reads the store back in the shape Replay builds, type names included, so the two compare with
// ==. If the store does not open, the test is marked failed and the state is empty.
State StoreState(const fs::path& dataDir) {
    std::string error;
    std::unique_ptr<PrefStore> store = PrefStore::Open(dataDir, &error);
    EXPECT_TRUE(store) << error;
    State state;
    if (!store) return state;
    for (const Entry& e : store->List())
        state[e.key] = {std::string(PrefTrace::TypeName(e.type)), e.value};
    return state;
}

TEST(PrefTrace, LinesMatchTheStoreAfterARun) {
    TempDir dir;
    // Each M adds 500 and each Grant 5, so the wallet goes 0, 500, 505, 1005, 1010.
    WriteText(dir / "s.txt", "key M\npress Canvas/Grant\nkey M\nwait 1\npress Canvas/Grant\n");
    const Outcome o = RunShopfloor({"run", "--headless", "--scene", FixturePath("walk.json"), "--data-dir",
                                    dir / "data", "--script", dir / "s.txt", "--trace-prefs", dir / "trace.tsv"});
    ASSERT_EQ(o.exitCode, 0) << o.err;
    const std::vector<std::string> lines = Lines(ReadText(dir / "trace.tsv"));
    // The wallet's first save (CoinsManager starting), then one per change.
    EXPECT_EQ(lines, (std::vector<std::string>{"MoneyAmount\tint\t0", "MoneyAmount\tint\t500",
                                               "MoneyAmount\tint\t505", "MoneyAmount\tint\t1005",
                                               "MoneyAmount\tint\t1010"}));
    EXPECT_EQ(Replay(lines), StoreState(dir / "data"));
}

TEST(PrefTrace, AKilledRunLeavesATraceTheStoreAgreesWith) {
    TempDir dir;
    std::string script;
    // 3000 presses over 100 s are about thirty a second, so the twenty lines waited for below come
    // early in the run.
    for (int i = 0; i < 3000; ++i) script += "key M\n";
    WriteText(dir / "s.txt", script);
    int pipeFds[2];
    ASSERT_EQ(pipe(pipeFds), 0);
    // These strings are built before the fork, so the child only hands ready pointers to execl.
    const std::string data = dir / "data";
    const std::string scene = FixturePath("walk.json");
    const std::string scriptFile = dir / "s.txt";
    const pid_t child = fork();
    if (child == 0) {
        close(pipeFds[0]);
        dup2(pipeFds[1], STDOUT_FILENO);
        const int devnull = open("/dev/null", O_WRONLY);
        dup2(devnull, STDERR_FILENO);
        execl(SHOPFLOOR_EXE, SHOPFLOOR_EXE, "run", "--headless", "--scene", scene.c_str(), "--data-dir",
              data.c_str(), "--script", scriptFile.c_str(), "--trace-prefs", "/dev/stdout", "--realtime",
              nullptr);
        // Reached only if execl fails. _exit skips the exit handlers and buffered output copied
        // from the test process; the parent then reads end of file and fails on killed.
        _exit(127);
    }
    // While the parent holds a write end, read would never report end of file after the child
    // dies.
    close(pipeFds[1]);
    // Paced to the wall clock, the run takes 100 s: read until a score of
    // writes are traced, kill it mid-stride, then drain what it wrote.
    std::string text;
    char buf[4096];
    bool killed = false;
    for (;;) {
        const ssize_t n = read(pipeFds[0], buf, sizeof buf);
        if (n <= 0) break;
        text.append(buf, static_cast<size_t>(n));
        if (!killed && std::count(text.begin(), text.end(), '\n') >= 20) {
            kill(child, SIGKILL);
            killed = true;
        }
    }
    close(pipeFds[0]);
    int status = 0;
    // Reaped before the assertions, so a failing one leaves no zombie, and the child is gone
    // before its store is opened.
    waitpid(child, &status, 0);
    ASSERT_TRUE(killed) << "the run ended before it was killed: " << text.size() << " bytes traced";
    ASSERT_TRUE(WIFSIGNALED(status));

    // The last line may be cut short by the kill; whole lines only.
    std::vector<std::string> lines = Lines(text.substr(0, text.rfind('\n') + 1));
    ASSERT_GE(lines.size(), 20u);
    const State traced = Replay(lines);
    const State stored = StoreState(data);
    // A write committed just before the kill may not have reached the trace.
    const int tracedWallet = std::stoi(traced.at("MoneyAmount").second);
    const int storedWallet = std::stoi(stored.at("MoneyAmount").second);
    // The store may lead the trace by one press but never trail it: with 9500 traced, 9500 or
    // 10000 passes and 9000 fails.
    EXPECT_TRUE(storedWallet == tracedWallet || storedWallet == tracedWallet + 500)
        << "traced " << tracedWallet << ", stored " << storedWallet;
    // With the wallet entry taken from the trace, every other key must match exactly.
    State storedButLast = stored;
    storedButLast["MoneyAmount"] = traced.at("MoneyAmount");
    EXPECT_EQ(storedButLast, traced);
}

TEST(PrefTrace, EveryWriteIsOneLine) {
    EXPECT_EQ(PrefTrace::Line({"Name", Entry::Type::String, "two\twords\nand a \\ slash"}),
              "Name\tstring\ttwo\\twords\\nand a \\\\ slash");
    EXPECT_EQ(PrefTrace::Line({"Speed", Entry::Type::Float, "5.5"}), "Speed\tfloat\t5.5");
    // The second tab stays even with no value, since Replay rejects a line without it.
    EXPECT_EQ(PrefTrace::Line({"Gone", Entry::Type::Deleted, ""}), "Gone\tdeleted\t");
    EXPECT_EQ(Unescape(PrefTrace::Escape("a\tb\\n\r")), "a\tb\\n\r");
}

}  // namespace
}  // namespace sf::app::test
