#pragma once
// Offers the consent form to a player who has not given consent yet, when the remote consent
// configuration asks for it and the network is there; "GDPR" = 1 once consent was obtained ends it
// for good. A persistent component; the consent service's answers arrive on the main thread.
#include "engine/consent/Consent.h"
#include "game/core/SingletonPersistent.h"

namespace game {

class GDPRController : public SingletonPersistent<GDPRController> {
public:
    static constexpr const char* kConsentKey = "GDPR";

    const char* TypeName() const override { return "GDPRController"; }

    void CheckShowGDPR();
    void MajConsentStatus(engine::ConsentStatus status);
    void ShowConsentFormBeforeAction();
};

}  // namespace game
