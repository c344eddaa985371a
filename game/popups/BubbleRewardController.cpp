/*
 * Lays out a small bubble with either reward cells or a text, pops it open, and removes it after a
 * wait or a press. Init must run before Start: it leaves the body at zero scale and alpha and
 * stores originScale and posEnd, which the tweens in Start read as their targets. The end of the
 * move starts the hide timer. Timer and press both lead to Hide, which destroys the object, and
 * OnDestroy then stops what still runs and tells the opener.
 */
#include "game/popups/BubbleRewardController.h"

#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/tween/Tweens.h"
#include "engine/tween/UiTweens.h"
#include "engine/ui/CanvasGroup.h"
#include "game/audio/AudioManager.h"
#include "game/audio/Sound.h"
#include "game/core/GameUtils.h"
#include "game/core/MonoExtensions.h"

namespace game {

namespace {

// Body size around a single reward cell; FillRewards adds one cell and one spacing for each
// further column and row.
constexpr engine::Vec2 kRewardBody{140, 150};
constexpr engine::Vec2 kTextBody{400, 160};

void Place(engine::RectTransform* rect, engine::Vec2 anchorAndPivot) {
    if (!rect) return;
    rect->SetAnchors(anchorAndPivot, anchorAndPivot);
    rect->SetPivot(anchorAndPivot);
}

// Adds the group when the object has none, so Init creates it and Start gets the same one back.
engine::CanvasGroup* GroupOf(engine::GameObject* object) {
    if (!object) return nullptr;
    auto* group = object->GetComponent<engine::CanvasGroup>();
    return group ? group : object->AddComponent<engine::CanvasGroup>();
}

}  // namespace

int BubbleRewardController::Columns(int count) {
    if (count < 7) return 3;
    if (count < 9) return 4;
    return 5;
}

void BubbleRewardController::Direction(BR_DIRECTION_TYPE typeBubble) {
    engine::RectTransform* body = rtBubble1.Get();
    engine::RectTransform* tail = rtBubble2.Get();
    // These two directions keep the anchors and pivots the template came with.
    if (typeBubble == BR_DIRECTION_TYPE::LEFT || typeBubble == BR_DIRECTION_TYPE::RIGHT) return;
    if (typeBubble == BR_DIRECTION_TYPE::TOP) {
        Place(body, {0.5f, 1});
        Place(tail, {0.5f, 1});
        if (tail) {
            tail->SetAnchoredPosition({0, -13});
            // Mirrors the tail by negating its current y scale, so a second TOP call on the same
            // bubble would turn it back.
            const engine::Vec3 s = tail->transform().localScale();
            tail->transform().SetLocalScale({s.x, -s.y, 0});
        }
        return;
    }
    Place(body, {0.5f, 0});
    Place(tail, {0.5f, 0});
    if (tail) tail->SetAnchoredPosition({0, -18});
}

void BubbleRewardController::FillRewards(const std::vector<GameRewardItem>& lstReward) {
    engine::RectTransform* body = rtBubble1.Get();
    const int count = static_cast<int>(lstReward.size());
    const int columns = Columns(count);
    // Division rounded up: 7 rewards take 4 columns, and (7 + 3) / 4 gives 2 rows. An empty list
    // gives 0 rows and leaves the body at kRewardBody.
    const int rows = (count + columns - 1) / columns;
    engine::Vec2 size = kRewardBody;
    if (engine::GridLayoutGroup* grid = glgReward.Get()) {
        grid->constraint = engine::GridConstraint::FixedColumnCount;
        grid->constraintCount = columns;
        // A list shorter than one row narrows the body: 2 rewards have 3 columns allowed but widen
        // it by only one cell and spacing.
        const int across = count < columns ? count : columns;
        if (across > 1) size.x += (grid->cellSize.x + grid->spacing.x) * static_cast<float>(across - 1);
        if (rows > 1) size.y += (grid->cellSize.y + grid->spacing.y) * static_cast<float>(rows - 1);
    }
    if (body) body->SetSizeDelta(size);
    engine::GameObject* cell = goLayout.Get();
    if (!cell) return;
    for (const GameRewardItem& reward : lstReward) {
        const auto type = static_cast<REWARD_TYPE>(reward.type);
        // Icon and amount are written before the cell is copied, so each copy carries the values
        // of its own reward.
        if (engine::Image* icon = imgIconReward.Get())
            icon->SetSprite(GameUtils::GetRewardIcon(type, REWARD_SIZE::SMALL));
        if (engine::Text* amount = txtQuantity.Get())
            amount->SetText(GameUtils::GetRewardQuantityFormat(type, reward.quantity));
        engine::GameObject* copy = engine::Instantiate(cell, groupReward.Get());
        copy->SetActive(true);
    }
}

void BubbleRewardController::Init(BR_DIRECTION_TYPE typeBubble, BR_CONTENT_TYPE typeContent,
                                  engine::Vec3 posSpawn, engine::Vec2 end,
                                  const std::vector<GameRewardItem>& lstReward, const std::string& strContent,
                                  std::function<void()> onHide, engine::Vec2 sizeBubble) {
    Direction(typeBubble);
    if (typeContent == BR_CONTENT_TYPE::TEXT) {
        // A zero size stands for the default text body of 400 by 160.
        const bool zero = sizeBubble.x == 0 && sizeBubble.y == 0;
        if (engine::RectTransform* body = rtBubble1.Get()) body->SetSizeDelta(zero ? kTextBody : sizeBubble);
        if (engine::GameObject* grid = groupReward.Get()) grid->SetActive(false);
        if (engine::Text* label = txtContent.Get()) {
            label->gameObject()->SetActive(true);
            label->SetText(strContent);
        }
    } else {
        if (engine::Text* label = txtContent.Get()) label->gameObject()->SetActive(false);
        if (engine::GameObject* grid = groupReward.Get()) grid->SetActive(true);
        FillRewards(lstReward);
    }
    if (engine::Image* tail = imgBubbleTail.Get()) tail->SetNativeSize();
    if (engine::Canvas* own = canvas.Get()) {
        own->SetOverrideSorting(true);
        own->SetSortingLayerName("Popup");
        // Popups take popupOrderInLayer itself as their order, so the extra 10 draws the bubble
        // above them.
        own->SetSortingOrder(UIController::popupOrderInLayer() + 10);
    }
    if (engine::GameObject* body = root.Get()) {
        // The scale must be read before it is zeroed, or Start would grow the body to 0. Only x is
        // kept, so the template's scale is taken as uniform.
        originScale = body->transform().localScale().x;
        body->transform().SetLocalScale({0, 0, 0});
        GroupOf(body)->SetAlpha(0);
    }
    gameObject()->SetActive(true);
    // The start is set through SetPosition, while posEnd is used by Start as a position local to
    // the parent.
    transform().SetPosition(posSpawn);
    onHideCallBack = std::move(onHide);
    posEnd = end;
}

void BubbleRewardController::Start() {
    engine::GameObject* body = root.Get();
    if (body) {
        tween1 = engine::UiTweens::Fade(GroupOf(body), 1, kShowDuration);
        tween2 = engine::Tweens::Scale(body, originScale, kShowDuration);
    }
    // The auto-hide wait counts from the end of this move, not from Start, and is never set if the
    // move is killed first.
    tween3 =
        engine::Tweens::MoveLocal(gameObject(), {posEnd.x, posEnd.y, 0}, kShowDuration).OnComplete([this] {
            autoHide_ = MonoExtensions::InvokeSafe(
                this, [this] { Hide(); }, kAutoHide);
        });
}

void BubbleRewardController::Update() {
    // A press anywhere counts, on the bubble itself too, and also while it is still popping up.
    if (engine::Input::GetMouseButtonDown(0)) Hide();
}

void BubbleRewardController::Hide() {
    if (hidden_) return;
    // Set before the callback runs, so a callback that calls Hide again returns at once, as does a
    // timer firing after a press.
    hidden_ = true;
    if (auto callback = std::move(onHideCallBack)) {
        onHideCallBack = nullptr;
        callback();
    }
    ClickSound();
    engine::Destroy(gameObject());
}

void BubbleRewardController::OnDestroy() {
    // The move's completion captures this object, so it must not fire once the object is gone.
    for (engine::Tween* tween : {&tween1, &tween2, &tween3}) tween->Kill();
    StopRoutine(autoHide_);
    // Told here and not in Hide, so the opener also hears of a bubble destroyed along with its
    // owner; the hide callback does not run in that case.
    if (UIController* opener = UIController::Instance()) opener->OnBubbleGone();
}

}  // namespace game
