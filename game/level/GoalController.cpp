/*
 * Shows the goal, mode and conditions before a level, then flies their icons to the HUD and starts
 * play. Enabling the popup starts a timed show, which leads into the closing flight unless a
 * tutorial is running; the goal icon's arrival starts the game and closes the popup. The close
 * button starts the game without the flight. One flag keeps the flight from starting twice and
 * another keeps the game from starting twice. Texts and layout are read from GameSetting, and
 * coins, gems and keys are written back there on routes that did not come through the level popup.
 */
#include "game/level/GoalController.h"

#include "engine/anim/ClipAnimation.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/fields/TypeRegistry.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/RectTransform.h"
#include "game/core/EventDispatcher.h"
#include "game/core/GameConfigManager.h"
#include "game/core/GameSetting.h"
#include "game/core/GameUtils.h"
#include "game/core/I18nExtension.h"
#include "game/core/ShowObject.h"
#include "game/data/DataManager.h"
#include "game/level/GameController.h"
#include "game/level/UIGameplay.h"
#include "game/map/MapButtonController.h"
#include "game/patients/CusController.h"
#include "game/popups/LeastPopup.h"
#include "game/popups/TextStyle.h"
#include "game/popups/UIController.h"
#include "game/popups/effects/EffectController.h"
#include "game/services/ByteBrewTracking.h"
#include "game/tutorial/TutorialManage.h"
#include "game/upgrade/GameData.h"

