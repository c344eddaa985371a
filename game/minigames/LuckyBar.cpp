/*
 * Gives each cell of the multiplier bar its number and reports the cell under the moving needle to
 * the win popup. Cells take their number at Start; the needle looks for a cell in each LateUpdate
 * and sends the number only when the cell changes.
 */
#include "game/minigames/LuckyBar.h"

#include "engine/core/GameObject.h"
#include "engine/fields/TypeRegistry.h"
#include "engine/ui/RectTransform.h"
#include "game/core/GameSetting.h"
#include "game/minigames/UIGameWinPullPin.h"

namespace game {

void ItemLuckyMini::Start() {
    const auto& bonus = GameSetting::ListBonusReward;
    // An id outside the bonus list falls back to reward: with three bonuses, ids 0 to 2 use the
    // list and id 3 does not.
    number = id >= 0 && id < static_cast<int>(bonus.size()) ? bonus[id] : reward;
    if (engine::Text* label = txtNumber.Get()) label->SetText("x" + GameSetting::GetExactFormat(number));
}

void MoveLuckyMini::Start() {
    if (engine::ClipAnimation* clip = _ani.Get())
        for (const std::string& name : clip->ClipNames()) clip->SetSpeed(name, GameSetting::SpeedRandom);
}

// Needle and cells must be children of the same bar. If cells overlap, the first in child order
// wins.
ItemLuckyMini* MoveLuckyMini::CellUnder() const {
    engine::RectTransform* own = engine::RectTransform::Of(gameObject());
    engine::GameObject* bar = gameObject()->parent();
    if (!own || !bar) return nullptr;
    engine::Vec2 corners[4];
    own->GetScreenCorners(corners);
    // Corners 0 and 2 lie opposite each other, so their mean is the centre: (100, 40) and (120,
    // 80) give (110, 60).
    const engine::Vec2 centre{(corners[0].x + corners[2].x) / 2, (corners[0].y + corners[2].y) / 2};
    for (int i = 0; i < bar->childCount(); ++i) {
        engine::GameObject* child = bar->GetChild(i);
        auto* cell = child->GetComponent<ItemLuckyMini>();
        auto* rect = engine::RectTransform::Of(child);
        if (cell && rect && child->CompareTag(ItemLuckyMini::kTag) && child->activeInHierarchy() &&
            engine::RectTransform::RectangleContainsScreenPoint(*rect, centre))
            return cell;
    }
    return nullptr;
}

void MoveLuckyMini::LateUpdate() {
    ItemLuckyMini* cell = CellUnder();
    const engine::ObjectId now = cell ? cell->Id() : 0;
    if (now == current_) return;
    // Stored even when no cell is found, so entering the same cell again after a gap reports it
    // again. In the gap the popup keeps its last multiplier.
    current_ = now;
    if (!cell) return;
    if (UIGameWinPullPin* popup = UIGameWinPullPin::Instance()) popup->SetMultiplier(cell->number);
}

namespace {
const bool kRegistered = [] {
    engine::TypeRegistry::Register<ItemLuckyMini>("ItemLuckyMini")
        .Field("id", &ItemLuckyMini::id)
        .Field("txtNumber", &ItemLuckyMini::txtNumber)
        .Field("reward", &ItemLuckyMini::reward);
    engine::TypeRegistry::Register<MoveLuckyMini>("MoveLuckyMini").Field("_ani", &MoveLuckyMini::_ani);
    return true;
}();
}  // namespace

}  // namespace game
