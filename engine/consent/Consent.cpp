/*
 * Holds the process's one consent service and implements the local one, which keeps the player's
 * answer in a JSON file. The constructor reads the answer, Start turns it into a status, and the
 * form's button leads to Agree, which saves it and reports. Callbacks pass through Later, a
 * zero-delay real-time timer, so they run after the call that caused them.
 */
#include "engine/consent/Consent.h"

#include <utility>

#include "engine/core/Log.h"
#include "engine/io/Files.h"
#include "engine/io/Json.h"

namespace engine {
namespace {

std::unique_ptr<ConsentService>& Installed() {
    static std::unique_ptr<ConsentService> service;
    return service;
}

}  // namespace

ConsentService& Consent::Service() {
    if (!Installed()) Installed() = std::make_unique<LocalConsent>();
    return *Installed();
}

// Destroys the previous service, so references taken from Service() earlier are no longer valid.
void Consent::Install(std::unique_ptr<ConsentService> service) { Installed() = std::move(service); }

void Consent::Reset() { Installed().reset(); }

LocalConsent::LocalConsent(std::string path)
    : path_(path.empty() ? Files::Combine(Files::PersistentDataPath(), kFileName) : std::move(path)) {
    if (const auto text = Files::ReadText(path_)) {
        try {
            agreed_ = Json::parse(*text).value("agreed", false);
        } catch (const std::exception& e) {
            ENGINE_LOG_WARNING("Consent", "{} unreadable, consent asked again: {}", path_, e.what());
        }
    }
}

LocalConsent::~LocalConsent() {
    // Queued callbacks capture this, so none may fire after the object is gone.
    for (TimerHandle& t : later_) t.Cancel();
}

void LocalConsent::Later(std::function<void()> fn) {
    if (!fn) return;
    // Drops handles of finished timers so the list does not grow with each callback.
    std::erase_if(later_, [](const TimerHandle& t) { return !t.Active(); });
    later_.push_back(Timers::After(Clock::Real, 0, std::move(fn)));
}

void LocalConsent::Start(std::function<void(ConsentStatus)> onStatus) {
    onStatus_ = std::move(onStatus);
    Later([this] {
        status_ = agreed_ ? ConsentStatus::Obtained : ConsentStatus::Required;
        if (onStatus_) onStatus_(status_);
    });
}

void LocalConsent::ShowFormIfRequired(std::function<void()> done) {
    // Until Start's timer has fired the status is Unknown, so a call made right after Start shows
    // no form and only queues done.
    if (status_ != ConsentStatus::Required) {
        Later(std::move(done));
        return;
    }
    ShowForm(std::move(done));
}

void LocalConsent::ShowForm(std::function<void()> done) {
    if (panel_.IsOpen()) {
        // The form already open keeps its own callback; this second caller is answered without
        // waiting for the player.
        Later(std::move(done));
        return;
    }
    formDone_ = std::move(done);
    if (!panel_.Open(kPanel)) {
        Later(std::exchange(formDone_, nullptr));
        return;
    }
    panel_.OnClick("Panel/BtnAgree", [this] { Agree(); });
}

void LocalConsent::Agree() {
    panel_.Close();
    agreed_ = true;
    if (!Files::WriteText(path_, Json{{"agreed", true}}.dump()))
        ENGINE_LOG_WARNING("Consent", "{} not written", path_);
    // Taken before the status is overwritten: agreeing again on a reopened form runs done but does
    // not report Obtained a second time.
    const bool changed = status_ != ConsentStatus::Obtained;
    status_ = ConsentStatus::Obtained;
    auto done = std::exchange(formDone_, nullptr);
    Later([this, changed, done = std::move(done)] {
        if (done) done();
        if (changed && onStatus_) onStatus_(status_);
    });
}

}  // namespace engine
