/*
 * Keeps one medicine's stock of boxes: draws them, takes one for an order and refills them over
 * the work time. StartMedicine lowers _Min and dims a box; while the pharmacy is examining, Update
 * runs the timer and then fills the stock to _Max in one go, tells the store and starts the hop.
 * The drawing code handles stocks of 0 to 3 and ignores other values. Boxes fill from the last
 * index, so box 2 is the last to go.
 */
#include "game/devices/TypeMedicine.h"

#include "engine/core/Time.h"
#include "engine/physics/Collider2D.h"
#include "engine/tween/Tweens.h"
#include "game/audio/AudioManager.h"
#include "game/audio/Sound.h"
#include "game/core/GameSetting.h"
#include "game/data/DataManager.h"
#include "game/devices/DevicesDrugstores.h"
#include "game/patients/OrderIds.h"
#include "game/upgrade/GameData.h"

namespace game {
namespace {

// A missing point gives the zero vector, which callers use as a real position.
engine::Vec3 PointOf(const std::vector<engine::Handle<engine::GameObject>>& points, int i) {
    if (i < 0 || i >= static_cast<int>(points.size()) || !points[i]) return {};
    return points[i]->transform().position();
}

}  // namespace

engine::SpriteRenderer* TypeMedicine::Box(int i) const {
    return i < static_cast<int>(_TypeMedicine.size()) ? _TypeMedicine[i].Get() : nullptr;
}

// Below the unlock level the whole object is switched off and nothing else is loaded. Otherwise
// the timer and bar restart and the boxes are drawn from the stock.
void TypeMedicine::LoadInfo() {
    auto* collider = gameObject()->GetComponent<engine::Collider2D>();
    if (!ReachedUnlockLevel()) {
        isUnlock = false;
        if (collider) collider->SetEnabled(false);
        gameObject()->SetActive(false);
        return;
    }
    isUnlock = true;
    if (collider) collider->SetEnabled(true);
    gameObject()->SetActive(true);
    if (DevicesDrugstores* store = DevicesDrugstores::Instance())
        if (engine::SkeletonAnimation* pharmacist = store->_animation.Get())
            if (!pharmacist->gameObject()->activeSelf()) pharmacist->gameObject()->SetActive(true);
    LoadWorkTime();
    UsingBoostSuperMachine();
    LoadRevenue();
    LoadStock();
    _time = 0;
    HideBar();
    LayoutBoxes();
    ShadeBoxes();
}

void TypeMedicine::HideBar() {
    if (HeartTime* bar = _heartTime.Get()) {
        bar->SetFill(0);
        bar->gameObject()->SetActive(false);
    }
}

// Fewer boxes are drawn larger: one at 1.2, two at 1.1, three at 1. Each box has its own point
// list, indexed by how many boxes are shown, so with a stock of 2 box 1 takes _point2[0] and box 2
// takes _point1[1].
void TypeMedicine::LayoutBoxes() {
    struct Place {
        bool shown;
        float scale;
        const std::vector<engine::Handle<engine::GameObject>>* points;
        int at;
    };
    if (_Min < 0 || _Min > 3) return;
    // Box 0, box 1, box 2 by stock.
    const Place table[4][3] = {{{false, 1, nullptr, 0}, {false, 1, nullptr, 0}, {false, 1, nullptr, 0}},
                               {{false, 1, nullptr, 0}, {false, 1, nullptr, 0}, {true, 1.2f, &_point1, 0}},
                               {{false, 1, nullptr, 0}, {true, 1.1f, &_point2, 0}, {true, 1.1f, &_point1, 1}},
                               {{true, 1, &_point3, 0}, {true, 1, &_point2, 1}, {true, 1, &_point1, 2}}};
    for (int i = 0; i < 3; ++i) {
        engine::SpriteRenderer* box = Box(i);
        if (!box) continue;
        const Place& p = table[_Min][i];
        engine::GameObject* g = box->gameObject();
        g->SetActive(p.shown);
        g->transform().SetLocalScale({p.scale, p.scale, p.scale});
        // Hidden boxes have no point list and keep their last position.
        if (p.points) g->transform().SetPosition(PointOf(*p.points, p.at));
    }
}

void TypeMedicine::ShadeBoxes() {
    if (_Min < 0 || _Min > 3) return;
    // With a stock of 2 the test is i >= 1: box 0 is half transparent, boxes 1 and 2 are solid.
    for (int i = 0; i < 3; ++i) SetAlpha(Box(i), i >= 3 - _Min);
}

void TypeMedicine::SetAlpha(engine::SpriteRenderer* Spr, bool istrue) {
    if (Spr) Spr->SetColor({1, 1, 1, istrue ? 1.f : 0.5f});
}

void TypeMedicine::LoadLevelUp() {
    const std::string key =
        std::string(kShownLevelKey) + HospitalText() + kOrderShownKey + std::to_string(ID_Order);
    DataModel* model = DataManager::GetDataModel();
    _LevelDevices_Old = model ? model->tableDevices.GetInt(key, 0) : 0;
    // Plays once per hospital and order, on the first load with a stock of exactly 1; the saved 1
    // stops repeats.
    if (_LevelDevices_Old == 0 && _Min == 1 && Eff_Buff) {
        Eff_Buff->Play();
        if (model) model->tableDevices.SetInt(key, 1);
    }
}

void TypeMedicine::AddGroup() {
    if (CanAddGroup()) OrderIds::AddOrderGroups(OrderIds::GroupKind::Medicine, ID_Order);
}

// Only the shading changes here, so the box taken stays in its place, dimmed, until the refill.
void TypeMedicine::StartMedicine() {
    Sound(&AudioManager::PlaySoundKeyboard);
    _isFinish = false;
    --_Min;
    ShadeBoxes();
}

bool TypeMedicine::SetAniUnLock() {
    // The tween may outlive the object, so its callback goes through a handle and checks it.
    engine::Handle<engine::GameObject> self = gameObject();
    engine::Tweens::Scale(gameObject(), 0.5f, 0.1f).SetEase(engine::Ease::Linear).OnComplete([self] {
        if (engine::GameObject* g = self.Get())
            engine::Tweens::Scale(g, 1.2f, 0.3f).SetEase(engine::Ease::Linear);
    });
    return true;
}

void TypeMedicine::Update() {
    // A full stock stops here, which also keeps the refill branch below from running again on
    // later frames.
    if (!LevelRuns() || !isCheckMedicine || _Min >= _Max) return;
    DevicesDrugstores* store = DevicesDrugstores::Instance();
    if (!store || !store->isExamine) return;
    _isReady = true;
    if (StepWorkTimer()) {
        if (HeartTime* bar = _heartTime.Get()) {
            bar->gameObject()->SetActive(true);
            // At 1.5 s of a 3 s work time the bar is half full; a work time of 0 shows it full
            // instead of dividing by zero.
            bar->SetFill(_wordTime > 0 ? _time / _wordTime : 1.f);
        }
    } else if (!_isFinish) {
        Sound(&AudioManager::PlaySoundPills);
        _Min = _Max;
        ShadeBoxes();
        _time = 0;
        HideBar();
        store->FinishWork();
        StartRoutine(Hop(_Min));
    }
    _isReady = false;
}

// Lifts the boxes one after another and drops each on the point LayoutBoxes uses for this stock. A
// missing box ends the routine early.
engine::Routine TypeMedicine::Hop(int stock) {
    if (stock < 1 || stock > 3) co_return;
    // The boxes shown for this stock, top one first, each landing on its point for this stock.
    struct Step {
        int box;
        float landY;
    };
    std::vector<Step> steps;
    if (stock == 3)
        steps = {{0, PointOf(_point3, 0).y}, {1, PointOf(_point2, 1).y}, {2, PointOf(_point1, 2).y}};
    if (stock == 2) steps = {{1, PointOf(_point2, 0).y}, {2, PointOf(_point1, 1).y}};
    if (stock == 1) steps = {{2, PointOf(_point1, 0).y}};
    for (const Step& step : steps) {
        engine::SpriteRenderer* box = Box(step.box);
        engine::SpriteRenderer* top = Box(2);
        if (!box || !top) co_return;
        // Measured from box 2 for every box, so all rise to the same height: with box 2 at 1, that
        // is 1.4.
        const float up = top->gameObject()->transform().position().y + 0.4f;
        engine::Handle<engine::GameObject> g = box->gameObject();
        const float land = step.landY;
        engine::Tweens::MoveY(box->gameObject(), up, 0.2f)
            .SetEase(engine::Ease::Linear)
            .OnComplete([g, land] {
                if (engine::GameObject* o = g.Get())
                    engine::Tweens::MoveY(o, land, 0.2f).SetEase(engine::Ease::Linear);
            });
        // Equals the rise time, so the next box lifts off as this one starts to fall.
        co_await engine::WaitForSeconds(0.2f);
    }
}

}  // namespace game
