#pragma once
// Classifies a new install by the campaign that brought it, once the attribution service has started:
// an empty campaign is organic, a campaign containing a word of the purchase list is IAP and one
// containing a word of the ad list is IAA (tried after the purchase list, so a campaign in both ends
// as IAA). The type is stored once; an unmatched campaign stores nothing and is tried again next run.
// A persistent component; its wait runs on frames.
#include "engine/core/Routine.h"
#include "game/core/SingletonPersistent.h"

namespace game {

class GetTypeUsers : public SingletonPersistent<GetTypeUsers> {
public:
    static constexpr const char* kTypeKey = "TypeUserInstall";

    const char* TypeName() const override { return "GetTypeUsers"; }

    void AttributionCallback();
    bool waiting() const { return waiting_; }

protected:
    void Start() override;

private:
    engine::Routine WaitAttribution();
    bool waiting_ = false;
};

}  // namespace game
