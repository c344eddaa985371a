/*
 * Sends each log line to the installed sink, or to stderr when there is none. The sink and the
 * echo flag are shared by all threads, so reads and writes of both happen under one recursive
 * lock. LogCapture builds on this by swapping in a sink that stores lines and putting the old one
 * back when it ends.
 */
#include "engine/core/Log.h"

#include <cstdio>
#include <mutex>

#include "engine/core/Time.h"

namespace engine {
namespace {

const char* LevelName(LogLevel level) {
    switch (level) {
        case LogLevel::Info:
            return "info";
        case LogLevel::Warning:
            return "warning";
        case LogLevel::Error:
            return "error";
    }
    return "?";
}

void PrintLine(const LogLine& line) {
    std::fprintf(stderr, "[%.3f #%lld] %s %s: %s\n", static_cast<double>(Time::time()),
                 static_cast<long long>(Time::frameCount()), LevelName(line.level), line.category.c_str(),
                 line.text.c_str());
}

Log::Sink& CurrentSink() {
    static Log::Sink sink;
    return sink;
}

bool& Echo() {
    static bool echo = false;
    return echo;
}

// Worker threads (unpacking off the frame) log too; a sink that logs again takes the lock again.
std::recursive_mutex& Lock() {
    static std::recursive_mutex lock;
    return lock;
}

}  // namespace

void Log::Write(LogLevel level, std::string_view category, std::string_view text) {
    // Copied into owned strings, so a sink may keep the line after the caller's views are gone.
    LogLine line{level, std::string(category), std::string(text)};
    // Held during the sink call too, so lines from different threads arrive one at a time.
    std::lock_guard guard(Lock());
    if (auto& sink = CurrentSink()) {
        sink(line);
        // With a sink installed, stderr gets the line only if echo is on.
        if (Echo()) PrintLine(line);
    } else {
        PrintLine(line);
    }
}

// Returns the old sink so the caller can restore it; an empty one brings stderr output back.
Log::Sink Log::SetSink(Sink sink) {
    std::lock_guard guard(Lock());
    Sink previous = std::move(CurrentSink());
    CurrentSink() = std::move(sink);
    return previous;
}

void Log::SetEcho(bool echo) {
    std::lock_guard guard(Lock());
    Echo() = echo;
}

LogCapture::LogCapture() {
    // The sink holds this, so the capture must stay at its address, and nested captures must end
    // in reverse order.
    previous_ = Log::SetSink([this](const LogLine& line) { lines_.push_back(line); });
}

LogCapture::~LogCapture() { Log::SetSink(std::move(previous_)); }

bool LogCapture::Contains(std::string_view fragment) const {
    for (const auto& line : lines_)
        if (line.text.find(fragment) != std::string::npos) return true;
    return false;
}

int LogCapture::Count(LogLevel level) const {
    int n = 0;
    for (const auto& line : lines_) n += line.level == level ? 1 : 0;
    return n;
}

}  // namespace engine
