#pragma once
// The remote values both analytics services serve: a flat JSON object of texts fetched from the game
// server's folder. No server, a missing file or an unreadable one all mean "no values" (logged), so
// whoever waits for them still hears back. Main thread only; the answer comes from Http::Poll, or
// from the next timer tick when there is no address to ask.
#include <functional>
#include <map>
#include <string>

namespace engine {

using RemoteValueMap = std::map<std::string, std::string>;

class RemoteValues {
public:
    static constexpr const char* kFileName = "RemoteConfig.json";

    // Where the values are fetched from; empty (the offline default): there are none.
    static void SetUrl(std::string url);
    static const std::string& Url();

    static void Fetch(std::function<void(RemoteValueMap values, bool fetched)> done);
    // Only the members whose value is a text; anything else is skipped.
    static RemoteValueMap Parse(const std::string& body, bool* readable = nullptr);
};

}  // namespace engine
