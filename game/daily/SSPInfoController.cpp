/*
 * Shows the pass level and the points gathered toward the next one. Awake fetches the running
 * season's record and a copy of the reward rows, and each enabling redraws the level, label and
 * bar from that record. When PointsToNextLevel gives no goal, the pass is shown as completed.
 */
#include "game/daily/SSPInfoController.h"

#include "engine/fields/TypeRegistry.h"
#include "game/core/GameConfigManager.h"
#include "game/core/GameUtils.h"
#include "game/core/I18nExtension.h"
#include "game/core/SceneInstance.h"
#include "game/daily/SeasonPassManager.h"
#include "game/data/DataManager.h"
#include "game/popups/LeastPopup.h"
#include "game/popups/TextStyle.h"

namespace game {
namespace {

SceneInstance<SSPInfoController> instance;

// Does nothing for a missing text or one without a TextStyle component.
void Style(engine::Text* text, const std::string& style) {
    if (!text) return;
    if (TextStyle* styled = text->gameObject()->GetComponent<TextStyle>()) styled->ChangeStyleText(style);
}

}  // namespace

SSPInfoController* SSPInfoController::Instance() { return instance.Get(); }

void SSPInfoController::Awake() {
    PopWindowsBase::Awake();
    if (!instance.ClaimOrDestroy(this)) return;
    LoadImgHeader();
    if (const GameConfigManager* config = GameConfigManager::Instance()) data = config->tableSSPReward.datas;
    if (DataModel* model = DataManager::GetDataModel())
        modelData = model->seasonPass.GetSSPData(SeasonPassManager::ID());
}

void SSPInfoController::LoadImgHeader() {
    GameUtils::LoadImageHeaderPopup(lstText, imgHeader.Get(), txtHeader.Get());
    // With the text title switched off, the picture is the title left to show, so its object is
    // turned on.
    if (engine::Image* picture = imgHeader.Get();
        picture && txtHeader.Get() && !txtHeader->gameObject()->activeSelf())
        picture->gameObject()->SetActive(true);
}

void SSPInfoController::OnEnable() {
    PopWindowsBase::OnEnable();
    UpdateUILevel();
}

// Without a record the labels stay as they are. With Level 4, Score 30 and a goal of 100, the
// label reads "30/100", the bar stands at 0.3, the level reads 6, and the style stays
// StyleTextUnfull because 0.3 is below kFullEnough; from 40 points it turns green.
void SSPInfoController::UpdateUILevel() {
    if (!modelData) return;
    const int level = modelData->Level;
    const std::optional<int> goal = SeasonPassManager::PointsToNextLevel(*modelData);
    engine::Text* progress = txtProgress.Get();
    engine::ProgressBar* bar = progressBar.Get();
    // No goal means no further level, so the stored level is shown unchanged, without the offset
    // used below.
    if (!goal) {
        I18nExtension::SetTextI18n(progress, kCompletedTerm);
        if (bar) bar->SetValue(1);
        if (engine::Text* t = txtLevel.Get()) t->SetText(std::to_string(level));
        return;
    }
    // A goal of 0 counts as reached, which also avoids dividing by zero.
    const float ratio = *goal > 0 ? static_cast<float>(modelData->Score) / static_cast<float>(*goal) : 1.f;
    if (progress) progress->SetText(std::to_string(modelData->Score) + "/" + std::to_string(*goal));
    if (bar) bar->SetValue(ratio);
    if (engine::Text* t = txtLevel.Get()) t->SetText(std::to_string(level + 2));
    Style(progress, ratio >= kFullEnough ? "ButtonGreen" : StyleTextUnfull);
}

namespace {
// StyleTextUnfull is registered too, so its default can be replaced by field data; modelData and
// data are not, since Awake loads them.
const bool kRegistered = [] {
    RegisterPopupTypes();
    engine::TypeRegistry::Register<SSPInfoController>("SSPInfoController")
        .Base<PopWindowsBase>()
        .Field("txtHeader", &SSPInfoController::txtHeader)
        .Field("imgHeader", &SSPInfoController::imgHeader)
        .Field("lstText", &SSPInfoController::lstText)
        .Field("txtLevel", &SSPInfoController::txtLevel)
        .Field("txtProgress", &SSPInfoController::txtProgress)
        .Field("progressBar", &SSPInfoController::progressBar)
        .Field("StyleTextUnfull", &SSPInfoController::StyleTextUnfull);
    return true;
}();
}  // namespace

}  // namespace game
