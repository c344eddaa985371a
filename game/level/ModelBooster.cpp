/*
 * Runs one booster button inside a level. Enabling it copies the booster's table row, sets the
 * widgets from that row and the owned count, then connects the click, which goes on to
 * InLevelBoost::Press. LoadData has to come before LoadInfo, because the unlock test reads the
 * copied row. UsingBoost is separate and refreshes the busy look from a GameSetting flag.
 */
#include "game/level/ModelBooster.h"

#include "engine/anim/ClipAnimation.h"
#include "engine/fields/TypeRegistry.h"
#include "game/core/ConnectDB.h"
#include "game/core/GameConfigManager.h"
#include "game/core/GameSetting.h"
#include "game/core/GameUtils.h"
#include "game/data/DataManager.h"
#include "game/level/InLevelBoost.h"
#include "game/upgrade/GameData.h"
#include "game/upgrade/UpgradeData.h"

namespace game {

void ModelBooster::OnEnable() {
    LoadData();
    LoadInfo();
    if (engine::Button* button = _btn.Get()) {
        // Guards against a second connection, which would make one click press the booster twice.
        if (click_) button->onClick.Disconnect(click_);
        click_ = button->onClick.Connect([this] { ClickBtnBoost(); });
    }
}

void ModelBooster::OnDisable() {
    if (engine::Button* button = _btn.Get(); button && click_) button->onClick.Disconnect(click_);
    click_ = 0;
}

void ModelBooster::LoadData() {
    const BoostItemData* row = ConnectDB::dictBooster.Find(InLevelBoost::TableId(_boostType));
    hasData = row != nullptr;
    // Keeps a copy, not a pointer into the table. A missing row leaves default values, and hasData
    // then keeps the button locked.
    data = row ? *row : BoostItemData{};
}

int ModelBooster::LoadNumBoost() const {
    DataModel* model = DataManager::GetDataModel();
    return model ? model->currency.GetBoost(_boostType) : 0;
}

bool ModelBooster::IsUnlock() const { return hasData && GameUtils::CheckUnlockFeature(data.LevelUnlock); }

// More than a redraw: for an unlocked booster it also sets the matching boost time in GameSetting
// to zero, so calling it in mid-level loses the time recorded there. A locked booster returns
// first and leaves that time alone.
void ModelBooster::LoadInfo() {
    engine::Button* button = _btn.Get();
    if (!IsUnlock()) {
        if (button) button->gameObject()->SetActive(false);
        return;
    }
    if (button) button->gameObject()->SetActive(true);
    if (engine::Text* count = txtNumBoost.Get()) count->SetText(std::to_string(LoadNumBoost()));
    if (engine::Image* fill = _imgProcess.Get()) fill->gameObject()->SetActive(false);
    if (engine::GameObject* fx = effBoot.Get()) fx->SetActive(false);
    switch (_boostType) {
        case BOOST_TYPE::Freeze:
            GameSetting::TimeBoostFreeze = 0;
            break;
        case BOOST_TYPE::RobotService:
            GameSetting::TimeBoostRobotService = 0;
            break;
        case BOOST_TYPE::CleanMachine: {
            GameSetting::TimeBoostCleanMachine = 0;
            // The beds clean themselves once the hospital's first automatic device is bought.
            const GameConfigManager* config = GameConfigManager::Instance();
            // The emptiness test must come before front(), which is undefined on an empty list.
            // Only the first device counts, and this hides the button that was shown a few steps
            // above.
            if (config && !config->upgradeData.AutoDevice.empty() &&
                static_cast<int>(GameData::GetDeviceAuto(config->upgradeData.AutoDevice.front().ID, 0)) ==
                    1 &&
                button)
                button->gameObject()->SetActive(false);
            break;
        }
        default:
            break;
    }
}

bool ModelBooster::UnlockTutBoost() const { return InLevelBoost::UnlockTutBoost(_boostType); }

void ModelBooster::ClickBtnBoost() {
    // Presses are dropped once the level has ended or while UnlockTutBoost() holds, before the
    // animation plays.
    if (GameSetting::isEndGame || UnlockTutBoost()) return;
    if (engine::Button* button = _btn.Get())
        if (auto* clip = button->gameObject()->GetComponent<engine::ClipAnimation>())
            clip->Play("animBtnBoostN");
    const engine::Button* button = _btn.Get();
    // Passes the button's world position along with the press, or the zero vector when no button
    // is set.
    InLevelBoost::Press(_boostType, button ? button->gameObject()->transform().position() : engine::Vec3{});
}

// Looks only at the clean machine's flag, whatever _boostType is. While it is set the button can't
// be pressed, and the effect and fill image show.
void ModelBooster::UsingBoost() {
    const bool busy = GameSetting::isUsingCleanMachine;
    if (engine::Button* button = _btn.Get()) button->SetInteractable(!busy);
    if (engine::GameObject* fx = effBoot.Get()) fx->SetActive(busy);
    if (engine::Image* fill = _imgProcess.Get()) fill->gameObject()->SetActive(busy);
}

namespace {
// data and hasData are left out because LoadData fills them on each enable.
const bool kRegistered = [] {
    engine::TypeRegistry::Register<ModelBooster>("ModelBooster")
        .Field("_btn", &ModelBooster::_btn)
        .Field("txtNumBoost", &ModelBooster::txtNumBoost)
        .Field("_imgProcess", &ModelBooster::_imgProcess)
        .Field("effBoot", &ModelBooster::effBoot)
        .Field("objBoost", &ModelBooster::objBoost)
        .Field("_boostType", &ModelBooster::_boostType);
    return true;
}();
}  // namespace

}  // namespace game
