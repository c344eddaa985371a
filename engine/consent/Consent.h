#pragma once
// The platform's consent service as the game sees it: started with a status handler, it reports the
// consent status (not yet known, not required, required, obtained) and shows its form when asked, or
// when its rules require one. One service is installed for the process (Consent::Install). A desktop
// build (LocalConsent) requires consent until the player agrees on its own panel, and keeps the answer
// in a file under the persistent folder. Tests install ScriptedConsent. Handlers run on the main
// thread, never inside the call that caused them.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Timers.h"
#include "engine/platform/ServicePanel.h"

namespace engine {

enum class ConsentStatus { Unknown = 0, NotRequired = 1, Required = 2, Obtained = 3 };

class ConsentService {
public:
    virtual ~ConsentService() = default;
    // Learns the status and reports it (and each later change) to `onStatus`.
    virtual void Start(std::function<void(ConsentStatus)> onStatus) = 0;
    virtual ConsentStatus Status() const = 0;
    virtual void ShowFormIfRequired(std::function<void()> done) = 0;
    virtual void ShowForm(std::function<void()> done) = 0;
};

class Consent {
public:
    static ConsentService& Service();  // a LocalConsent when none was installed
    static void Install(std::unique_ptr<ConsentService> service);
    static void Reset();
};

class LocalConsent final : public ConsentService {
public:
    static constexpr const char* kFileName = "Consent/consent.json";
    static constexpr const char* kPanel = "Moulds/Platform/ConsentPanel";

    explicit LocalConsent(std::string path = "");
    ~LocalConsent() override;
    void Start(std::function<void(ConsentStatus)> onStatus) override;
    ConsentStatus Status() const override { return status_; }
    void ShowFormIfRequired(std::function<void()> done) override;
    void ShowForm(std::function<void()> done) override;

    ServicePanel& panel() { return panel_; }

private:
    void Later(std::function<void()> fn);
    void Agree();

    std::string path_;
    ConsentStatus status_ = ConsentStatus::Unknown;
    bool agreed_ = false;
    std::function<void(ConsentStatus)> onStatus_;
    std::function<void()> formDone_;
    ServicePanel panel_;
    std::vector<TimerHandle> later_;
};

// Reports `next` at Start and records each form asked for; Agree plays the player's answer.
class ScriptedConsent final : public ConsentService {
public:
    void Start(std::function<void(ConsentStatus)> cb) override {
        ++starts;
        onStatus = std::move(cb);
        status = next;
        if (onStatus) onStatus(status);
    }
    ConsentStatus Status() const override { return status; }
    void ShowFormIfRequired(std::function<void()> done) override {
        ++ifRequiredAsks;
        if (status == ConsentStatus::Required) ++formsShown;
        if (done) done();
    }
    void ShowForm(std::function<void()> done) override {
        ++formsShown;
        if (done) done();
    }
    void Agree() {
        status = ConsentStatus::Obtained;
        if (onStatus) onStatus(status);
    }

    ConsentStatus next = ConsentStatus::Required;
    ConsentStatus status = ConsentStatus::Unknown;
    std::function<void(ConsentStatus)> onStatus;
    int starts = 0, ifRequiredAsks = 0, formsShown = 0;
};

}  // namespace engine
