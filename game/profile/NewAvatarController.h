#pragma once
// The announcement of an avatar a won level unlocked, shown by the map's arrival queue: the new avatar
// in frame 1. Closing is the popup framework's. Opened by the popup opener from its template.
#include "engine/core/Object.h"
#include "engine/ui/Image.h"
#include "game/popups/PopWindowsBase.h"

namespace game {

class NewAvatarController final : public PopWindowsBase {
public:
    const char* TypeName() const override { return "NewAvatarController"; }

    engine::Handle<engine::Image> imgAvatar, imgFrame;

    void OnShow() override;
};

}  // namespace game
