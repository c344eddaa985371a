// The two reward boxes' least forms.
#include "engine/core/GameObject.h"
#include "game/core/I18nExtension.h"
#include "game/popups/BoxReward2020.h"
#include "game/popups/UIRewardBox.h"

namespace game {

// The name line counts entries, not amounts: three rewards and className "Box" give "3 x Box".
void UIRewardBox::SetReward(const std::vector<GameRewardItem>& lstReward, bool isShowTxt, bool gift,
                            const std::string& keyTile) {
    rewards = lstReward;
    hideQuantity = isShowTxt;
    showGift = gift;
    title = keyTile;
    I18nExtension::SetTextI18n(txtTitle.Get(), keyTile);
    I18nExtension::SetTextI18n(txtName.Get(), std::to_string(lstReward.size()) + " x " + className);
}

// The first box to wake stays the instance; later ones do not replace it.
void BoxReward2020::Awake() {
    if (!instance_) instance_ = this;
}

// Paired with the Clear in OnDisable, so enabling the box again does not stack a second handler.
void BoxReward2020::OnEnable() {
    if (auto* close = btnClose.Get()) close->onClick.Connect([this] { Close(); });
}

void BoxReward2020::OnDisable() {
    if (auto* close = btnClose.Get()) close->onClick.Clear();
}

void BoxReward2020::SetData(int rank, const std::vector<int>& ids, const std::vector<int>& amounts,
                            bool newStar, std::function<void()> callBack) {
    Rank = rank;
    lstIdReward = ids;
    lstReward = amounts;
    isNewStar = newStar;
    onHideCallBack = std::move(callBack);
}

// Hide comes first, so the callback stored by SetData runs before the box is given up for
// destruction.
void BoxReward2020::Close() {
    Hide();
    engine::Destroy(gameObject());
}

}  // namespace game
