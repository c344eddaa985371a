/*
 * Provides the process-wide support service and its desktop implementation, which shows a FAQ or a
 * conversation in a panel and polls a server for the unread count. Init stores the domain and
 * callbacks that the later calls rely on, and UpdateUserInfo supplies the user id sent with both
 * kinds of request. An empty domain turns the requests off. The opened, closed and initialized
 * callbacks go through a zero-delay timer, so they run after the call that caused them.
 */
#include "engine/support/Support.h"

#include <fmt/format.h>

#include <cctype>

#include "engine/core/Log.h"
#include "engine/io/Json.h"

namespace engine {
namespace {

constexpr const char* kLog = "Support";

std::unique_ptr<SupportService>& Installed() {
    static std::unique_ptr<SupportService> service;
    return service;
}

// The built-in FAQ of the desktop service.
constexpr const char* kFaq =
    "How do I get more lives?\n  Lives refill over time; friends in your team can send you some.\n\n"
    "I lost my progress.\n  Sign in on the settings screen to keep your progress on every device.\n\n"
    "A purchase did not arrive.\n  Restart the game; a purchase that was paid is delivered at start.";

// Encodes a value for a query string one byte at a time: "a/b" becomes "a%2Fb". The unsigned loop
// variable keeps std::isalnum defined for bytes above 127.
std::string Escape(const std::string& text) {
    std::string out;
    for (unsigned char c : text) {
        if (std::isalnum(c) || c == '-' || c == '_' || c == '.')
            out += static_cast<char>(c);
        else
            out += fmt::format("%{:02X}", c);
    }
    return out;
}

}  // namespace

// A reference obtained here must not be kept across Install or Reset, since both destroy the
// current service.
SupportService& Support::Service() {
    if (!Installed()) Installed() = std::make_unique<LocalSupport>();
    return *Installed();
}

void Support::Install(std::unique_ptr<SupportService> service) { Installed() = std::move(service); }

void Support::Reset() { Installed().reset(); }

// The timers and both requests have callbacks that capture this, so all four are cancelled before
// the members go away.
LocalSupport::~LocalSupport() {
    poller_.Cancel();
    later_.Cancel();
    pollRequest_.Cancel();
    messagesRequest_.Cancel();
}

void LocalSupport::Init(const std::string&, const std::string& domain, const std::string&,
                        SupportCallbacks callbacks) {
    // Request paths are appended directly to the domain, so a non-empty one must end in "/".
    domain_ = domain;
    callbacks_ = std::move(callbacks);
    later_ = Timers::After(Clock::Real, 0, [this] {
        if (callbacks_.onInitialized) callbacks_.onInitialized();
    });
}

void LocalSupport::StartUnreadMessageCountPolling(std::function<void(int)> onCount) {
    // A request already under way reads onCount_ when it completes, so its count goes to the new
    // callback.
    onCount_ = std::move(onCount);
    poller_.Cancel();
    poller_ = Timers::Every(Clock::Real, 0, kPollSeconds, [this] { Poll(); });
}

void LocalSupport::Poll() {
    if (domain_.empty()) {
        if (onCount_) onCount_(0);
        return;
    }
    // A tick is skipped while the previous request is still running, so replies cannot overlap.
    // The 10-second timeout is shorter than the 30-second polling interval.
    if (pollRequest_.running()) return;
    HttpOptions options;
    options.timeoutSeconds = 10;
    pollRequest_ = Http::Get(
        domain_ + "unread?user_id=" + Escape(user_.userId),
        [this](const HttpResponse& r) {
            // Failures are logged and still report 0, so the callback cannot tell them from having
            // no unread messages. A reply without "count" also gives 0.
            int count = 0;
            if (r.ok() && r.status == 200) {
                try {
                    count = Json::parse(r.body).value("count", 0);
                } catch (const std::exception& e) {
                    ENGINE_LOG_WARNING(kLog, "unread count unreadable: {}", e.what());
                }
            } else {
                ENGINE_LOG_WARNING(kLog, "unread count not read: {} {}", r.status, r.error);
            }
            if (onCount_) onCount_(count);
        },
        nullptr, options);
}

void LocalSupport::Show(const SupportShow& show) {
    // If the panel does not open, nothing else happens and onOpened is not called.
    if (!panel_.Open(kPanel)) return;
    panel_.OnClick("Panel/BtnClose", [this] { Close(); });
    // Both FAQ screens show the same built-in text; a single FAQ differs only in its heading, such
    // as "FAQ 12".
    if (show.screen != SupportScreen::Conversation) {
        panel_.SetText("Panel/txtKind",
                       show.screen == SupportScreen::SingleFAQ ? "FAQ " + show.faqId : "FAQ");
        panel_.SetText("Panel/txtBody", kFaq);
    } else {
        panel_.SetText("Panel/txtKind", "Conversation");
        // The welcome text appears at once, before the server has answered.
        ShowMessages(show.welcomeMessage, "");
        if (!domain_.empty()) {
            messagesRequest_.Cancel();
            // Copied because show is the caller's reference and may be gone when the reply
            // arrives.
            const std::string welcome = show.welcomeMessage;
            messagesRequest_ = Http::Get(
                domain_ + "messages?user_id=" + Escape(user_.userId), [this, welcome](const HttpResponse& r) {
                    std::string body;
                    try {
                        if (r.ok() && r.status == 200)
                            for (const Json& m : Json::parse(r.body).at("messages"))
                                body += m.value("from", "Support") + ": " + m.value("text", "") + "\n";
                    } catch (const std::exception& e) {
                        ENGINE_LOG_WARNING(kLog, "messages unreadable: {}", e.what());
                    }
                    ShowMessages(welcome, body);
                });
        }
    }
    later_ = Timers::After(Clock::Real, 0, [this] {
        if (callbacks_.onOpened) callbacks_.onOpened();
    });
}

void LocalSupport::ShowMessages(const std::string& welcome, const std::string& body) {
    panel_.SetText("Panel/txtBody", "Support: " + welcome + "\n" + body);
}

void LocalSupport::Close() {
    // Closing a panel that is not open does nothing, so onClosed is not reported again.
    if (!panel_.IsOpen()) return;
    panel_.Close();
    // Stops a late reply from writing into the closed panel.
    messagesRequest_.Cancel();
    later_ = Timers::After(Clock::Real, 0, [this] {
        if (callbacks_.onClosed) callbacks_.onClosed();
    });
}

}  // namespace engine
