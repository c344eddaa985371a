/*
 * Sends reward icons to the top bar, spawns one-shot effects and loads the effect templates. Both
 * public reward calls end in Fly, which gathers icon, size and colours and hands the flight to the
 * AnimationController; they differ in whether the target comes from the top bar or from the
 * caller. The templates arrive through the type registry into EffectDatas, and Start then copies
 * them into EffectPool, so the data has to be loaded before Start runs.
 */
#include "game/popups/effects/EffectController.h"

#include "engine/core/Log.h"
#include "engine/fields/TypeRegistry.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/core/GameUtils.h"
#include "game/core/UIUtils.h"
#include "game/map/TopbarMapController.h"
#include "game/popups/animlib/AnimationController.h"

namespace game {

using engine::GameObject;
using engine::Vec2;
using engine::Vec3;

void EffectController::Start() {
    StopAllRoutines();
    EffectPool.clear();
    GameObject* parent = EffectParent.Get();
    // Copies stay inactive until someone uses them. Empty templates are skipped, so a position in
    // EffectPool need not match the position in the source lists.
    auto keep = [this, parent](const GameObject* tmpl) {
        if (!tmpl) return;
        GameObject* copy = engine::Instantiate(tmpl, parent);
        copy->SetActive(false);
        EffectPool.emplace_back(copy);
    };
    for (const EffectInfo& info : EffectDatas.Datas)
        for (const auto& effect : info.Effects)
            if (engine::ParticleSystem* ps = effect.Get()) keep(ps->gameObject());
    for (const ObjectFly& fly : EffectDatas.ObjectFly) keep(fly.obj.Get());
}

// --- lookups ---

Vec3 EffectController::GetEndPosition(REWARD_TYPE rewardType) {
    TopbarMapController* bar = TopbarMapController::Instance();
    // Without a top bar, or without the anchor, the result is the zero vector, and callers cannot
    // tell it from a real position at the origin.
    if (!bar) return {};
    GameObject* anchor = nullptr;
    switch (rewardType) {
        case REWARD_TYPE::COIN:
            anchor = bar->transformCoin.Get();
            break;
        case REWARD_TYPE::GEM:
            anchor = bar->transformGem.Get();
            break;
        case REWARD_TYPE::HEART:
        case REWARD_TYPE::INFINITY_HEART:
            anchor = bar->transformHeart.Get();
            break;
        default:
            // Rewards without a counter of their own land on the shared box, which is switched on
            // here so that there is something to fly to. This makes the lookup change the screen;
            // Burst hides the box again after its last landing.
            anchor = bar->objbox.Get();
            if (anchor) anchor->SetActive(true);
            break;
    }
    if (!anchor) return {};
    const Vec3 p = anchor->transform().position();
    // Depth is dropped, so flights stay in the z = 0 plane.
    return {p.x, p.y, 0};
}

// Sorts types as GetEndPosition does, but measures the counter's image instead of its anchor and
// never switches the box on. A missing bar, image or rectangle gives a zero size.
Vec2 EffectController::GetSize(REWARD_TYPE rewardType) const {
    TopbarMapController* bar = TopbarMapController::Instance();
    if (!bar) return {};
    const GameObject* sized = nullptr;
    switch (rewardType) {
        case REWARD_TYPE::COIN:
            sized = bar->imgCoin ? bar->imgCoin->gameObject() : nullptr;
            break;
        case REWARD_TYPE::GEM:
            sized = bar->imgGem ? bar->imgGem->gameObject() : nullptr;
            break;
        case REWARD_TYPE::HEART:
        case REWARD_TYPE::INFINITY_HEART:
            sized = bar->imgHeart ? bar->imgHeart->gameObject() : nullptr;
            break;
        default:
            sized = bar->objbox.Get();
            break;
    }
    const engine::RectTransform* rect = sized ? engine::RectTransform::Of(sized) : nullptr;
    return rect ? rect->size() : Vec2{};
}

ColorPair EffectController::GetColor(REWARD_TYPE type) {
    const char* pair[2];
    switch (type) {
        case REWARD_TYPE::COIN:
        // A key takes the coin's colours here, although the position and size lookups treat it as
        // a type without its own counter.
        case REWARD_TYPE::KEY:
            pair[0] = "FDD121", pair[1] = "FFF8DA";
            break;
        case REWARD_TYPE::GEM:
            pair[0] = "FF2A7F", pair[1] = "FFDCEA";
            break;
        case REWARD_TYPE::HEART:
        case REWARD_TYPE::INFINITY_HEART:
            pair[0] = "FF4EA0", pair[1] = "FFDCEC";
            break;
        default:
            pair[0] = "07AADB", pair[1] = "40B9DE";
            break;
    }
    return {UIUtils::HexToColor(pair[0]), UIUtils::HexToColor(pair[1])};
}

// --- reward flights ---

void EffectController::Fly(REWARD_TYPE type, Vec3 start, Vec3 target, Callback action, bool refresh, int id) {
    AnimationController* library = AnimationController::instance();
    // In this case the action runs before Fly returns, so callers must be ready for it to happen
    // inside their own call.
    if (!library) {
        if (action) action();  // nothing can fly; the caller still hears back
        return;
    }
    const engine::Sprite icon = GameUtils::GetRewardIcon(type, REWARD_SIZE::SMALL, id, -1, 1);
    const bool currency = type == REWARD_TYPE::COIN || type == REWARD_TYPE::GEM;
    // The id has done its work in choosing the icon; the flight itself depends on the type, the
    // two points and the refresh flag.
    library->Move(icon, GetSize(type), GetColor(type), start, target,
                  currency ? GiftMoveType::Multi_Bezier_Double : GiftMoveType::Multi_Bezier_Numerous,
                  std::move(action), 1, refresh);
}

void EffectController::IncreaseCurrency(Vec2 spawnPos, REWARD_TYPE type, int, Callback action, float,
                                        int id) {
    // Looked up first because it may also switch the shared box on, and GetSize inside Fly then
    // measures that same box.
    const Vec3 target = GetEndPosition(type);
    Fly(type, {spawnPos.x, spawnPos.y, 0}, target, std::move(action), true, id);
}

void EffectController::CollectRewards(REWARD_TYPE rewardType, Vec3 spawnPos, Vec2 posEndObject,
                                      Callback action, bool, int, bool ischeckUpdateTopbar) {
    // The caller supplies the target, so GetEndPosition is not asked and the shared box stays as
    // it is. The icon is looked up with id 0.
    Fly(rewardType, spawnPos, {posEndObject.x, posEndObject.y, 0}, std::move(action), ischeckUpdateTopbar, 0);
}

// --- one-shot effects ---

void EffectController::InsEffect(GameObject* Eff, Vec3 position, float xAngle, float timeDestroy,
                                 GameObject* parent) {
    if (!Eff) return;
    // The copy is placed and turned while it has no parent, then attached with its world placement
    // kept, so a parent's own position does not shift it.
    GameObject* copy = engine::Instantiate(Eff, nullptr);
    copy->transform().SetPosition(position);
    copy->transform().SetLocalEulerAngles(transform().localEulerAngles());
    if (parent) copy->SetParent(parent, true);
    // The angles are read again because attaching may have changed the local ones. xAngle is added
    // to these, so the extra tilt is relative to the parent when there is one.
    Vec3 e = copy->transform().localEulerAngles();
    copy->transform().SetLocalEulerAngles({e.x + xAngle, e.y, e.z});
    copy->SetActive(true);
    engine::Destroy(copy, timeDestroy);
}

engine::Routine EffectController::DesTroyEffect(float time, GameObject* go) {
    // The object may be destroyed by others during the wait. A handle then gives null, where the
    // raw pointer would dangle.
    engine::Handle<GameObject> h(go);
    co_await engine::WaitForSeconds(time);
    if (GameObject* g = h.Get()) engine::Destroy(g);
}

engine::Routine EffectController::IedelayAction(GameObject* obj, float delay) {
    // Works as DesTroyEffect does, with the arguments the other way round. MoveObjectNeedMore uses
    // it to keep a landed copy on screen for a while.
    engine::Handle<GameObject> h(obj);
    co_await engine::WaitForSeconds(delay);
    if (GameObject* g = h.Get()) engine::Destroy(g);
}

namespace {

// The data asset as a template writes it: {"Datas": [{"Loops": b, "Effects": [paths]}], "ObjectFly":
// [paths]}.
bool ReadEffectDatas(EffectController& c, const engine::Json& j, const engine::FieldContext& ctx) {
    if (!j.is_object()) return false;
    // Filled on the side and moved into the controller at the end, so a value that is not an
    // object leaves the current data untouched. Missing keys give empty lists, and a missing Loops
    // gives false.
    EffectDatas datas;
    for (const auto& info : j.value("Datas", engine::Json::array())) {
        EffectInfo e;
        e.Loops = info.value("Loops", false);
        if (info.contains("Effects"))
            engine::FieldCodec<std::vector<engine::Handle<engine::ParticleSystem>>>::Read(info["Effects"],
                                                                                          e.Effects, ctx);
        datas.Datas.push_back(std::move(e));
    }
    for (const auto& fly : j.value("ObjectFly", engine::Json::array())) {
        ObjectFly f;
        engine::FieldCodec<engine::Handle<GameObject>>::Read(fly, f.obj, ctx);
        // Added whatever the codec made of the path; an empty handle is harmless because Start
        // skips it.
        datas.ObjectFly.push_back(f);
    }
    c.EffectDatas = std::move(datas);
    return true;
}

const bool kRegistered = [] {
    engine::TypeRegistry::Register<EffectController>("EffectController")
        .Field("EffectParent", &EffectController::EffectParent)
        .Field("EffectInit", &EffectController::EffectInit)
        .Field("smileProp", &EffectController::smileProp)
        .Field("cardProp", &EffectController::cardProp)
        .Field("coinProp", &EffectController::coinProp)
        .Field("gemProp", &EffectController::gemProp)
        .Field("rewardGemEffect", &EffectController::rewardGemEffect)
        .Field("rewardBoostEffect", &EffectController::rewardBoostEffect)
        .Field("itemSSP", &EffectController::itemSSP)
        .Field("time1", &EffectController::time1)
        .Field("time2", &EffectController::time2)
        .Field("radius", &EffectController::radius)
        .Custom(
            "EffectDatas", engine::MemberKind::Field,
            [](const EffectController& c) {
                // Writes only the list lengths, for example 2 and 1, as a summary. It is not the
                // form ReadEffectDatas takes in.
                return engine::Json{{"Datas", c.EffectDatas.Datas.size()},
                                    {"ObjectFly", c.EffectDatas.ObjectFly.size()}};
            },
            ReadEffectDatas);
    return true;
}();

}  // namespace

}  // namespace game
