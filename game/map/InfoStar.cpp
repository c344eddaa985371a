/*
 * Fills the bubble with the missing stars and one cell per reward, then times its end. SetData
 * sets the texts, cells, position and hide callback; Start and onClose each begin a one-second
 * wait that ends in CallBackHide or Hide. Both ends share a single stored callback, which is
 * cleared as it is run, so whichever comes first uses it up.
 */
#include "game/map/InfoStar.h"

#include <string>

#include "engine/fields/TypeRegistry.h"
#include "engine/ui/RectTransform.h"
#include "game/core/GameSetting.h"
#include "game/core/I18nExtension.h"
#include "game/data/DataManager.h"
#include "game/popups/effects/ItemReward.h"

namespace game {

void InfoStar::Start() { StartRoutine(After(kHideDelay, &InfoStar::CallBackHide)); }

engine::Routine InfoStar::After(float seconds, void (InfoStar::*step)()) {
    co_await engine::WaitForSeconds(seconds);
    (this->*step)();
}

void InfoStar::SetData(const StarDecor& data, int rank, engine::Vec3 posSpawn, engine::Vec3,
                       std::function<void()> onHideCallBack) {
    DataModel* model = DataManager::GetDataModel();
    const int total = model ? model->GetDataHospital(GameSetting::IDHospital()).TotalStars() : 0;
    lstIdReward.clear();
    lstReward.clear();
    switch (rank) {
        case 3:
            // A rank's target is the sum of the steps up to it. With steps of 5, 10 and 15 and 12
            // stars owned, rank 3 lacks 30 - 12 = 18 and rank 2 lacks 3.
            star = data.Star1 + data.Star2 + data.Star3 - total;
            lstIdReward = data.ListIDReward_3;
            lstReward = data.Reward_3;
            break;
        case 2:
            star = data.Star1 + data.Star2 - total;
            lstIdReward = data.ListIDReward_2;
            lstReward = data.Reward_2;
            break;
        case 1:
            star = data.Star1 - total;
            lstIdReward = data.ListIDReward_1;
            lstReward = data.Reward_1;
            break;
        // Any other rank gives no cells and leaves `star` at its previous value.
        default:
            break;
    }
    // Ids and amounts are paired by index, so the shorter list decides: 3 ids with 2 amounts make
    // 2 cells.
    const int count = static_cast<int>(std::min(lstIdReward.size(), lstReward.size()));
    if (engine::HorizontalLayoutGroup* row = layout.Get()) row->spacing = Spacing(count);
    I18nExtension::SetTextI18n(txtContent1.Get(), "Decorate/Point_topbar", {{"0", std::to_string(star)}});
    I18nExtension::SetTextI18n(txtHeader.Get(), "Decorate/Receive1");
    I18nExtension::SetTextI18n(txtBottom.Get(), "Decorate/each_level");
    ItemReward* cell = itemReward.Get();
    engine::GameObject* holder = parent.Get();
    for (int i = 0; cell && holder && i < count; ++i) {
        engine::GameObject* copy = engine::Instantiate(cell->gameObject(), holder);
        if (!copy) continue;
        if (auto* reward = copy->GetComponent<ItemReward>()) {
            reward->typeBoost = static_cast<REWARD_TYPE>(lstIdReward[i]);
            reward->SetNumberBoost(std::to_string(lstReward[i]));
        }
        // Switched on last, so a copy of an inactive template appears with its reward already set.
        copy->SetActive(true);
    }
    gameObject()->transform().SetLocalPosition(posSpawn);
    onHideCallBack_ = std::move(onHideCallBack);
}

void InfoStar::onClose(std::function<void()> callback) {
    if (engine::ClipAnimation* clip = animation.Get(); clip && clip->GetClip(kCloseClip))
        clip->Play(kCloseClip);
    // Replaces a callback that has not run yet; the earlier one is then dropped without being
    // called.
    onHideCallBack_ = std::move(callback);
    StartRoutine(After(kHideDelay, &InfoStar::Hide));
}

void InfoStar::CallBackHide() {
    // Moved to a local before the call, so a callback that closes or hides the bubble again cannot
    // run itself twice. The member is nulled explicitly because a moved-from function has no
    // guaranteed state.
    if (auto callback = std::move(onHideCallBack_)) {
        onHideCallBack_ = nullptr;
        callback();
    }
}

void InfoStar::Hide() {
    CallBackHide();
    // Tested after the callback, since that may itself call Hide; a second onClose wait also ends
    // here.
    if (destroyed_) return;
    destroyed_ = true;
    engine::Destroy(gameObject());
}

namespace {
// Templates name the class and bind its parts.
const bool kRegistered = [] {
    engine::TypeRegistry::Register<InfoStar>("InfoStar")
        .Field("txtContent1", &InfoStar::txtContent1)
        .Field("txtHeader", &InfoStar::txtHeader)
        .Field("txtBottom", &InfoStar::txtBottom)
        .Field("itemReward", &InfoStar::itemReward)
        .Field("parent", &InfoStar::parent)
        .Field("layout", &InfoStar::layout)
        .Field("animation", &InfoStar::animation);
    return true;
}();
}  // namespace

}  // namespace game
