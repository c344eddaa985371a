// PopWindowsBase's shared display steps: the borrowed main character, skeleton animations and the
// level caption.
#include <exception>

#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "game/core/GameSetting.h"
#include "game/core/GameUtils.h"
#include "game/core/I18nExtension.h"
#include "game/data/DataManager.h"
#include "game/popups/PopWindowsBase.h"
#include "game/popups/UIController.h"
#include "game/profile/McFashions.h"
#include "game/upgrade/GameData.h"

namespace game {

namespace {

// Uniform local scale of the shared model while it hangs under objMcFashions; a popup's own copy
// is scaled by kCopyScale instead.
constexpr float kBorrowedScale = 80;
constexpr float kCopyScale = 70;

// A missing layer, or one without a Canvas, is left alone. Override sorting is switched on so that
// the order counts for this canvas itself.
void SetCanvasOrder(engine::GameObject* layer, int order) {
    if (!layer) return;
    if (auto* canvas = layer->GetComponent<engine::Canvas>()) {
        canvas->SetOverrideSorting(true);
        canvas->SetSortingOrder(order);
    }
}

// Null when there is no opener or its model handle is empty, so callers must check before use.
McFashions* SharedModel() {
    UIController* opener = UIController::Instance();
    return opener ? opener->_McFashions.Get() : nullptr;
}

}  // namespace

// There is a single shared model, so borrowing it takes it from whichever popup showed it before:
// the last caller wins. With layer 10 the figure sorts at 11 and the _imageFashions canvas at 12,
// in front of it. Without a holder or a model nothing changes, not even popupMCCurrent.
void PopWindowsBase::LoadMcFashions(bool isCheckSet, int iDSet, int layer, const std::string& nameAni) {
    engine::GameObject* holder = objMcFashions.Get();
    McFashions* model = SharedModel();
    if (!holder || !model) return;
    SetCanvasOrder(_imageFashions.Get(), layer + 2);
    // The set id is passed on but the caller's set flag is not: the saved outfit is shown.
    (void)isCheckSet;
    model->LoadIndexSkin(false, _imageFashions ? 1 : 0, iDSet);
    engine::GameObject* object = model->gameObject();
    object->SetActive(true);
    engine::SkeletonAnimation* figure = model->loadSkinMcFashion.Get();
    if (figure) figure->SetSortingOrder(layer + 1);
    object->SetParent(holder);
    object->transform().SetLocalScale({kBorrowedScale, kBorrowedScale, kBorrowedScale});
    // Placed after the reparenting, so the figure ends on pointMove wherever the holder lies.
    if (engine::GameObject* point = pointMove.Get())
        object->transform().SetPosition(point->transform().position());
    // The figure may be null here; CanPlay refuses it, so no check is needed.
    PlaySkeletonAnimation(figure, nameAni, true);
    // The claim is kept by object name, and LoadCLoseFashions compares against it, so the object
    // must not be renamed while it holds the model.
    popupMCCurrent = gameObject()->name();
}

// Gives the model back only if this popup is the one named in popupMCCurrent. If popup A borrowed
// it and B took it over, A closing later does nothing and B keeps the figure.
void PopWindowsBase::LoadCLoseFashions() {
    if (gameObject()->name() != popupMCCurrent) return;
    UIController* opener = UIController::Instance();
    McFashions* model = SharedModel();
    // Cleared before the null check, so the claim ends even when the opener or model is already
    // gone.
    popupMCCurrent.clear();
    if (!model || !opener) return;
    model->Park(opener->gameObject());
    model->gameObject()->SetActive(false);
}

// Works on a separate model and leaves popupMCCurrent alone, so LoadCLoseFashions does not act on
// the copy. The shared model is only a precondition here. Each successful call creates another
// copy, under the popup itself when parent is null.
void PopWindowsBase::InitMCFashions(bool isCheckSet, int layer, const std::string& nameAni,
                                    engine::GameObject* parent, engine::Vec3 position) {
    McFashions* shared = SharedModel();
    if (!shared) {
        engine::Log::Warning("Popup", "no shared main character to copy in " + gameObject()->name());
        return;
    }
    SetCanvasOrder(_imageFashions.Get(), layer + 2);
    McFashions* copy = McFashions::Create(parent ? parent : gameObject());
    copy->LoadIndexSkin(false, _imageFashions ? 1 : 0, 0);
    (void)isCheckSet;
    if (DataModel* model = DataManager::GetDataModel()) {
        // One id is drawn and used for all four parts, so head, body, shoes and accessory belong
        // together. Without a data model the copy keeps what LoadIndexSkin gave it.
        const int id = model->fashion.IdFashionRadom();
        copy->HeadSkin(id);
        copy->BodySkin(id);
        copy->ShoesSkin(id);
        copy->AccessorySkin(id);
    }
    engine::GameObject* object = copy->gameObject();
    object->SetActive(true);
    engine::SkeletonAnimation* figure = copy->loadSkinMcFashion.Get();
    if (figure) figure->SetSortingOrder(layer + 1);
    object->transform().SetLocalScale({kCopyScale, kCopyScale, kCopyScale});
    object->transform().SetPosition(position);
    if (figure && figure->state()) figure->state()->SetAnimation(0, nameAni, true);
}

// False for a null skeleton, an unknown name or a bone index out of range. With 10 bones, a
// timeline for bone 9 passes and one for bone 10 refuses the whole animation.
bool PopWindowsBase::CanPlay(engine::SkeletonHost* skeleton, const std::string& animationName) {
    if (!skeleton || !skeleton->skeleton() || !skeleton->state() || !skeleton->skeletonData()) return false;
    const engine::SkeletonData& data = *skeleton->skeletonData();
    const engine::SkeletonAnimationData* animation = data.FindAnimation(animationName);
    if (!animation) return false;
    const int boneCount = static_cast<int>(data.bones.size());
    for (int bone : animation->boneTimelines)
        if (bone >= boneCount) return false;  // negative indices are skipped
    return true;
}

// Empties every track before starting the new clip on track 0, so nothing of the earlier animation
// plays on beside it.
void PopWindowsBase::PlaySkeletonAnimation(engine::SkeletonHost* skeleton, const std::string& animationName,
                                           bool loop) {
    if (!CanPlay(skeleton, animationName)) return;
    try {
        engine::AnimationState* state = skeleton->state();
        state->ClearTracks();
        state->SetEmptyAnimations(0);
        state->SetAnimation(0, animationName, loop);
    } catch (const std::exception& e) {
        engine::Log::Warning("Popup", std::string("skeleton animation refused: ") + e.what());
    }
}

// Unlike PlaySkeletonAnimation it replaces track 0 only; clips on other tracks keep running.
void PopWindowsBase::PlaySkeletonGraphic(engine::SkeletonHost* skeleton, const std::string& animationName,
                                         bool loop) {
    if (!CanPlay(skeleton, animationName)) return;
    try {
        skeleton->state()->SetAnimation(0, animationName, loop);
    } catch (const std::exception& e) {
        engine::Log::Warning("Popup", std::string("skeleton animation refused: ") + e.what());
    }
}

// The first mode that matches wins, so the order of the tests matters. Only a normal level has a
// parameter: level 12 passes "12" for placeholder "0". When no mode matches, the text keeps what
// it showed.
void PopWindowsBase::LoadTextLevel(engine::Text* text) {
    if (GameUtils::IsEndLess())
        I18nExtension::SetTextI18n(text, "MapNavigation/Endless_Level");
    else if (GameUtils::IsMinigameEndless())
        I18nExtension::SetTextI18n(text, "MapNavigation/Minigame_Timeup");
    else if (GameUtils::IsEventEmergencyRush())
        I18nExtension::SetTextI18n(text, "EmergencyRush/Event_name1");
    else if (GameUtils::IsLevelNormal())
        I18nExtension::SetTextI18n(text, "Level_choose_db", {{"0", std::to_string(GameData::OnGetLevel())}});
}

}  // namespace game
