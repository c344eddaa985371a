#include "game/services/AnalyticsRecorder.h"

namespace game {
namespace {

std::vector<AnalyticsCall>& Store() {
    static std::vector<AnalyticsCall> calls;
    return calls;
}

}  // namespace

void AnalyticsRecorder::Record(AnalyticsCall call) {
    auto& calls = Store();
    // A long session must not grow without bound: keep the most recent reports.
    if (calls.size() >= 10000) calls.erase(calls.begin(), calls.begin() + 5000);
    calls.push_back(std::move(call));
}

const std::vector<AnalyticsCall>& AnalyticsRecorder::Calls() { return Store(); }

std::vector<AnalyticsCall> AnalyticsRecorder::CallsOf(const std::string& operation) {
    std::vector<AnalyticsCall> out;
    for (const auto& c : Store())
        if (c.operation == operation) out.push_back(c);
    return out;
}

void AnalyticsRecorder::Clear() { Store().clear(); }

}  // namespace game
