#pragma once
// The one debug log: levels, a category per subsystem, game time and frame on each line.
// Tests capture lines through a sink; nothing secret is ever passed here.
#include <fmt/format.h>

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class LogLevel { Info, Warning, Error };

struct LogLine {
    LogLevel level;
    std::string category;
    std::string text;
};

class Log {
public:
    using Sink = std::function<void(const LogLine&)>;

    static void Write(LogLevel level, std::string_view category, std::string_view text);
    static void Info(std::string_view category, std::string_view text) {
        Write(LogLevel::Info, category, text);
    }
    static void Warning(std::string_view category, std::string_view text) {
        Write(LogLevel::Warning, category, text);
    }
    static void Error(std::string_view category, std::string_view text) {
        Write(LogLevel::Error, category, text);
    }

    // Replaces the sink; returns the previous one. The default prints to stderr.
    static Sink SetSink(Sink sink);
    static void SetEcho(bool echo);  // also print to stderr while a sink is set
};

// Collects every line while alive; for tests.
class LogCapture {
public:
    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    const std::vector<LogLine>& Lines() const { return lines_; }
    bool Contains(std::string_view fragment) const;
    int Count(LogLevel level) const;
    void Clear() { lines_.clear(); }

private:
    std::vector<LogLine> lines_;
    Log::Sink previous_;
};

}  // namespace engine

#define ENGINE_LOG_INFO(cat, ...) ::engine::Log::Info(cat, ::fmt::format(__VA_ARGS__))
#define ENGINE_LOG_WARNING(cat, ...) ::engine::Log::Warning(cat, ::fmt::format(__VA_ARGS__))
#define ENGINE_LOG_ERROR(cat, ...) ::engine::Log::Error(cat, ::fmt::format(__VA_ARGS__))