namespace game {
namespace {

// The reward type that BookRewards adds to collectedKey; coins and gems are told apart by
// REWARD_TYPE.
constexpr int kKeyReward = 63;

// Does nothing for a null object or one without a ClipAnimation, and skips a clip that is not
// there. The other clip is stopped first so that opening and closing do not play over each other.
void Play(engine::GameObject* object, const char* clip, bool stopOther = false, const char* other = nullptr) {
    auto* clips = object ? object->GetComponent<engine::ClipAnimation>() : nullptr;
    if (!clips) return;
    if (stopOther && other) clips->Stop(other);
    if (clips->GetClip(clip)) clips->Play(clip);
}

// An index outside the list gives null, and SetSprite then keeps the current picture, so a
// template with a short list still works.
const engine::Sprite* SpriteAt(const std::vector<engine::Sprite>& list, int i) {
    return i >= 0 && i < static_cast<int>(list.size()) ? &list[static_cast<std::size_t>(i)] : nullptr;
}

void SetSprite(engine::Image* image, const engine::Sprite* sprite) {
    if (image && sprite) image->SetSprite(*sprite);
}

void SetStyle(engine::Text* text, const char* style) {
    if (!text) return;
    if (auto* styled = text->gameObject()->GetComponent<TextStyle>()) styled->ChangeStyleText(style);
}

bool TutorialRunning() {
    const TutorialManage* tutorial = TutorialManage::Instance();
    return tutorial && tutorial->isTutorial;
}

// LoadAction turns the block on and StartGame turns it off, so it is up for as long as the icons
// fly.
void ShowTutorialBlock(bool on) {
    if (TutorialManage* tutorial = TutorialManage::Instance())
        if (engine::GameObject* block = tutorial->objBlock.Get()) block->SetActive(on);
}

const TableGameConfig* Config() {
    const GameConfigManager* config = GameConfigManager::Instance();
    return config ? &config->tableGameConfig : nullptr;
}

}  // namespace

void GoalController::Awake() {
    PopWindowsBase::Awake();
    // A second goal popup is removed; the first keeps the claim.
    if (instance_.Get() && instance_.Get() != this) {
        engine::Destroy(gameObject());
        return;
    }
    instance_.Claim(this);
}

void GoalController::OnDestroy() { PopWindowsBase::OnDestroy(); }

void GoalController::OnEnable() {
    PopWindowsBase::OnEnable();
    // Keeps a second popup, which did not get the claim in Awake, from running its own show and
    // tutorial.
    if (instance_.Get() != this) return;
    show_ = StartRoutine(ShowRoutine());
    const TableGameConfig* config = Config();
    // The time tutorial belongs to one level, ControlLevelTuttime, and is offered only until it
    // has been completed.
    if (!config || TutorialManage::HasTutorial(kTutorialModeTime)) return;
    if (GameData::OnGetLevel() != config->ControlLevelTuttime) return;
    if (engine::Button* outside = btnOutside.Get())
        if (auto* image = outside->gameObject()->GetComponent<engine::Image>()) image->SetEnabled(false);
    // If this leaves a tutorial running, ShowRoutine does not close the popup when its time is up.
    if (TutorialManage* tutorial = TutorialManage::Instance()) tutorial->InitStepTutorial(true, 8);
}

void GoalController::Start() {
    PopWindowsBase::Start();
    if (instance_.Get() != this) return;
    CheckUnlockNewPatient();
    game::Show(Gr_Goal.size() > 0 ? Gr_Goal[0].Get() : nullptr, true);
    // The second goal group is hidden in endless play.
    game::Show(Gr_Goal.size() > 1 ? Gr_Goal[1].Get() : nullptr, !GameUtils::IsEndLess());
    // The level popup set the goal of the chosen difficulty; only the routes without it start at the
    // pass mark.
    if (!FromLevelPopupRoute()) GameSetting::GoalLevel = GameSetting::Goal1;
    // Must come after GoalLevel is settled above, because FillGoal prints that value.
    FillGoal();
    FillMode();
    LayoutConditions();
    // BookRewards reads this table later. Without a config manager it is not filled here, and an
    // empty table books no rewards.
    if (const GameConfigManager* config = GameConfigManager::Instance())
        datas = config->tableRewardLevel.datas;
    engine::Log::Info("Level", "start GameSetting.Num_Levels =" + std::to_string(GameSetting::Num_Levels));
    ByteBrewTracking::UserDropDatabase(GameSetting::Num_Levels, 1, 0, 0);
    ByteBrewTracking::UserDropByteLevel(GameSetting::Num_Levels, 1, 0);
    ByteBrewTracking::TrackLevelStart();
}

void GoalController::CheckUnlockNewPatient() { CusController::SetDataNewPatient(); }

// The text key is built from the type and the goal fills its placeholder: type 2 with a goal of 15
// uses TypeLevelGoal2 with 15.
void GoalController::FillGoal() {
    const int type = GameSetting::Type;
    I18nExtension::SetTextI18n(txtTreat.Get(), "TypeLevelGoal" + std::to_string(type),
                               {{"0", std::to_string(GameSetting::GoalLevel)}});
    engine::Image* icon = imgTreat.Get();
    if (!icon) return;
    // The sprite list is not in type order: type 3 uses entry 2 and type 2 uses entry 0. Coins
    // take the shared reward icon instead.
    if (type == 3) SetSprite(icon, SpriteAt(_sprType, 2));
    if (type == 2) SetSprite(icon, SpriteAt(_sprType, 0));
    if (type == 1) icon->SetSprite(GameUtils::GetRewardIcon(REWARD_TYPE::COIN, REWARD_SIZE::SMALL));
}

// Mode 1 shows the time limit and Mode 0 the number in GameSetting::Cus, each with its own header
// and text style. Any other mode keeps what the template shows.
void GoalController::FillMode() {
    engine::Image* icon = imgWithin.Get();
    if (GameSetting::Mode == 1) {
        // Fractions of a second are cut off before formatting, so 90.7 is shown as 90 seconds.
        const int seconds = static_cast<int>(GameSetting::Time);
        I18nExtension::SetTextI18n(txtWithin.Get(), "ModeLevelGoal1",
                                   {{"0", GameUtils::GetTimeString("%mm:%ss", seconds)}});
        SetSprite(icon, SpriteAt(_sprType, 1));
        SetSprite(imgHeader.Get(), SpriteAt(lstHeader, 1));
        SetStyle(txtLevel.Get(), "ButtonYellowUpgrade");
    } else if (GameSetting::Mode == 0) {
        I18nExtension::SetTextI18n(txtWithin.Get(), "ModeLevelGoal0",
                                   {{"0", std::to_string(GameSetting::Cus)}});
        SetSprite(icon, SpriteAt(_sprType, 3));
        // The native size depends on the sprite, so this has to follow SetSprite. The icon is then
        // reduced to 80 percent.
        if (icon) {
            icon->SetNativeSize();
            icon->gameObject()->transform().SetLocalScale({0.8f, 0.8f, 1});
        }
        SetSprite(imgHeader.Get(), SpriteAt(lstHeader, 0));
        SetStyle(txtLevel.Get(), "ButtonGreenUpgrade");
    }
}

// Height and top padding grow with the number of conditions. With one condition a normal level
// gets 520 and 100, an endless one 400 and 0; with both it is 680 and 250 against 520 and 100.
// Without conditions the starting values 400 and 0 stay.
void GoalController::LayoutConditions() {
    const bool c1 = GameSetting::Condition1 == 1, c2 = GameSetting::Condition2 == 1;
    const bool endless = GameUtils::IsEndLess();
    game::Show(Gr_Condition.size() > 0 ? Gr_Condition[0].Get() : nullptr, c1);
    game::Show(Gr_Condition.size() > 1 ? Gr_Condition[1].Get() : nullptr, c2);
    float height = 400, top = 0;
    if (c1 && c2) {
        height = endless ? 520 : 680;
        top = endless ? 100 : 250;
        if (engine::GameObject* content = root.Get())
            if (auto* rect = engine::RectTransform::Of(content)) rect->SetAnchoredPosition({0, 100});
    } else if (c1 || c2) {
        height = endless ? 400 : 520;
        top = endless ? 0 : 100;
    }
    if (engine::Image* bg = imgBG.Get())
        if (auto* rect = engine::RectTransform::Of(bg->gameObject()))
            rect->SetSizeDelta({rect->sizeDelta().x, height});
    if (engine::VerticalLayoutGroup* grid = _group.Get()) grid->padding.top = static_cast<int>(top);
}

// Closes the popup by itself after kShowSeconds. While a tutorial runs it only ends, and closing
// is left to another call of LoadAction or to the close button.
engine::Routine GoalController::ShowRoutine() {
    Play(gameObject(), kOpenClip);
    LoadTextLevel(txtLevel.Get());
    co_await engine::WaitForSeconds(kShowSeconds);
    if (!TutorialRunning()) LoadAction();
}

void GoalController::LoadAction() {
    // A second flight would add the task scores again, and after StartGame there is nothing left
    // to fly for.
    if (flying_ || started_) return;
    flying_ = true;
    ShowTutorialBlock(true);
    StartRoutine(ClosingFlight());
}

void GoalController::BookRewards() {
    // The level popup's route booked the chosen difficulty's row already; booking row 0 over it would
    // undo the player's choice.
    if (FromLevelPopupRoute()) return;
    // The totals live in GameSetting and are summed up below, so they must start at 0 or the
    // previous level's rewards would be added in.
    GameSetting::collectedKey = GameSetting::rewardCoin = GameSetting::rewardGem = 0;
    if (datas.empty()) return;
    const TableGameConfig* config = Config();
    const bool keys = config && config->ControlObjDifficult == 1;
    // OpenDifficulty counts from 1 and the rows from 0, so difficulty 3 reads row 2. A difficulty
    // of 0 gives -1, which the range check below turns into no keys.
    const int keyRow = GameSetting::OpenDifficulty - 1;
    const auto& first = datas.front().Rewards;
    for (std::size_t i = 0; i < first.size(); ++i) {
        const GameRewardItem& reward = first[i];
        if (reward.type == static_cast<int>(REWARD_TYPE::COIN)) GameSetting::rewardCoin += reward.quantity;
        if (reward.type == static_cast<int>(REWARD_TYPE::GEM)) GameSetting::rewardGem += reward.quantity;
        // Coins and gems come from the first row, but keys come from the row of the difficulty, at
        // the same position. If entry 1 of the first row is a key reward and the difficulty is 3,
        // the quantity is that of entry 1 in row 2.
        if (reward.type == kKeyReward && keys && keyRow >= 0 && keyRow < static_cast<int>(datas.size())) {
            const auto& row = datas[static_cast<std::size_t>(keyRow)].Rewards;
            if (i < row.size()) GameSetting::collectedKey += row[i].quantity;
        }
    }
}

engine::Routine GoalController::ClosingFlight() {
    Play(gameObject(), kCloseClip, true, kOpenClip);
    // The HUD has to exist before the icons fly, because FlyIcon reads their destinations from it.
    if (UIController* opener = UIController::Instance(); opener && !UIGameplay::Instance())
        opener->InitUIGameplay();
    // show_ may be the very routine that called LoadAction. The flight was started as a routine of
    // its own, so it goes on after this stop.
    StopRoutine(show_);
    DataModel* model = DataManager::GetDataModel();
    // An endless start adds its own task score on top of the one every level start adds below.
    if (GameUtils::IsEndLess()) {
        MapButtonController::isPlayEndLess = true;
        if (model) model->happiness.AddTaskScore(3, 1, 1);
    }
    if (model) model->happiness.AddTaskScore(2, 6, 1);
    // Booked before the icons take off, so the rewards are in place when the last arrival starts
    // the game.
    BookRewards();
    game::Show(txtLevel.Get(), false);
    if (engine::Button* outside = btnOutside.Get())
        if (auto* image = outside->gameObject()->GetComponent<engine::Image>()) image->SetEnabled(false);
    co_await engine::WaitForSeconds(0.1f);

    for (engine::Component* part :
         {static_cast<engine::Component*>(txtTreat.Get()), static_cast<engine::Component*>(txtWithin.Get()),
          static_cast<engine::Component*>(txtCusOut.Get()),
          static_cast<engine::Component*>(txtCusDoRac.Get())})
        game::Show(part, false);
    game::Show(objPatient.Get(), false);
    // The loop goes over copies of both lists, but the copied handles lead to the same objects, so
    // the real groups are scaled.
    for (const auto& groups : {Gr_Goal, Gr_Condition})
        for (const auto& group : groups)
            if (engine::GameObject* object = group.Get())
                engine::Tweens::Scale(object, 1.2f, 0.2f).SetAutoKill(true);
    // Longer than the 0.2 second scaling, so the groups have finished growing before the icons
    // begin to shrink in FlyIcon.
    co_await engine::WaitForSeconds(0.3f);

    // Only the goal icon is passed as last, and it is sent off last. Its arrival alone starts the
    // game, whether or not the condition icons are shown.
    FlyIcon(imgWithin.Get(), 1, false, false);
    FlyIcon(imgCondition1.Get(), 0, true, false);
    FlyIcon(imgCondition2.Get(), 1, true, false);
    FlyIcon(imgTreat.Get(), 0, false, true);
}

// hudIndex counts within _img_Condition or _img_Icon of the HUD, depending on condition. Every way
// through this method ends in arrive, which the start of the game depends on.
void GoalController::FlyIcon(engine::Image* icon, int hudIndex, bool condition, bool last) {
    engine::Handle<GoalController> self(this);
    // The flight can end after the icon or the popup is gone, so both are held as handles and
    // checked on arrival.
    const auto arrive = [self, icon = engine::Handle<engine::Image>(icon), last] {
        if (engine::Image* image = icon.Get()) image->gameObject()->SetActive(false);
        if (!last) return;
        EventDispatcher::Instance().Dispatch(EventName::ScaleIcontyleTopbar, std::any{});
        if (GoalController* popup = self.Get()) {
            // The game starts before the popup closes. The qualified call below runs the base
            // class version directly.
            popup->StartGame();
            popup->PopWindowsBase::OnClickBtnOutside();
        }
    };
    // A missing or hidden icon counts as arrived at once. Otherwise a hidden goal icon would leave
    // the level waiting for a start that never comes.
    if (!icon || !icon->gameObject()->activeInHierarchy()) {
        arrive();
        return;
    }
    engine::Vec3 to{0, 0, 0};
    if (UIGameplay* hud = UIGameplay::Instance()) {
        const auto& targets = condition ? hud->_img_Condition : hud->_img_Icon;
        if (hudIndex < static_cast<int>(targets.size()))
            if (engine::Image* target = targets[static_cast<std::size_t>(hudIndex)].Get())
                to = target->transform().position();
    }
    engine::GameObject* object = icon->gameObject();
    engine::Tweens::Scale(object, 0.7f, 0.35f).SetAutoKill(true);
    EffectController* effects = EffectController::Instance();
    // Without the effect controller the icon jumps to its place and arrive is called by hand, so
    // the game still starts.
    if (!effects) {
        object->transform().SetPosition(to);
        arrive();
        return;
    }
    // The flight takes as long as the scaling above, 0.35 seconds, so the icon reaches its small
    // size on arrival.
    effects->FlyObject(object, object->transform().position(), to, 0.35f, 0, arrive);
}

// Reached from the goal icon's arrival and from the close button, possibly both when the button is
// pressed during the flight. started_ makes the second call do nothing, so PlayGame is called once
// per popup.
void GoalController::StartGame() {
    if (started_) return;
    started_ = true;
    StopRoutine(show_);
    ShowTutorialBlock(false);
    if (DataModel* model = DataManager::GetDataModel()) model->common.SetInt(kAdsUpgrade, 0);
    if (GameController* driver = GameController::Instance()) driver->PlayGame();
}

// The game is started first, then the popup closes. Stopping show_ in StartGame also keeps the
// timed close from following.
void GoalController::OnClickBtnClose() {
    StartGame();
    PopWindowsBase::OnClickBtnClose();
}

namespace {
// Templates name the class; removing the class removes its registration with it.
const bool kRegistered = [] {
    // Runs during static initialisation, before the class is used from a template. The popup types
    // are registered first because the entry below names PopWindowsBase as its base.
    RegisterPopupTypes();
    // The field names are plain strings, so renaming a member does not change its key here;
    // templates that use the key depend on it staying the same.
    engine::TypeRegistry::Register<GoalController>("GoalController")
        .Base<PopWindowsBase>()
        .Field("txtLevel", &GoalController::txtLevel)
        .Field("txtTreat", &GoalController::txtTreat)
        .Field("txtWithin", &GoalController::txtWithin)
        .Field("txtCusOut", &GoalController::txtCusOut)
        .Field("txtCusDoRac", &GoalController::txtCusDoRac)
        .Field("txtContentPatine", &GoalController::txtContentPatine)
        .Field("imgTreat", &GoalController::imgTreat)
        .Field("imgWithin", &GoalController::imgWithin)
        .Field("imgCondition1", &GoalController::imgCondition1)
        .Field("imgCondition2", &GoalController::imgCondition2)
        .Field("imgHeader", &GoalController::imgHeader)
        .Field("imgBG", &GoalController::imgBG)
        .Field("_sprType", &GoalController::_sprType)
        .Field("lstHeader", &GoalController::lstHeader)
        .Field("Gr_Goal", &GoalController::Gr_Goal)
        .Field("Gr_Condition", &GoalController::Gr_Condition)
        .Field("_group", &GoalController::_group)
        .Field("objPatient", &GoalController::objPatient)
        .Field("goNewPatient", &GoalController::goNewPatient)
        .Field("contentPatient", &GoalController::contentPatient)
        .Field("groupObject", &GoalController::groupObject);
    return true;
}();
}  // namespace

}  // namespace game
