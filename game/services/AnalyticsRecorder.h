#pragma once
// The log of the analytics layers' operation calls: each is kept here, in call order, as the
// operation's name and its arguments as text, before its gates, so tests of the screens and the QA
// panel can see what was reported. What reaches the services is theirs to record (the scripted
// services of engine/analytics). Static; main thread only.
#include <string>
#include <vector>

namespace game {

struct AnalyticsCall {
    std::string operation;
    std::vector<std::string> args;
    bool operator==(const AnalyticsCall&) const = default;
};

class AnalyticsRecorder {
public:
    static void Record(AnalyticsCall call);
    static const std::vector<AnalyticsCall>& Calls();
    static std::vector<AnalyticsCall> CallsOf(const std::string& operation);
    static void Clear();
};

}  // namespace game
