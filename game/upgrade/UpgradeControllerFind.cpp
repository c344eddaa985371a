// UpgradeController's per-frame help while it shows: the arrows that bring a recommendation badge
// scrolled out of view back into view, and the hint hand after a few idle seconds in early levels.
#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "game/store/ConvertController.h"
#include "game/store/StoreController.h"
#include "game/store/StoreSmallStores.h"
#include "game/tutorial/TutorialManage.h"
#include "game/upgrade/DetailController.h"
#include "game/upgrade/GameData.h"
#include "game/upgrade/UIIllnessDifficulty.h"
#include "game/upgrade/UpgradeController.h"
#include "game/upgrade/UpgradeItemBase.h"

namespace game {

namespace {

// Levels up to and including this one get the hint hand. From level 7 on, UpdateHand returns
// before it touches the timer or the hand.
constexpr int kHandLastLevel = 6;
// Scroll positions run from 0 to 1 over the whole list, so speeds are shares of the list per
// second: at 0.5 the search crosses it in two seconds.
constexpr float kSearchSpeed = 0.5f;
// Extra share of the list scrolled once the search ends, so a badge does not stop right at the
// viewport's edge.
constexpr float kOvershoot = 0.1f;
constexpr float kSettleSpeed = 0.3f;
// Distance from the goal that counts as arrived. Comparing floats for equality could keep the
// settling loop waiting.
constexpr float kSettled = 0.001f;

bool TutorialRuns() {
    TutorialManage* tutorial = TutorialManage::Instance();
    return tutorial && tutorial->isTutorial;
}

}  // namespace

// The work is done only while the parent is named "UICanvas"; under another parent neither the
// idle timer nor the arrows change.
void UpgradeController::Update() {
    engine::GameObject* parent = gameObject()->parent();
    if (!parent || parent->name() != "UICanvas") return;
    UpdateHand(engine::Time::deltaTime());
    Find();
}

bool UpgradeController::ScreenBlocksHand() const {
    return TutorialRuns() || DetailController::Instance() || StoreController::Instance() ||
           ConvertController::Instance() || StoreSmallController::Instance() ||
           StoreAISmallController::Instance() || UIIllnessDifficulty::Instance() || OnInfoPanelOpen();
}

// Counts idle seconds in timeShowHand and shows the hand once they pass timeForm. A blocking
// screen or a click hides the hand and restarts the count. Showing it also restarts the count but
// leaves the hand up until one of those two happens.
void UpgradeController::UpdateHand(float deltaTime) {
    if (GameData::OnGetLevel() > kHandLastLevel) return;
    if (ScreenBlocksHand()) {
        timeShowHand = 0;
        if (hand) hand->SetActive(false);
        return;
    }
    timeShowHand += deltaTime;
    // The click is tested after the frame's time is added and before the limit is checked, so a
    // click on the frame that would pass the limit still wins.
    if (engine::Input::GetMouseButtonDown(0)) {
        timeShowHand = 0;
        if (hand) hand->SetActive(false);
    }
    if (timeShowHand > timeForm) {
        if (hand) hand->SetActive(true);
        timeShowHand = 0;
    }
}

// Tests one point, the object's position, and not its whole rectangle: a badge partly cut off by
// the edge counts as visible while that point is inside. A missing viewport or rectangle gives
// false.
bool UpgradeController::IsVisibleInViewport(engine::GameObject* object) const {
    engine::RectTransform* viewport = targetCanvas.Get();
    engine::RectTransform* rect = object ? engine::RectTransform::Of(object) : nullptr;
    if (!viewport || !rect) return false;
    const engine::Vec2 screen = rect->WorldToScreenPoint(rect->transform().position());
    return engine::RectTransform::RectangleContainsScreenPoint(*viewport, screen);
}

// The tagged objects with a rectangle at and below an active object, in tree order; an inactive
// child has no active descendant, so its subtree is passed over.
void UpgradeController::CollectBadges(const engine::GameObject& object,
                                      std::vector<engine::Handle<engine::GameObject>>& out) const {
    if ((object.CompareTag(tag1) || object.CompareTag(tag2)) && object.GetComponent<engine::RectTransform>())
        out.emplace_back(const_cast<engine::GameObject*>(&object));
    for (int i = 0; i < object.childCount(); ++i)
        if (const engine::GameObject* child = object.GetChild(i); child->activeSelf())
            CollectBadges(*child, out);
}

// The first badge out of view, highly recommended first; none while one is in view. Collecting the
// badges walks every rectangle of the list, so that runs only when what chose them changed.
engine::GameObject* UpgradeController::FindBadgeOutside() const {
    engine::RectTransform* viewport = targetCanvas.Get();
    if (!viewport) return nullptr;
    BadgeCandidates& kept = badges_;
    // Which objects below the viewport are active depends on the subtree and on the viewport's own
    // state; changes elsewhere in the tree keep the list.
    const engine::GameObject* holder = viewport->gameObject();
    const bool active = holder->activeInHierarchy();
    bool fresh = kept.subtree == holder->subtreeVersion() && kept.active == active &&
                 kept.tagWrites == UpgradeItemBase::BadgeTagWrites() && kept.viewport == viewport &&
                 kept.tag1 == tag1 && kept.tag2 == tag2;
    for (std::size_t i = 0; fresh && i < kept.objects.size(); ++i) fresh = static_cast<bool>(kept.objects[i]);
    if (!fresh) {
        kept.objects.clear();
        if (active) CollectBadges(*holder, kept.objects);
        kept.subtree = holder->subtreeVersion();
        kept.active = active;
        kept.tagWrites = UpgradeItemBase::BadgeTagWrites();
        kept.viewport = viewport;
        kept.tag1 = tag1;
        kept.tag2 = tag2;
    }
    engine::GameObject* highly = nullptr;
    engine::GameObject* plain = nullptr;
    for (const engine::Handle<engine::GameObject>& handle : kept.objects) {
        engine::GameObject* object = handle.Get();
        const bool isHighly = object->CompareTag(tag1);
        if (!isHighly && !object->CompareTag(tag2)) continue;
        if (IsVisibleInViewport(object)) return nullptr;
        if (isHighly && !highly) highly = object;
        if (!isHighly && !plain) plain = object;
    }
    return highly ? highly : plain;
}

// Runs each frame and keeps at most one arrow up, on the side of the badge that FindBadgeOutside
// picks. During a tutorial, or with a reference missing, the arrows stay as they were.
void UpgradeController::Find() {
    engine::Button* left = btnLeftRecomend.Get();
    engine::Button* right = btnRightRecomend.Get();
    if (TutorialRuns() || !targetCanvas || !scrollRect || !left || !right) return;
    engine::GameObject* badge = FindBadgeOutside();
    if (!badge) {
        left->gameObject()->SetActive(false);
        right->gameObject()->SetActive(false);
        return;
    }
    // Right of the viewport's centre line counts as to the right.
    engine::RectTransform* rect = engine::RectTransform::Of(badge);
    engine::RectTransform* viewport = targetCanvas.Get();
    engine::Vec2 local;
    engine::RectTransform::ScreenPointToLocalPointInRectangle(
        *viewport, rect->WorldToScreenPoint(rect->transform().position()), local);
    const int direction = local.x >= 0 ? 1 : -1;
    engine::Button* shown = direction > 0 ? right : left;
    (direction > 0 ? left : right)->gameObject()->SetActive(false);
    // An arrow already up keeps its handler, which stays right because each arrow has one fixed
    // direction. The handler is connected only when the arrow appears, and cleared first, so
    // repeated showings do not stack several scrolls on one click.
    if (shown->gameObject()->activeSelf()) return;
    shown->gameObject()->SetActive(true);
    shown->onClick.Clear();
    shown->onClick.Connect([this, direction] {
        // Stops a scroll still under way, since two of them would both write the scroll position
        // each frame.
        StopAllRoutines();
        StartRoutine(ScrollUntilVisible(direction));
    });
}

// Scrolls in two stages: a steady search until the badge is visible or the list ends, then a
// slower glide by kOvershoot. Going right from 0.40 with the badge visible at 0.62, the glide ends
// at 0.72 after about a third of a second; from 0.95 the goal is clamped to 1.
engine::Routine UpgradeController::ScrollUntilVisible(int direction) {
    engine::GameObject* found = FindBadgeOutside();
    if (!found) co_return;
    // The badge may be destroyed between frames, so it is held by a handle that the loop tests
    // again after each wait.
    const engine::Handle<engine::GameObject> target(found);
    while (target && scrollRect && !IsVisibleInViewport(target.Get())) {
        const float x = scrollRect->horizontalNormalizedPosition() +
                        engine::Time::deltaTime() * static_cast<float>(direction) * kSearchSpeed;
        scrollRect->SetHorizontalNormalizedPosition(std::clamp(x, 0.f, 1.f));
        if (x <= 0 || x >= 1) break;  // the end of the list: nothing further to bring in
        co_await engine::NextFrame();
    }
    if (!scrollRect) co_return;
    const float final = std::clamp(
        scrollRect->horizontalNormalizedPosition() + static_cast<float>(direction) * kOvershoot, 0.f, 1.f);
    while (scrollRect && std::abs(scrollRect->horizontalNormalizedPosition() - final) > kSettled) {
        const float now = scrollRect->horizontalNormalizedPosition();
        const float step = engine::Time::deltaTime() * kSettleSpeed;
        // The step is limited both ways, so the glide lands on the goal without swinging past it:
        // with 0.002 left and a step of 0.005 it moves 0.002.
        scrollRect->SetHorizontalNormalizedPosition(now + std::clamp(final - now, -step, step));
        co_await engine::NextFrame();
    }
}

}  // namespace game
