#pragma once
// Least form of the analytics layers' outlet: every report is kept here, in call order, as the
// operation's name and its arguments as text, so tests and the QA panel can see what would be sent.
// Static; main thread only. The real service wrappers replace what happens behind the operations.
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
