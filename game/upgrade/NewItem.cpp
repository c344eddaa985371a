/*
 * Moves a decoration icon to the map's device button in a chain where each step starts the next.
 * ShowInfo picks the sprite, stores the callback and starts the first move; Shake, IntoButton and
 * Finish follow as the tweens and the wait end. The callback stays in nextStep until Finish runs
 * it, lifts the overlay and destroys the object. The notice dot is off from ShowInfo until Finish.
 */
#include "game/upgrade/NewItem.h"

#include <string>

#include "engine/anim/ClipAnimation.h"
#include "engine/core/GameObject.h"
#include "engine/fields/TypeRegistry.h"
#include "engine/tween/Tweens.h"
#include "game/audio/AudioManager.h"
#include "game/audio/Sound.h"
#include "game/core/GameSetting.h"
#include "game/core/HospitalTraits.h"
#include "game/map/MapButtonController.h"
#include "game/startup/DownloadBundle.h"
#include "game/upgrade/DecorateSupport.h"

namespace game {
namespace {
constexpr const char* kHospitalClip = "iconBtnHos";
}  // namespace

engine::Vec3 NewItem::DevicePosition() const {
    // Without a HUD or a device button the item's own position is the target, so the tweens still
    // run and the chain still reaches Finish.
    if (MapButtonController* hud = MapButtonController::Instance())
        if (engine::Button* device = hud->btnDevice.Get()) return device->transform().position();
    return transform().position();
}

void NewItem::PlayClip(const char* name) {
    auto* clips = gameObject()->GetComponent<engine::ClipAnimation>();
    if (clips && clips->GetClip(name)) clips->Play(name);
}

void NewItem::ShowInfo(const ItemDecorCfg& itemDecor, std::function<void()> next) {
    decor::HudNoticeDot(false);
    const int hospital = decor::Hospital();
    if (engine::Image* icon = imgIcon.Get()) {
        if (!HospitalTraits::IsBundled(hospital)) {
            icon->SetSprite("Decorate/UIOption/Hos" + std::to_string(hospital) + "/" +
                            std::to_string(itemDecor.ID));
        } else {
            engine::Sprite sprite;
            DownloadBundle::LoadFile(GameSetting::assetBundleHos, GameSetting::assetDataHos,
                                     TypeFileAsset::Sprite, sprite, std::to_string(itemDecor.ID));
            icon->SetSprite(sprite);
        }
    }
    nextStep = std::move(next);
    const engine::Vec3 device = DevicePosition();
    // For a device at (2, 1) the icon stops at (2.1, 3.5), offset from the button, and shakes
    // there before it goes in.
    engine::Tweens::Move(gameObject(), {device.x + 0.1f, device.y + 2.5f, 0}, 0.5f).OnComplete([this] {
        PlayClip("ItemDeco2");
        StartRoutine(Shake());
    });
}

engine::Routine NewItem::Shake() {
    Sound(&AudioManager::Sound_New_item_shake);
    co_await engine::WaitForSeconds(timeAnim);
    if (MapButtonController* hud = MapButtonController::Instance())
        if (engine::ClipAnimation* icon = hud->iconHospital.Get(); icon && icon->GetClip(kHospitalClip))
            icon->Play(kHospitalClip);
    engine::Tweens::Scale(gameObject(), 1.f, 0.15f).SetEase(engine::Ease::Linear).OnComplete([this] {
        IntoButton();
    });
}

void NewItem::IntoButton() {
    Sound(&AudioManager::Sound_New_item_hide);
    PlayClip("ItemDeco");
    // Read again instead of kept from ShowInfo, so the icon heads for the button's present place
    // if it has moved during the shake.
    const engine::Vec3 device = DevicePosition();
    engine::Tweens::Scale(gameObject(), 0.1f, 0.75f);
    // Move and shrink both last 0.75 s, so the end of the move also marks the end of the shrink to
    // 0.1.
    engine::Tweens::Move(gameObject(), {device.x, device.y - 0.01f, 0}, 0.75f).OnComplete([this] {
        engine::Tweens::Scale(gameObject(), 0.01f, 0.1f).SetEase(engine::Ease::Linear).OnComplete([this] {
            Finish();
        });
    });
}

void NewItem::Finish() {
    // A moved-from std::function has an unspecified state, so nextStep is set to null explicitly
    // before the callback runs.
    auto next = std::move(nextStep);
    nextStep = nullptr;
    decor::HudNoticeDot(true);
    if (next) next();
    decor::Overlay(false);
    engine::Destroy(gameObject());
}

namespace {
const bool kRegistered = [] {
    engine::TypeRegistry::Register<NewItem>("NewItem")
        .Field("imgIcon", &NewItem::imgIcon)
        .Field("timeAnim", &NewItem::timeAnim);
    return true;
}();
}  // namespace

}  // namespace game
