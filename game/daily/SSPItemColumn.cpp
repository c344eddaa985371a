/*
 * Draws one level's column in the season pass: its gold and free rewards, its tag and its piece of
 * the progress bar. SetUI binds a table row and treats the column as passed, current or locked by
 * comparing idItem with the record's level. Afterwards the AnimSSP event and the Ani methods move
 * the fill through the one tween_, each killing the old tween before starting its own.
 * AniLockPack2 shuts out AnimSSP until AniShowPackcomplete lets it in again.
 */
#include "game/daily/SSPItemColumn.h"

#include "engine/fields/TypeRegistry.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/TextEffect.h"
#include "game/audio/Sound.h"
#include "game/core/EventDispatcher.h"
#include "game/core/GameConfigManager.h"
#include "game/core/GameUtils.h"
#include "game/core/I18nExtension.h"
#include "game/core/ShowObject.h"
#include "game/core/UIUtils.h"
#include "game/daily/SeasonPassController.h"
#include "game/daily/SeasonPassManager.h"
#include "game/data/DataManager.h"
#include "game/popups/UIController.h"
#include "game/services/ByteBrewTracking.h"
#include "game/store/IAPController.h"
#include "game/store/StoreSmallStores.h"

namespace game {
namespace {

const std::vector<SSPRewardData>* Rows() {
    const GameConfigManager* config = GameConfigManager::Instance();
    return config ? &config->tableSSPReward.datas : nullptr;
}

// Counts 0 rows while no configuration exists.
int RowCount() {
    const auto* rows = Rows();
    return rows ? static_cast<int>(rows->size()) : 0;
}

}  // namespace

// Everything connected here is undone in OnDisable, so a column that is switched off and on again
// does not answer a click or an event twice.
void SSPItemColumn::OnEnable() {
    if (engine::Button* buy = btnNextLevel.Get()) buy->onClick.Connect([this] { OnClickBtnNextLevel(); });
    if (engine::Button* info = btnShowinfoLevel.Get())
        info->onClick.Connect([this] { OnClickBtnAddPoint(); });
    EventDispatcher::Instance().AddListener(EventName::AnimSSP,
                                            EventDispatcher::Handler(this, &SSPItemColumn::AnimSSP), 0);
}

void SSPItemColumn::OnDisable() {
    if (engine::Button* buy = btnNextLevel.Get()) buy->onClick.Clear();
    if (engine::Button* info = btnShowinfoLevel.Get()) info->onClick.Clear();
    // Stops a running fill from writing to a column that is no longer enabled.
    tween_.Kill();
    EventDispatcher::Instance().RemoveListener(EventName::AnimSSP,
                                               EventDispatcher::Handler(this, &SSPItemColumn::AnimSSP));
}

float SSPItemColumn::Fill() const {
    const engine::Image* fill = imgFillProgress.Get();
    return fill ? fill->fillAmount() : 0.f;
}

void SSPItemColumn::SetFill(float value) {
    if (engine::Image* fill = imgFillProgress.Get()) fill->SetFillAmount(value);
}

// Entry 0 is used for a level reached and 1 for a locked one. A list too short leaves the picture
// as it is; entry must not be negative.
void SSPItemColumn::SetTag(int entry) {
    if (engine::Image* tag = imgTagLevel.Get(); tag && entry < static_cast<int>(lstTag.size()))
        tag->SetSprite(lstTag[static_cast<std::size_t>(entry)]);
}

// The gathered share of the next level: 30 points of 120 give 0.25. It is 0 without a record or a
// further level, and 1 when the goal is 0, which avoids the division.
float SSPItemColumn::Progress() const {
    if (!modelData) return 0.f;
    const std::optional<int> goal = SeasonPassManager::PointsToNextLevel(*modelData);
    if (!goal) return 0.f;
    return *goal > 0 ? static_cast<float>(modelData->Score) / static_cast<float>(*goal) : 1.f;
}

// An empty text colour keeps the present one, while an empty outline or shadow colour switches
// that effect off.
void SSPItemColumn::ApplyColours() {
    engine::Text* text = txtLevel.Get();
    if (!text) return;
    if (!color.empty()) text->SetColor(UIUtils::HexToColor(color));
    if (auto* outline = text->gameObject()->GetComponent<engine::Outline>()) {
        outline->SetEnabled(!colorOutLine.empty());
        if (!colorOutLine.empty()) outline->SetEffectColor(UIUtils::HexToColor(colorOutLine));
    }
    if (auto* shadow = text->gameObject()->GetComponent<engine::Shadow>()) {
        shadow->SetEnabled(!colorShadow.empty());
        if (!colorShadow.empty()) shadow->SetEffectColor(UIUtils::HexToColor(colorShadow));
    }
}

// With the record at level 4, columns 1 to 4 are full, column 5 shows the progress and those from
// 6 on are locked. The index counts from 0 and idItem from 1, so index 4 is column 5.
void SSPItemColumn::SetUI(const SSPRewardData& row, int index) {
    DataModel* model = DataManager::GetDataModel();
    if (!model) return;
    idItem = index + 1;
    modelData = model->seasonPass.GetSSPData(SeasonPassManager::ID());
    // The column may be bound to another row while its tween still runs, and the next step would
    // overwrite the fill set below.
    tween_.Kill();
    // Off by default; only the locked branch below turns it on again.
    if (engine::Button* info = btnShowinfoLevel.Get()) info->SetInteractable(false);
    Show(btnNextLevel.Get(), row.BuyLevel != 0);
    if (sspItems.size() >= 2) {
        SSPItemController* gold = sspItems[0].Get();
        SSPItemController* free = sspItems[1].Get();
        // A single free reward of type 0 marks a level with nothing on the free track, so that
        // cell is hidden. An empty list does not count as such a mark.
        const bool goldOnly = row.FreeRewards.size() == 1 && row.FreeRewards.front().type == 0;
        if (gold) {
            gold->gameObject()->SetActive(true);
            gold->Init(row);
        }
        if (free) {
            free->gameObject()->SetActive(!goldOnly);
            if (!goldOnly) free->Init(row);
        }
    }
    const int rows = RowCount();
    // No level follows the last row, so its progress group is hidden.
    if (idItem == rows) Show(groupProgress, false);
    const int level = modelData->Level;
    if (idItem < level + 1) {
        SetTag(0);
        SetFill(1);
        ApplyColours();
    } else if (idItem == level + 1) {
        SetTag(0);
        ApplyColours();
        if (level < rows) SetFill(Progress());
        const SeasonPassData* season = SeasonPassManager::data();
        // Narrows the choice made at the top for the current column: a level can be bought here
        // only while the stored level is at most MaxRankFree.
        Show(btnNextLevel.Get(), row.BuyLevel != 0 && season && level <= season->MaxRankFree);
    } else {
        if (engine::Button* info = btnShowinfoLevel.Get()) info->SetInteractable(true);
        SetTag(1);
        SetFill(0);
    }
    if (engine::Text* text = txtLevel.Get()) text->SetText(std::to_string(row.Level));
}

engine::GameObject* SSPItemColumn::GetSSPItem(int index) const {
    SSPItemController* item = GetSSPItemController(index);
    return item ? item->gameObject() : nullptr;
}

// Place 0 is the gold cell and 1 the free one, as SetUI fills them. Out of range gives null, and
// GetSSPItem passes that on.
SSPItemController* SSPItemColumn::GetSSPItemController(int index) const {
    if (index < 0 || index >= static_cast<int>(sspItems.size())) return nullptr;
    return sspItems[static_cast<std::size_t>(index)].Get();
}

void SSPItemColumn::OnClickBtnNextLevel() {
    Sound(&AudioManager::PlaySoundClickBtn);
    const SeasonPassData* season = SeasonPassManager::data();
    DataModel* model = DataManager::GetDataModel();
    if (!season || !model) return;
    const int price = season->GemNextLevel;
    int shortfall = 0;
    // When the gems do not suffice, shortfall carries the missing amount on to the small store
    // opened below.
    if (GameUtils::CheckEnoughGem(price, shortfall)) {
        Sound(&AudioManager::PlaySoundUpgradeEffect);
        const std::string id = std::to_string(SeasonPassManager::ID());
        model->currency.MinusGem(price, "SSPItem", "SSPItem" + id, true);
        model->seasonPass.AddLevel(SeasonPassManager::ID(), season->LevelNextGem, true);
        // A raised level changes which column is current, so the whole list is redrawn, not just
        // this column.
        if (SeasonPassController* popup = SeasonPassController::Instance()) popup->UpdateListSsp();
        return;
    }
    UIController* ui = UIController::Instance();
    if (!ui) return;
    ui->InitUIStoreSmall([shortfall](PopWindowsBase* shown) {
        // The opener hands over the base popup type; the cast keeps SetData to the small store
        // itself.
        if (auto* store = dynamic_cast<StoreSmallController*>(shown)) store->SetData(shortfall);
    });
    if (ByteBrewTracking* tracking = ByteBrewTracking::Instance())
        tracking->TrackIAPPopupShow(kStoreSmall, static_cast<int>(TYPE_POPUP::CLICK_OPEN), "SeasonPass");
}

void SSPItemColumn::OnClickBtnAddPoint() {
    Sound(&AudioManager::PlaySoundClickBtn);
    engine::Button* info = btnShowinfoLevel.Get();
    UIController* ui = UIController::Instance();
    if (!info || !ui) return;
    // Blocks further clicks until the bubble's callback turns the button on again. That callback
    // holds a handle, because the column may be released before it runs.
    info->SetInteractable(false);
    engine::Handle<engine::Button> button(info);
    ui->ShowBubbleReward(BR_DIRECTION_TYPE::BOTTOM, BR_CONTENT_TYPE::TEXT, nullptr,
                         info->gameObject()->transform().position(), {0, 30}, {},
                         I18nExtension::GetTextI18n("SeasonPass/SSP_Info"), [button] {
                             if (engine::Button* b = button.Get()) b->SetInteractable(true);
                         });
}

// Meant for two columns: for level 4, column 5 moves to its progress and column 4 is filled, while
// the others ignore the event. The pointer form of any_cast yields null for a payload that is not
// an int, where the reference form would throw.
void SSPItemColumn::AnimSSP(EventName, std::any payload) {
    if (ischeckAniLockPack2 || !modelData) return;
    const int* level = std::any_cast<int>(&payload);
    if (!level) return;
    if (idItem == *level + 1) {
        const float to = Progress();
        // Either flag asks for the animated fill; otherwise the value is set at once.
        if (SeasonPassManager::canAutoShow || SeasonPassManager::canPlayAnim) {
            tween_.Kill();
            engine::Handle<SSPItemColumn> self(this);
            // The handle lets a step after the column's release pass without effect, and the real
            // clock keeps the 0.75 seconds independent of the game's time scale.
            tween_ = engine::Tweens::Float(0.f, to, 0.75f, [self](float v) {
                         if (SSPItemColumn* column = self.Get()) column->SetFill(v);
                     }).SetClock(engine::Clock::Real);
        } else {
            SetFill(to);
        }
        SetTag(0);
        // The flags are shared by all columns, so the current one clears them to let the animation
        // play once per request.
        SeasonPassManager::canAutoShow = SeasonPassManager::canPlayAnim = false;
    } else if (idItem == *level) {
        SetFill(1);
    }
}

void SSPItemColumn::AniLockPack2() {
    // While this is set AnimSSP returns at once, so an event cannot refill a column shown as
    // locked.
    ischeckAniLockPack2 = true;
    SetFill(0);
    SetTag(1);
}

void SSPItemColumn::AniShowPack2(int index) { StartRoutine(ShowPack2(index)); }

engine::Routine SSPItemColumn::ShowPack2(int index) {
    co_await engine::WaitForSeconds(0.1f);
    // Only the column after index fills up: for index 3, column 4 runs from 0 to 1. Any other
    // column called runs from 0 to 0, yet still gets the reached tag from the tween's steps.
    const float to = idItem == index + 1 ? 1.f : 0.f;
    tween_.Kill();
    engine::Handle<SSPItemColumn> self(this);
    tween_ = engine::Tweens::Float(0.f, to, 0.3f, [self](float v) {
                 if (SSPItemColumn* column = self.Get()) {
                     column->SetFill(v);
                     column->SetTag(0);
                 }
             }).SetClock(engine::Clock::Real);
}

// Like ShowPack2 but without the wait, and the column after index stops at its real progress
// instead of full. With index 5 and 30 of 120 points, column 6 ends at 0.25.
void SSPItemColumn::AniShowPackcomplete(int index) {
    const float to = idItem == index + 1 ? Progress() : 0.f;
    tween_.Kill();
    engine::Handle<SSPItemColumn> self(this);
    tween_ = engine::Tweens::Float(0.f, to, 0.75f, [self](float v) {
                 if (SSPItemColumn* column = self.Get()) {
                     column->SetFill(v);
                     column->SetTag(0);
                     // The lock ends with the first step, not at the end of the tween, so an
                     // AnimSSP event may take over partway.
                     column->ischeckAniLockPack2 = false;
                 }
             }).SetClock(engine::Clock::Real);
}

namespace {
// Runs during static initialisation. The three colours are registered as hex strings, which
// ApplyColours converts each time; idItem and modelData are left out because SetUI sets them.
const bool kRegistered = [] {
    engine::TypeRegistry::Register<SSPItemColumn>("SSPItemColumn")
        .Field("sspItems", &SSPItemColumn::sspItems)
        .Field("txtLevel", &SSPItemColumn::txtLevel)
        .Field("imgFillProgress", &SSPItemColumn::imgFillProgress)
        .Field("imgTagLevel", &SSPItemColumn::imgTagLevel)
        .Field("lstTag", &SSPItemColumn::lstTag)
        .Field("btnNextLevel", &SSPItemColumn::btnNextLevel)
        .Field("btnShowinfoLevel", &SSPItemColumn::btnShowinfoLevel)
        .Field("groupProgress", &SSPItemColumn::groupProgress)
        .Field("color", &SSPItemColumn::color)
        .Field("colorOutLine", &SSPItemColumn::colorOutLine)
        .Field("colorShadow", &SSPItemColumn::colorShadow);
    return true;
}();
}  // namespace

}  // namespace game
