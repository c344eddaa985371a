// The reward card, its trail chooser, the booster burst and the breathing pulse.
#include <string>

#include "engine/core/GameObject.h"
#include "engine/fields/TypeRegistry.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "game/core/GameSetting.h"
#include "game/core/GameUtils.h"
#include "game/core/MonoExtensions.h"
#include "game/popups/UIController.h"
#include "game/popups/effects/AnimBoostGP.h"
#include "game/popups/effects/RewardBoostEffectController.h"
#include "game/popups/effects/RewardEffectItemController.h"
#include "game/startup/DownloadBundle.h"

namespace game {

using engine::GameObject;

// Picks the trail line by reward: 0 for coins, 1 for gems, 3 for both kinds of heart, 2 for the
// rest. The order of LstObjFlyLine must match. The other lines are left as they are.
void ColorLineFlyBoost::SetColor(REWARD_TYPE typeBoost) {
    std::size_t index = 2;
    if (typeBoost == REWARD_TYPE::COIN)
        index = 0;
    else if (typeBoost == REWARD_TYPE::GEM)
        index = 1;
    else if (typeBoost == REWARD_TYPE::HEART || typeBoost == REWARD_TYPE::INFINITY_HEART)
        index = 3;
    // A list too short for the index, or an empty entry, means no trail and no error.
    if (index < LstObjFlyLine.size())
        if (GameObject* line = LstObjFlyLine[index].Get()) line->SetActive(true);
}

// --- card ---

void RewardEffectItemController::OnEnable() {
    // The order is read at each enabling, so the card lands one layer above the popup order of
    // that moment.
    if (auto* canvas = gameObject()->GetComponent<engine::Canvas>())
        canvas->SetSortingOrder(UIController::popupOrderInLayer() + 1);
    // The count stays hidden until PopOut finishes and decides whether to show it.
    ShowQuantity(false);
}

void RewardEffectItemController::ShowQuantity(bool show) {
    if (engine::Text* t = txtQuantity.Get()) t->gameObject()->SetActive(show);
}

// Prepares the card for SetIAPRewardState: the card itself is at full size and opacity, but its
// icon is at scale 0, so the icon stays out of sight until the pop-out.
void RewardEffectItemController::SetUIIAPReward(const GameRewardItem& rewardItem) {
    transform().SetLocalScale(engine::Vec3::One());
    if (engine::CanvasGroup* group = canvasGroup.Get()) group->SetAlpha(1);
    SetRewardType(rewardItem);
    if (engine::Image* icon = imgReward.Get()) icon->transform().SetLocalScale({0, 0, 0});
    // If the card was inactive, this runs OnEnable, which hides the quantity. The text set further
    // down therefore waits unseen.
    gameObject()->SetActive(true);
    std::string quantity;
    const auto type = static_cast<REWARD_TYPE>(rewardItem.type);
    switch (type) {
        case REWARD_TYPE::HEAD:
        case REWARD_TYPE::BODY:
        case REWARD_TYPE::SHOES:
        case REWARD_TYPE::ACCESSORY:
        case REWARD_TYPE::AVATAR:
        case REWARD_TYPE::FRAME:
            // For these types the quantity field carries an id rather than a count, so it is kept
            // in idRewardspecial and no number is formatted for the label.
            idRewardspecial = rewardItem.quantity;
            break;
        default:
            quantity = GameUtils::GetRewardQuantityFormat(type, rewardItem.quantity);
            break;
    }
    if (engine::Text* t = txtQuantity.Get()) t->SetText(quantity);
}

void RewardEffectItemController::SetRewardType(const GameRewardItem& rewardItem) {
    rewardType = static_cast<REWARD_TYPE>(rewardItem.type);
    engine::Image* icon = imgReward.Get();
    const int kind = rewardItem.type;
    // The range test and the prefix below both rely on the wardrobe enumerators being consecutive
    // from HEAD to ACCESSORY. A HEAD reward with quantity 7 gives "1_7". AVATAR and FRAME take the
    // other branch.
    if (kind >= static_cast<int>(REWARD_TYPE::HEAD) && kind <= static_cast<int>(REWARD_TYPE::ACCESSORY)) {
        // Wardrobe parts come from the wardrobe bundle: "1_" to "4_" by part, then the part id.
        const std::string name = std::to_string(kind - static_cast<int>(REWARD_TYPE::HEAD) + 1) + "_" +
                                 std::to_string(rewardItem.quantity);
        engine::Sprite sprite;
        DownloadBundle::LoadFile(GameSetting::assetBundleFashion, GameSetting::assetDataFashion,
                                 TypeFileAsset::Sprite, sprite, name);
        if (icon) icon->SetSprite(sprite);
    } else if (icon) {
        icon->SetSprite(GameUtils::GetRewardIcon(rewardType, REWARD_SIZE::LARGE, rewardItem.quantity,
                                                 rewardItem.idPartFashion, rewardItem.map_id));
    }
    if (ColorLineFlyBoost* line = colorLine.Get()) line->SetColor(rewardType);
}

// Switching the object off and on runs the enable hooks again, so effects that start on enabling
// play from the beginning. The object ends up active even if it was off before.
void RewardEffectItemController::Restart(GameObject* object) {
    if (!object) return;
    object->SetActive(false);
    object->SetActive(true);
}

// Flies the icon from world point pos to the origin of its parent, growing from 0 to full size
// over the same second.
void RewardEffectItemController::PopOut(engine::Vec3 pos, bool isShowTxt) {
    engine::Image* icon = imgReward.Get();
    if (!icon) return;
    GameObject* go = icon->gameObject();
    engine::RectTransform::Ensure(go)->SetSizeDelta({140, 140});
    go->transform().SetLocalScale({0, 0, 0});
    // Size, scale and position are set before Restart, so whatever starts on enabling already
    // finds the icon at its starting point.
    go->transform().SetPosition(pos);
    Restart(go);
    // The start was given in world space but the target is local zero, so the icon ends in its
    // card wherever the row has placed it. OutBack overshoots a little before settling.
    engine::Tweens::MoveLocal(go, {0, 0, 0}, 1.f).SetEase(engine::Ease::OutBack).SetSnapping(true);
    engine::Handle<RewardEffectItemController> self(this);
    // The card may be destroyed within that second, so the callback holds a handle and does
    // nothing once the card is gone.
    engine::Tweens::Scale(go, 1.f, 1.f).SetEase(engine::Ease::OutBack).OnComplete([self, isShowTxt] {
        if (auto* card = self.Get()) card->ShowQuantity(!isShowTxt);
    });
}

// Call it after SetUIIAPReward, which leaves the icon at scale 0 for the wait. pos is copied now,
// so a box that moves during the delay does not shift the starting point.
void RewardEffectItemController::SetIAPRewardState(float delay, engine::Vec3 pos, bool isShowTxt) {
    MonoExtensions::InvokeSafe(
        this, [this, pos, isShowTxt] { PopOut(pos, isShowTxt); }, delay);
}

void RewardEffectItemController::SetClaimState() {
    if (engine::Image* icon = imgReward.Get()) Restart(icon->gameObject());
    ShowQuantity(false);
}

// --- booster burst ---

void RewardBoostEffectController::ChangeTypeBoost(REWARD_TYPE rewardType, int) {
    // Types not listed in the switch, coins for example, keep index 0, the default picture.
    int index = 0;
    switch (rewardType) {
        case REWARD_TYPE::INFINITY_HEART:
            index = 1;
            break;
        case REWARD_TYPE::ROCKET:
            index = 2;
            break;
        case REWARD_TYPE::FREEZE:
            index = 3;
            break;
        case REWARD_TYPE::ROBOTSERVICE:
            index = 4;
            break;
        case REWARD_TYPE::POINT_SSP:
            index = 5;
            break;
        case REWARD_TYPE::NMT:
            index = 6;
            break;
        case REWARD_TYPE::NMC:
            index = 7;
            break;
        case REWARD_TYPE::NSC:
            index = 8;
            break;
        case REWARD_TYPE::SUPERMACHINE:
            index = 9;
            break;
        case REWARD_TYPE::DOUBLEREVENUE:
            index = 10;
            break;
        case REWARD_TYPE::CLEANMACHINE:
            index = 11;
            break;
        case REWARD_TYPE::DOCTORSKILL:
            index = 12;
            break;
        default:
            break;
    }
    engine::ParticleSystem* ps = psRenderer.Get();
    // With a list too short for the index the particles keep the picture they had. This sets the
    // picture and does not start the system.
    if (ps && index < static_cast<int>(textureBoost.size())) ps->sprite = textureBoost[index];
}

// --- pulse ---

void AnimBoostGP::OnEnable() {
    // One chain per object: a new enabling restarts it instead of adding another.
    chain_.Kill();
    AnimationBoost();
}

// A disabled object must not go on pulsing. The scale stays where the tween left it, and the next
// enabling goes on from there.
void AnimBoostGP::OnDisable() { chain_.Kill(); }

// One beat takes two seconds: one to grow to 1.075, one to return to 1. The end of the second half
// calls this method again, so the pulse runs until chain_ is killed.
void AnimBoostGP::AnimationBoost() {
    GameObject* go = gameObject();
    engine::Handle<AnimBoostGP> self(this);
    chain_ = engine::Tweens::Scale(go, {1.075f, 1.075f, 0}, 1.f)
                 .SetEase(engine::Ease::Linear)
                 .OnComplete([self, go] {
                     // This test must come before go is used: go is a plain pointer, and a living
                     // component means its object is still there.
                     if (!self) return;
                     // chain_ now holds the second half, so a Kill from OnDisable stops whichever
                     // half is running.
                     self->chain_ = engine::Tweens::Scale(go, {1, 1, 0}, 1.f)
                                        .SetEase(engine::Ease::Linear)
                                        .OnComplete([self] {
                                            if (AnimBoostGP* a = self.Get()) a->AnimationBoost();
                                        });
                 });
}

namespace {
// The constant exists to run this lambda during static initialization, which registers the types
// without an explicit call from elsewhere.
const bool kRegistered = [] {
    engine::TypeRegistry::Register<ColorLineFlyBoost>("ColorLineFlyBoost")
        .Field("LstObjFlyLine", &ColorLineFlyBoost::LstObjFlyLine);
    engine::TypeRegistry::Register<RewardEffectItemController>("RewardEffectItemController")
        .Field("rewardType", &RewardEffectItemController::rewardType)
        .Field("canvasGroup", &RewardEffectItemController::canvasGroup)
        .Field("txtQuantity", &RewardEffectItemController::txtQuantity)
        .Field("imgReward", &RewardEffectItemController::imgReward)
        .Field("colorLine", &RewardEffectItemController::colorLine)
        .Field("idRewardspecial", &RewardEffectItemController::idRewardspecial);
    engine::TypeRegistry::Register<RewardBoostEffectController>("RewardBoostEffectController")
        .Field("psRenderer", &RewardBoostEffectController::psRenderer)
        .Field("textureBoost", &RewardBoostEffectController::textureBoost);
    engine::TypeRegistry::Register<AnimBoostGP>("AnimBoostGP");
    return true;
}();
}  // namespace

}  // namespace game
