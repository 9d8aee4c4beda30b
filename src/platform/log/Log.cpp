/*
 * Info and Error both go through Write, which drops low levels and then picks the sink or stderr.
 * One mutex covers the settings and the output, so concurrent messages do not mix.
 */
#include "platform/log/Log.h"

#include <cstdio>
#include <mutex>

namespace sf {
namespace {
std::mutex gMutex;
Log::Sink gSink;
LogLevel gMinLevel = LogLevel::Info;

void Write(LogLevel level, std::string_view message) {
    std::lock_guard lock(gMutex);
    if (level < gMinLevel) return;
    if (gSink) {
        // Runs with gMutex held, so a sink must not call Log: std::mutex cannot be locked twice by
        // one thread.
        gSink(level, message);
        return;
    }
    std::fwrite(message.data(), 1, message.size(), stderr);
    std::fputc('\n', stderr);
}
}  // namespace

void Log::Info(std::string_view message) { Write(LogLevel::Info, message); }
void Log::Error(std::string_view message) { Write(LogLevel::Error, message); }

void Log::SetMinLevel(LogLevel level) {
    std::lock_guard lock(gMutex);
    gMinLevel = level;
}

void Log::SetSink(Sink sink) {
    std::lock_guard lock(gMutex);
    gSink = std::move(sink);
}

}  // namespace sf
