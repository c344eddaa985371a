/*
 * Downloads a JSON object of texts over HTTP and hands it to a callback as a map, with a flag that
 * tells an answer from a failure. The address lives in one static string that Fetch reads when it
 * is called, so SetUrl has to come first. A good reply goes through Parse, whose verdict becomes
 * the flag.
 */
#include "engine/analytics/RemoteValues.h"

#include "engine/core/Log.h"
#include "engine/core/Timers.h"
#include "engine/io/Json.h"
#include "engine/net/Http.h"

namespace engine {
namespace {

constexpr const char* kCategory = "Analytics";
constexpr float kTimeoutSeconds = 10;

std::string& StoredUrl() {
    static std::string url;
    return url;
}

}  // namespace

void RemoteValues::SetUrl(std::string url) { StoredUrl() = std::move(url); }
const std::string& RemoteValues::Url() { return StoredUrl(); }

RemoteValueMap RemoteValues::Parse(const std::string& body, bool* readable) {
    RemoteValueMap values;
    std::string error;
    const auto json = ParseJson(body, &error);
    // Set before the early return, so the caller gets it on both paths. {"a": 1} gives an empty
    // map but is still readable: the flag judges the outer object, not its members.
    if (readable) *readable = json && json->is_object();
    if (!json || !json->is_object()) {
        ENGINE_LOG_WARNING(kCategory, "remote values unreadable: {}",
                           error.empty() ? "not an object" : error);
        return values;
    }
    for (const auto& [key, value] : json->items()) {
        if (value.is_string())
            values[key] = value.get<std::string>();
        else
            ENGINE_LOG_WARNING(kCategory, "remote value {} is not a text; skipped", key);
    }
    return values;
}

void RemoteValues::Fetch(std::function<void(RemoteValueMap values, bool fetched)> done) {
    if (Url().empty()) {
        Timers::After(Clock::Real, 0, [done = std::move(done)] { done({}, false); });
        return;
    }
    HttpOptions options;
    options.timeoutSeconds = kTimeoutSeconds;
    options.maxBodyBytes = 1u << 20;
    Http::Get(
        Url(),
        [done = std::move(done)](const HttpResponse& reply) {
            if (!reply.ok()) {
                if (reply.status != 404) ENGINE_LOG_WARNING(kCategory, "remote values: {}", reply.error);
                // A 404 counts as fetched, with no values; a 500 gives an empty map and false.
                done({}, reply.status == 404);
                return;
            }
            bool readable = false;
            RemoteValueMap values = Parse(reply.body, &readable);
            done(std::move(values), readable);
        },
        nullptr, options);
}

}  // namespace engine
