/*
 * Creates the hospital a level is played in and keeps the count of seconds played. InsHos restarts
 * the counter, picks the template by hospital id, then places, scales and frames the new object.
 * The count is static, so its last value can still be read after the manager is destroyed, though
 * it no longer grows.
 */
#include "game/level/ManagerHospital.h"

#include "engine/core/Log.h"
#include "engine/fields/TypeRegistry.h"
#include "engine/render/Screen.h"
#include "engine/templates/Template.h"
#include "game/audio/AudioManager.h"
#include "game/audio/Sound.h"
#include "game/core/GameSetting.h"
#include "game/core/GameUtils.h"
#include "game/core/HospitalTraits.h"
#include "game/core/MonoExtensions.h"
#include "game/level/LevelFraming.h"
#include "game/map/HeartController.h"
#include "game/popups/UIController.h"
#include "game/startup/DownloadBundle.h"

namespace game {

// The map and its levels share the scene this manager lives in, so the lives clock runs there.
void ManagerHospital::Awake() {
    // Keeps a single lives clock when the object already carries one.
    if (!gameObject()->GetComponent<HeartClock>()) gameObject()->AddComponent<HeartClock>();
}

void ManagerHospital::OnEnable() {
    instance_.Claim(this);
    Sound(&AudioManager::UnPauseAllMusic, false);
}

void ManagerHospital::OnDestroy() { StopCountTimePlay(); }

engine::GameObject* ManagerHospital::InsHos() {
    CountTimePlayLevel();
    const int id = GameSetting::IDHospital();
    const std::string name = "Hospital" + std::to_string(id);
    // A built-in hospital's template is a resource; a bundled one's comes from the loaded hospital bundle.
    std::shared_ptr<const engine::Template> prefab;
    // Hospital 3, if built in, loads from "Prefabs/Hospital/Hospital3"; if bundled, it is looked
    // up as "Hospital3" in the bundle.
    if (!HospitalTraits::IsBundled(id)) {
        const std::string path = kHospitalPath + std::to_string(id);
        if (engine::Templates::Exists(path)) prefab = engine::Templates::Load(path);
    } else {
        DownloadBundle::LoadFile(GameSetting::assetBundleHos, GameSetting::assetDataHos,
                                 TypeFileAsset::Prefab, prefab, name);
    }
    // Both ways of loading end here on failure. The play counter is already running by then, so a
    // caller that gets null may want to stop it.
    if (!prefab) {
        engine::Log::Warning("Level", "Hospital prefab not found!");
        return nullptr;
    }
    engine::GameObject* hospital = prefab->Instantiate();
    if (!hospital) return nullptr;
    hospital->transform().SetPosition({0, 0, 0});
    hospital->transform().SetLocalScale(GetHospitalScale());
    hospital->SetActive(true);
    if (GameUtils::IsControlUpgrade())
        if (UIController* opener = UIController::Instance()) opener->InitUIGameplay();
    LevelFraming::FrameLevel();
    return hospital;
}

// The iPad test comes first and wins over the other. An aspect of 1.25 gives 0.6, 4:3 (about 1.33)
// gives 0.77, and a screen matching neither test keeps 1.
engine::Vec3 ManagerHospital::GetHospitalScale() {
    float s = 1.f;
    if (GameUtils::IsScreenIpad())
        s = engine::Screen::aspect() < 1.3f ? 0.6f : 0.77f;
    else if (GameUtils::IsScreenMax())
        s = 1.06f;
    return {s, s, s};
}

void ManagerHospital::CountTimePlayLevel() {
    // Without this, a second start would leave two counters adding to the same total.
    StopCountTimePlay();
    timePlayLevel = 0;
    counter_ = MonoExtensions::InvokeRepeatingSafe(
        this, [] { ++timePlayLevel; }, engine::WaitForSecondsRealtime(0), engine::WaitForSecondsRealtime(1));
}

void ManagerHospital::StopCountTimePlay() {
    if (counter_) StopRoutine(counter_);
    // Clearing the id makes a repeated stop do nothing.
    counter_ = {};
}

namespace {
const bool kRegistered = [] {
    engine::TypeRegistry::Register<ManagerHospital>("ManagerHospital")
        .Field("_cusInit", &ManagerHospital::_cusInit)
        .Field("nurseTemplate", &ManagerHospital::nurseTemplate);
    return true;
}();
}  // namespace

}  // namespace game
