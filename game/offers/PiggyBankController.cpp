/*
 * Shows the piggy bank's state and sells its content, with all amounts read from PiggyBankManager.
 * The main popup copies the price data into its inherited row in Awake, starts the progress bar in
 * Start, and leaves the purchase itself to OfferPopup, to which Grant hands the step that pays
 * out. A buy click first passes the threshold check and leads to the info popup when the bank
 * holds too little. The info popup is a separate window that picks its threshold by the bank's
 * rank. Both choose between a rich and a plain text by language.
 */
#include "game/offers/PiggyBankController.h"

#include "engine/fields/TypeRegistry.h"
#include "engine/i18n/LocalizationManager.h"
#include "engine/tween/Tweens.h"
#include "game/audio/Sound.h"
#include "game/core/GameSetting.h"
#include "game/core/GameUtils.h"
#include "game/core/I18nExtension.h"
#include "game/core/ShowObject.h"
#include "game/offers/PiggyBankManager.h"
#include "game/popups/TextStyle.h"
#include "game/popups/UIController.h"

namespace game {
namespace {

void Write(const engine::Handle<engine::Text>& text, int value) {
    if (engine::Text* t = text.Get()) t->SetText(std::to_string(value));
}

bool English() { return engine::LocalizationManager::CurrentLanguage() == "English"; }

// The explanation: the rich text in English, the plain one in any other language.
void WriteContent(engine::Text* plain, engine::Text* rich, const std::string& term,
                  const engine::TermParams& params) {
    // A missing rich text falls back to the plain one even in English, so the term must change
    // along with the target: "PiggyBank/Content1" becomes "PiggyBank/Content1TMP" only for the
    // rich text.
    const bool english = English() && rich;
    Show(rich, english);
    Show(plain, !english);
    I18nExtension::SetTextI18n(english ? rich : plain, english ? term + "TMP" : term, params);
}

}  // namespace

void PiggyBankController::Awake() {
    OfferPopup::Awake();
    instance_.ClaimOrDestroy(this);
    // The bank is not sold from a store table row, so the fields of the inherited row are filled
    // by hand from the bank's own configuration and names.
    data.Bundle = PiggyBankManager::data().Bundle;
    data.Name = PiggyBankManager::kNames.tracking;
    data.Price = PiggyBankManager::data().Price;
}

void PiggyBankController::Start() {
    OfferPopup::Start();
    ProgressBarAnimation();
}

// The progress tween's callback holds a raw this, so it has to be stopped before the object goes
// away.
void PiggyBankController::OnDestroy() {
    for (engine::Tween* t : {&sequence1, &sequence2, &sequence3, &progress_}) t->Kill();
    OfferPopup::OnDestroy();
}

const OfferNames& PiggyBankController::Names() const { return PiggyBankManager::kNames; }

int PiggyBankController::SecondsLeft() const { return PiggyBankManager::GetTimeCountDown(); }

// Calls PopWindowsBase directly, past OfferPopup, and connects the buy button to the handler that
// checks the threshold before it starts a purchase.
void PiggyBankController::InitButtonEvents() {
    PopWindowsBase::InitButtonEvents();
    if (engine::Button* buy = btnBuy.Get()) buy->onClick.Connect([this] { OnClickBtnBuyPiggy(); });
    if (engine::Button* info = btnInfo.Get()) info->onClick.Connect([this] { OnClickBtnInfo(); });
}

void PiggyBankController::Fill() {
    SetUI();
    GameUtils::LoadImageHeaderPopup(lstHeader, imgHeader.Get(), txtHeader.Get());
}

// Grey is a matter of looks only: the button stays clickable, because a click below the threshold
// opens the info popup. With thresholds 300 and 600 and 250 gems, the button is grey and the text
// names 300; from 300 gems on it is green and the text takes no number.
void PiggyBankController::SetUI() {
    const bool buyable = PiggyBankManager::CanBuyPiggyBank();
    if (engine::Button* buy = btnBuy.Get())
        if (auto* image = buy->gameObject()->GetComponent<engine::Image>())
            image->SetSprite(buyable ? sprBtnGreen : sprBtnGrey);
    if (engine::Text* price = txtPrice.Get())
        if (auto* style = price->gameObject()->GetComponent<TextStyle>())
            style->ChangeStyleText(buyable ? "ButtonGreen" : "ButtonGrey");
    const PiggyBankData row = PiggyBankManager::data();
    Write(txtGem, PiggyBankManager::Gem());
    Write(txtGemRank1, row.Rank1);
    Write(txtGemRank2, row.Rank2);
    if (PiggyBankManager::GetRank() == 1)
        WriteContent(txtContent.Get(), txtContentTMP.Get(), "PiggyBank/Content1",
                     {{"0", std::to_string(row.Rank1)}});
    else
        WriteContent(txtContent.Get(), txtContentTMP.Get(), "PiggyBank/Content3", {});
}

// Below the first threshold a bank may have no countdown at all. The label and its frame are then
// hidden and the base, which would count down, is not called.
void PiggyBankController::OnCountdown() {
    if (PiggyBankManager::Time().empty()) {
        game::Show(txtTimeCountdown, false);
        game::Show(objCoutime, false);
        return;
    }
    OfferPopup::OnCountdown();
}

// The threshold is read again at the click, so the decision does not depend on the colour last
// drawn by SetUI.
void PiggyBankController::OnClickBtnBuyPiggy() {
    if (!PiggyBankManager::CanBuyPiggyBank()) {
        OnClickBtnInfo();
        return;
    }
    OnClickBtnBuy();
}

// The returned function captures nothing of the popup, so it can still pay out after the popup is
// gone. The number of gems is read when it runs, not here.
std::function<void(std::function<void()>)> PiggyBankController::Grant() const {
    return [](std::function<void()> hide) { PiggyBankManager::SetPurchased(std::move(hide)); };
}

void PiggyBankController::OnClickBtnInfo() {
    Sound(&AudioManager::PlaySoundClickBtn);
    if (UIController* ui = UIController::Instance()) ui->InitUIPiggyBankInfo();
}

float PiggyBankController::progress() const {
    const engine::Image* bar = progressBar.Get();
    return bar ? bar->fillAmount() : 0;
}

void PiggyBankController::ProgressBarAnimation() {
    const PiggyBankData row = PiggyBankManager::data();
    // Rank2 is the divisor for both the target and the first marker's position, so a row without
    // it gets no animation.
    if (row.Rank2 <= 0) return;
    const float target = static_cast<float>(PiggyBankManager::Gem()) / static_cast<float>(row.Rank2);
    const float first = static_cast<float>(row.Rank1) / static_cast<float>(row.Rank2);
    // The flags let each marker start once, though the callback runs on every step. They are
    // shared so that they outlive this call and stay common to all copies of the callback.
    auto reached = std::make_shared<std::pair<bool, bool>>(false, false);
    progress_.Kill();
    // With thresholds 300 and 600 and 450 gems, the bar runs from 0 to 0.75. The first marker
    // starts when the value reaches 0.5, and the second stays still because it needs 1, which only
    // a full bank gives.
    progress_ = engine::Tweens::Float(0, target, 0.7f, [this, first, reached](float value) {
                    if (engine::Image* bar = progressBar.Get()) bar->SetFillAmount(value);
                    if (!reached->first && value >= first) {
                        reached->first = true;
                        ImgGemRankAnimation(imgGemRank1.Get());
                    }
                    if (!reached->second && value >= 1) {
                        reached->second = true;
                        ImgGemRankAnimation(imgGemRank2.Get());
                    }
                }).SetClock(engine::Clock::Real);
}

// Starts two endless loops on one marker, a squash and stretch and a hop. Each has three steps of
// 0.5 s, so both repeat every 1.5 s and stay in step. The last step goes back to scale 1 and
// height 0, which keeps the restart from jumping; a change to one loop's length needs the same in
// the other.
void PiggyBankController::ImgGemRankAnimation(engine::Image* image) {
    if (!image) return;
    engine::GameObject* object = image->gameObject();
    sequence2 =
        engine::Tweens::NewSequence()
            .Append(engine::Tweens::Scale(object, {0.95f, 1.05f, 1}, 0.5f).SetEase(engine::Ease::Linear))
            .Append(engine::Tweens::Scale(object, {1.05f, 0.95f, 1}, 0.5f).SetEase(engine::Ease::Linear))
            .Append(engine::Tweens::Scale(object, {1, 1, 1}, 0.5f).SetEase(engine::Ease::Linear))
            .SetLoops(-1);
    sequence3 = engine::Tweens::NewSequence()
                    .Append(engine::Tweens::MoveLocalY(object, 10, 0.5f).SetEase(engine::Ease::Linear))
                    .Append(engine::Tweens::MoveLocalY(object, -5, 0.5f).SetEase(engine::Ease::Linear))
                    .Append(engine::Tweens::MoveLocalY(object, 0, 0.5f).SetEase(engine::Ease::Linear))
                    .SetLoops(-1);
}

void PiggyBankInfoController::Awake() {
    PopWindowsBase::Awake();
    // A second instance stops here, before it loads images or scales its panel.
    if (!instance_.ClaimOrDestroy(this)) return;
    LoadImgHeader();
    if (GameUtils::IsScreenIpad())
        if (engine::GameObject* panel = root.Get()) panel->transform().SetLocalScale({0.85f, 0.85f, 1});
}

void PiggyBankInfoController::Start() {
    PopWindowsBase::Start();
    LoadInnforReward();
}

void PiggyBankInfoController::LoadImgHeader() {
    GameUtils::LoadImageHeaderPopup(lstText, imgHeader.Get(), txtHeader.Get());
}

// Names the next goal: the first threshold while the bank is below it, the second from then on.
// WriteContent does not fit here, since the rich term ends in "TMP_info" and not in a plain "TMP"
// suffix.
void PiggyBankInfoController::LoadInnforReward() {
    const PiggyBankData row = PiggyBankManager::data();
    const int threshold = PiggyBankManager::GetRank() == 1 ? row.Rank1 : row.Rank2;
    const bool english = English() && txtContentTMP.Get();
    game::Show(txtContentTMP, english);
    game::Show(txtContent, !english);
    I18nExtension::SetTextI18n(english ? txtContentTMP.Get() : txtContent.Get(),
                               english ? "PiggyBank/Content1TMP_info" : "PiggyBank/Content1",
                               {{"0", std::to_string(threshold)}});
}

namespace {
// Runs during static initialization. RegisterOfferPopup comes first so that the base type is known
// before .Base<OfferPopup>() refers to it. The tweens are run state and are not registered, and
// members inherited from OfferPopup, such as btnBuy, are not repeated in the list.
const bool kRegistered = [] {
    RegisterOfferPopup();
    using C = PiggyBankController;
    engine::TypeRegistry::Register<C>("PiggyBankController")
        .Base<OfferPopup>()
        .Field("txtGem", &C::txtGem)
        .Field("txtGemRank1", &C::txtGemRank1)
        .Field("txtGemRank2", &C::txtGemRank2)
        .Field("txtContent", &C::txtContent)
        .Field("txtContentTMP", &C::txtContentTMP)
        .Field("btnInfo", &C::btnInfo)
        .Field("progressBar", &C::progressBar)
        .Field("imgHeader", &C::imgHeader)
        .Field("imgGemRank1", &C::imgGemRank1)
        .Field("imgGemRank2", &C::imgGemRank2)
        .Field("goBubble", &C::goBubble)
        .Field("objCoutime", &C::objCoutime)
        .Field("sprBtnGreen", &C::sprBtnGreen)
        .Field("sprBtnGrey", &C::sprBtnGrey)
        .Field("lstHeader", &C::lstHeader);
    using I = PiggyBankInfoController;
    engine::TypeRegistry::Register<I>("PiggyBankInfoController")
        .Base<PopWindowsBase>()
        .Field("txtItem1", &I::txtItem1)
        .Field("txtItem2", &I::txtItem2)
        .Field("txtItem3", &I::txtItem3)
        .Field("txtContent", &I::txtContent)
        .Field("txtHeader", &I::txtHeader)
        .Field("txtContentTMP", &I::txtContentTMP)
        .Field("imgHeader", &I::imgHeader)
        .Field("lstText", &I::lstText);
    return true;
}();
}  // namespace

}  // namespace game
