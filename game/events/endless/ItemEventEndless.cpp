/*
 * Fills and drives one box of the endless popup. SetUIItem sorts a row into a paid box, the free
 * first box or a locked one, and binds the buttons to match. Cells reach each other through the
 * popup's list, so opening one bubble closes the rest. A free claim is recorded, then granted,
 * then shown in flight; when the last flight lands, the cell plays its hide clip and has the popup
 * reset its cells and repeat the preview.
 */
#include "game/events/endless/ItemEventEndless.h"

#include <memory>

#include "engine/anim/ClipAnimation.h"
#include "engine/fields/TypeRegistry.h"
#include "game/audio/Sound.h"
#include "game/core/GameConfigManager.h"
#include "game/core/GameSetting.h"
#include "game/core/GameUtils.h"
#include "game/core/I18nExtension.h"
#include "game/core/ShowObject.h"
#include "game/data/DataManagerEvent.h"
#include "game/events/EventEndLessController.h"
#include "game/events/endless/TableIAPEndless.h"
#include "game/popups/LeastPopup.h"
#include "game/popups/UIController.h"
#include "game/popups/effects/EffectController.h"
#include "game/services/ByteBrewTracking.h"

namespace game {
namespace {

// Clearing first keeps one tap at one action, since a cell can be filled again and would otherwise
// pile up handlers.
void Rebind(engine::Button* button, std::function<void()> action) {
    if (!button) return;
    button->onClick.Clear();
    button->onClick.Connect(std::move(action));
}

void PlayClip(engine::GameObject* object, const char* clip) {
    if (!object) return;
    if (auto* anim = object->GetComponent<engine::ClipAnimation>()) anim->Play(clip);
}

// Visits the live cells in the popup's shown list, or none without a popup. Calls can nest, as
// Hide walks the list inside another walk, so f must not add or remove cells.
template <class F>
void EachCell(F&& f) {
    if (EventEndLessController* popup = EventEndLessController::Instance())
        for (const auto& handle : popup->lstObjITem)
            if (ItemEventEndless* cell = handle.Get()) f(*cell);
}

}  // namespace

void ItemEventEndless::Awake() {
    if (engine::GameObject* info = InforReward.Get()) info->SetActive(false);
}

void ItemEventEndless::SetUIItem(const ItemEndlessData& row) {
    modelItem = row;
    IDTask = row.IDTask;
    IDPack = row.ID;
    isShowReward = false;
    locked_ = false;
    taken_ = false;
    // Lock moves the text left, so a refill moves it back first; otherwise a box no longer locked
    // would keep its text out of place. With a shift of 10, x goes from 100 to 90 on locking and
    // returns to 100 here.
    if (textShifted_) {
        if (engine::Text* t = txtBuy.Get()) {
            engine::Vec3 p = t->transform().localPosition();
            t->transform().SetLocalPosition({p.x + kLockedTextShift, p.y, p.z});
        }
        textShifted_ = false;
    }
    engine::Button* claim = btnClaim.Get();
    if (claim) claim->SetInteractable(true);
    Rebind(btnInforReward.Get(), [this] { OnClickInfo(); });
    if (row.Convert != 0) {
        if (engine::Image* box = imgBox.Get(); box && lstBox.size() > 1) box->SetSprite(lstBox[1]);
        game::Show(iconLock, false);
        if (GameConfigManager* config = GameConfigManager::Instance()) {
            const auto& paid = config->tableIAPEndless.datas;
            for (std::size_t p = 0; p < paid.size(); ++p) {
                // Paid packs pair with rows by position, offset by 3: pack 0 belongs to row ID 3,
                // pack 1 to ID 4. Rows 1 and 2 never find a pack.
                if (static_cast<int>(p) + 3 != row.ID) continue;
                if (GameSetting::isLoadIAPDone) {
                    if (engine::Text* t = txtBuy.Get())
                        t->SetText(GameSetting::getIAPPriceText(paid[p].BundleID));
                } else {
                    I18nExtension::SetTextI18n(txtBuy.Get(), kBuyTerm);
                }
                keyIAP = paid[p].BundleID;
                Price = paid[p].Price;
            }
        }
        // No earlier task is ever recorded on this client, so no paid box opens for sale.
        if (!HasKey("ClaimedTask" + std::to_string(IDTask - 1))) Lock();
        return;
    }
    if (engine::Image* box = imgBox.Get(); box && !lstBox.empty()) box->SetSprite(lstBox[0]);
    I18nExtension::SetTextI18n(txtBuy.Get(), kFreeTerm);
    if (row.ID == 1) {
        game::Show(iconLock, false);
        if (EventEndLessController::FreeBoxTaken()) {
            // Taken in this event: shown as done, never granted again.
            I18nExtension::SetTextI18n(txtBuy.Get(), kClaimedTerm);
            // LoadAnim reads this when it unlocks the buttons, and so keeps a taken box's claim
            // button off.
            taken_ = true;
            if (claim) claim->SetInteractable(false);
            return;
        }
        Rebind(claim, [this] { OnClickFreeClaim(); });
        return;
    }
    if (row.ID != 2) (void)HasKey("BuyCompleteTask" + std::to_string(row.ID));
    Lock();
}

// A locked box's claim button is not disabled; its tap now toggles the hint. The text moves only
// once, however often Lock runs between refills.
void ItemEventEndless::Lock() {
    locked_ = true;
    if (engine::Text* t = txtBuy.Get(); t && !textShifted_) {
        engine::Vec3 p = t->transform().localPosition();
        t->transform().SetLocalPosition({p.x - kLockedTextShift, p.y, p.z});
        textShifted_ = true;
    }
    Rebind(btnClaim.Get(), [this] { OnClickHint(); });
    game::Show(iconLock, true);
}

void ItemEventEndless::OnClickHint() {
    Sound(&AudioManager::PlaySoundClickBtn);
    EachCell([](ItemEventEndless& cell) { cell.Hide(); });
    EventEndLessController* popup = EventEndLessController::Instance();
    if (!popup) return;
    if (popup->isShowTut)
        popup->HideTut();
    else
        popup->ShowTut();
}

void ItemEventEndless::OnClickInfo() {
    Sound(&AudioManager::PlaySoundClickBtn);
    if (isShowReward) {
        game::Show(InforReward, false);
        isShowReward = false;
        return;
    }
    const int task = IDTask;
    EachCell([task](ItemEventEndless& cell) {
        if (cell.IDTask != task) cell.Hide();
    });
    OpenBubble(modelItem.Rewards);
    // Set last, because each Hide above clears isShowReward on the cells of other tasks, this one
    // included.
    isShowReward = true;
}

// The popup's preview enters here with its buttons locked; the routine started at the end gives
// them back.
void ItemEventEndless::showReward(const ItemEndlessData& row) {
    EachCell([](ItemEventEndless& cell) { cell.Hide(); });
    OpenBubble(row.Rewards);
    PlayClip(imgBox.Get() ? imgBox->gameObject() : nullptr, "GiftZoom");
    StartRoutine(UnlockAfterBubble());
}

void ItemEventEndless::OpenBubble(const std::vector<GameRewardItem>& rewards) {
    game::Show(InforReward, true);
    if (UIController* ui = UIController::Instance())
        ui->ShowBubbleReward(BR_DIRECTION_TYPE::BOTTOM, BR_CONTENT_TYPE::REWARD, gameObject(),
                             transform().position(), {0, 180}, rewards, "", [] {});
}

engine::Routine ItemEventEndless::UnlockAfterBubble() {
    _ischeckShowBb = true;
    co_await engine::WaitForSeconds(0.3f);
    _ischeckShowBb = false;
    if (EventEndLessController* popup = EventEndLessController::Instance()) popup->LoadAnim(false);
}

// Also clears isShowReward on the cells of other tasks, so that their next info tap opens a bubble
// instead of closing one.
void ItemEventEndless::Hide() {
    for (auto& object : objReward)
        if (engine::GameObject* o = object.Get()) engine::Destroy(o);
    objReward.clear();
    const int task = IDTask;
    EachCell([task](ItemEventEndless& cell) {
        if (cell.IDTask != task) cell.isShowReward = false;
    });
    game::Show(InforReward, false);
    isShowReward = false;
}

void ItemEventEndless::OnClickFreeClaim() {
    Sound(&AudioManager::PlaySoundClickBtn);
    // Recorded before anything is granted, so a second tap, a reopened popup or a rebuilt cell cannot
    // take the box again in this event.
    if (EventEndLessController::FreeBoxTaken()) return;
    EventEndLessController::RecordFreeBox();
    EachCell([](ItemEventEndless& cell) { cell.Hide(); });
    for (engine::Button* b : {btnClaim.Get(), btnInforReward.Get()})
        if (b) b->SetInteractable(false);
    // Lists of unequal length are cut to the shorter: 3 ids with 2 amounts grant 2 rewards.
    const std::size_t n = std::min(modelItem.ListID.size(), modelItem.Num.size());
    EffectController* effects = EffectController::Instance();
    // The cells are filled again once, when the last flight lands.
    auto left = std::make_shared<std::size_t>(n);
    // A handle in place of a bare pointer, because the cell may be destroyed while rewards are
    // still flying.
    engine::Handle<ItemEventEndless> self(this);
    // Each flight gets this callback, and all its copies count down one shared number. With 3
    // rewards it goes 2, 1, 0 and the third landing starts the reset; the test for more than 0
    // keeps an extra call from wrapping the unsigned count.
    auto landed = [self, left] {
        if (*left > 0 && --*left == 0)
            if (ItemEventEndless* cell = self.Get()) cell->StartRoutine(cell->ResetAfterFlight());
    };
    for (std::size_t p = 0; p < n; ++p) {
        const auto type = static_cast<REWARD_TYPE>(modelItem.ListID[p]);
        // Granted here, ahead of the flights, so closing the popup midway cuts short the animation
        // and not the reward.
        GameUtils::SaveGameRewardType(type, modelItem.Num[p], "EndlessTrain", TYPE_ECONOMY::EARN,
                                      "Reward_EndlessTrain", false);
        if (effects) {
            const engine::Vec3 end = effects->GetEndPosition(type);
            effects->CollectRewards(type, transform().position(), {end.x, end.y}, landed, true, 1, true);
        } else {
            DataManagerEvent::RaiseCurrencyEvents(type);
            landed();
        }
    }
    ByteBrewTracking::TrackEventEndlessTrain({{"Type", "ClaimRewardTask" + std::to_string(IDTask)}});
}

engine::Routine ItemEventEndless::ResetAfterFlight() {
    PlayClip(gameObject(), "HideItem");
    co_await engine::WaitForSeconds(kResetDelay);
    // Fetched only after the wait, since the popup may have closed meanwhile; then there is
    // nothing left to reset.
    EventEndLessController* popup = EventEndLessController::Instance();
    if (!popup) co_return;
    if (engine::ClipAnimation* bg = popup->animBg.Get()) bg->Play();
    popup->ResetUIItem();
}

namespace {
// The constant exists for its initialiser, which registers the cell's fields at static
// initialisation without a call from elsewhere.
const bool kRegistered = [] {
    RegisterPopupTypes();
    engine::TypeRegistry::Register<ItemEventEndless>("ItemEventEndless")
        .Field("txtReward", &ItemEventEndless::txtReward)
        .Field("txtBuy", &ItemEventEndless::txtBuy)
        .Field("iconReward", &ItemEventEndless::iconReward)
        .Field("ItemReward", &ItemEventEndless::ItemReward)
        .Field("InforReward", &ItemEventEndless::InforReward)
        .Field("GroupReward", &ItemEventEndless::GroupReward)
        .Field("iconLock", &ItemEventEndless::iconLock)
        .Field("imgBox", &ItemEventEndless::imgBox)
        .Field("btnClaim", &ItemEventEndless::btnClaim)
        .Field("btnInforReward", &ItemEventEndless::btnInforReward)
        .Field("lstBox", &ItemEventEndless::lstBox);
    return true;
}();
}  // namespace

}  // namespace game
