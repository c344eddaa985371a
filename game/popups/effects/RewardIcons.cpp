// The small reward icon and the self-flying reward icon.
#include <cmath>
#include <exception>
#include <numbers>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/fields/TypeRegistry.h"
#include "game/core/GameUtils.h"
#include "game/data/DataManagerEvent.h"
#include "game/popups/effects/ItemReward.h"
#include "game/popups/effects/OneItemReward.h"

namespace game {

using engine::GameObject;
using engine::Vec3;

// typeBoost and idmap must be set before Start runs, since the icon and trail are chosen here and
// later changes to the fields do not redraw them.
void ItemReward::Start() {
    try {
        if (engine::Image* img = imgBoost.Get())
            img->SetSprite(GameUtils::GetRewardIcon(typeBoost, REWARD_SIZE::LARGE, 0, 0, idmap));
    } catch (const std::exception& e) {
        // A failed lookup is logged and the image keeps its earlier sprite. The trail below is
        // still chosen.
        engine::Log::Warning("Popup", std::string("reward icon lookup failed: ") + e.what());
    }
    if (ColorLineFlyBoost* line = colorLineFly.Get()) line->SetColor(typeBoost);
}

void ItemReward::SetNumberBoost(const std::string& textNumboost) {
    if (engine::Text* t = numberBoost.Get()) t->SetText(textNumboost);
}

void OneItemReward::SetupToFly(const GameRewardItem&, GameObject* endPoint, float, Callback onShow,
                               Callback onHide, bool isAddReward, bool activeText) {
    for (const auto& ps : particleSystemAdd)
        if (engine::ParticleSystem* p = ps.Get()) p->Play();
    if (onShow) onShow();
    if (engine::Text* t = txtNumber.Get()) t->gameObject()->SetActive(activeText);
    const Vec3 end = endPoint ? endPoint->transform().position() : transform().position();
    // onHide may already have destroyed the object, so the callback checks a handle before
    // destroying it.
    engine::Handle<GameObject> self(gameObject());
    MoveReward(
        gameObject(), transform().position(), end, radius, 0.4f,
        [self, onHide, isAddReward] {
            // Listeners are told on arrival, not at the start. onHide comes next and destruction
            // last, so onHide can still use the icon.
            if (isAddReward) DataManagerEvent::RaiseCurrencyEvents(REWARD_TYPE::GEM);
            if (onHide) onHide();
            if (GameObject* g = self.Get()) engine::Destroy(g);
        },
        false, 0);
}

void OneItemReward::MoveReward(GameObject* FoodTrans, Vec3 start, Vec3 end, float r, float, Callback action,
                               bool isDestroy, float timeDelayDestroy) {
    StartRoutine(
        MoveRewardNew(FoodTrans, start, end, r, 0.4f, std::move(action), isDestroy, timeDelayDestroy));
}

// Moves along a circle whose radius L equals the distance from start to end. Start, end and centre
// form an equilateral triangle, so the path is a sixth of the circle.
engine::Routine OneItemReward::MoveRewardNew(GameObject* mover, Vec3 start, Vec3 end, float, float duration,
                                             Callback action, bool, float) {
    engine::Handle<GameObject> h(mover);
    const float dx = end.x - start.x, dy = end.y - start.y;
    const float L = std::sqrt(dx * dx + dy * dy);
    // For L above 0 this is always about 0.866, the height of an equilateral triangle with side 1.
    // The test avoids dividing by zero when start and end coincide.
    const float k = L > 0 ? std::sqrt(std::fmax(L * L - L * L / 4, 0.f)) / L : 0.f;
    const float ox = (start.x + end.x) / 2 + dy * k, oy = (start.y + end.y) / 2 - dx * k;
    const float a0 = std::atan2(start.y - oy, start.x - ox), a1 = std::atan2(end.y - oy, end.x - ox);
    const float pi = std::numbers::pi_v<float>;
    // Brings the angle to -60 degrees, also across the atan2 jump. From (0,0) to (1,0) the angles
    // are 120 and 60: -60 + 180 = 120, less 180 gives -60. A raw difference of 300 gives 480,
    // remainder 120, and again -60.
    const float sweep = std::fmod(a1 - a0 + pi, pi) - pi;
    float p = 0;
    while (p < 1) {
        GameObject* g = h.Get();
        if (!g) co_return;
        const float a = a0 + p * sweep;
        g->transform().SetPosition({ox + L * std::cos(a), oy + L * std::sin(a), g->transform().position().z});
        Vec3 local = g->transform().localPosition();
        // Local z is flattened each frame so the icon stays in its parent's plane.
        g->transform().SetLocalPosition({local.x, local.y, 0});
        // The first 40% of the path runs at two thirds speed. With duration 0.4 it takes 0.24 s
        // and the rest another 0.24 s, about 0.48 s in all. A duration of 0 finishes after one
        // frame.
        p += duration > 0 ? engine::Time::deltaTime() / (p < 0.4f ? 1.5f * duration : duration) : 1.f;
        co_await engine::NextFrame();
    }
    // The loop draws its last point before p reaches 1, so the exact end is set here.
    if (GameObject* g = h.Get()) g->transform().SetPosition(end);
    if (action) action();
}

namespace {
const bool kRegistered = [] {
    engine::TypeRegistry::Register<ItemReward>("ItemReward")
        .Field("typeBoost", &ItemReward::typeBoost)
        .Field("numberBoost", &ItemReward::numberBoost)
        .Field("imgBoost", &ItemReward::imgBoost)
        .Field("colorLineFly", &ItemReward::colorLineFly)
        .Field("idmap", &ItemReward::idmap);
    engine::TypeRegistry::Register<OneItemReward>("OneItemReward")
        .Field("iconReward", &OneItemReward::iconReward)
        .Field("txtNumber", &OneItemReward::txtNumber)
        .Field("particleSystemAdd", &OneItemReward::particleSystemAdd)
        .Field("radius", &OneItemReward::radius);
    return true;
}();
}  // namespace

}  // namespace game
