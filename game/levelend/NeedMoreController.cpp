// The rescue popup's filling and presentation: the kind's texts, icons and counts, the price button, and
// which button group shows for the player's segment. Its actions are in NeedMoreControllerActions.cpp.
#include "game/levelend/NeedMoreController.h"

#include "engine/anim/ClipAnimation.h"
#include "engine/fields/TypeRegistry.h"
#include "engine/i18n/LocalizationManager.h"
#include "game/core/GameConfigManager.h"
#include "game/core/GameSetting.h"
#include "game/core/I18nExtension.h"
#include "game/core/ShowObject.h"
#include "game/data/DataManager.h"
#include "game/level/GameController.h"
#include "game/level/UIGameplay.h"
#include "game/map/TopbarManager.h"
#include "game/popups/LeastPopup.h"
#include "game/popups/effects/EffectController.h"
#include "game/services/MaxController.h"
#include "game/tutorial/TutorialManage.h"

namespace game {

namespace {

void Term(const engine::Handle<engine::Text>& text, const std::string& term,
          const engine::TermParams& params = {}) {
    I18nExtension::SetTextI18n(text.Get(), term, params);
}

// Sizes the image to its sprite first and then scales the transform, so 0.8 shrinks any sprite in
// proportion. The scale is written on each call, so a full-size icon also undoes an earlier 0.8.
void Icon(const engine::Handle<engine::Image>& image, const engine::Sprite& sprite, float scale = 1.f) {
    engine::Image* img = image.Get();
    if (!img) return;
    img->SetSprite(sprite);
    img->SetNativeSize();
    img->gameObject()->transform().SetLocalScale({scale, scale, 1});
}

// The per-kind lists are indexed by the enum's value. A list too short for the kind gives null, as
// does an empty handle or a negative value, which the cast turns into a huge index.
template <class T>
T* At(const std::vector<engine::Handle<T>>& list, DGU_TYPE type) {
    const auto index = static_cast<std::size_t>(type);
    return index < list.size() ? list[index].Get() : nullptr;
}

}  // namespace

void NeedMoreController::Awake() {
    PopWindowsBase::Awake();
    instance_.ClaimOrDestroy(this);
}

void NeedMoreController::OnDestroy() { PopWindowsBase::OnDestroy(); }

void NeedMoreController::InitButtonEvents() {
    PopWindowsBase::InitButtonEvents();
    // The three price buttons share one handler and so do the three ad buttons, so a press acts on
    // the popup's state, not on which button it was. The handlers capture a raw this and must not
    // outlive the popup; a button added here also belongs in the list in RemoveButtonEvents.
    for (auto* button : {btnBuy.Get(), btnBuy3.Get(), btnBuy4.Get()})
        if (button) button->onClick.Connect([this] { OnClickBtnBuy(); });
    for (auto* button : {btnWatchAds.Get(), btnWatchAds2.Get(), btnWatchAds4.Get()})
        if (button) button->onClick.Connect([this] { OnClickBtnWatchAds(); });
}

void NeedMoreController::RemoveButtonEvents() {
    PopWindowsBase::RemoveButtonEvents();
    for (auto* button : {btnBuy.Get(), btnBuy3.Get(), btnBuy4.Get(), btnWatchAds.Get(), btnWatchAds2.Get(),
                         btnWatchAds4.Get()})
        if (button) button->onClick.Clear();
}

void NeedMoreController::UpdateTopbar() {
    PopWindowsBase::UpdateTopbar();
    TopbarManager::UpdateTopBarState();
}

BOOST_TYPE NeedMoreController::BoosterOf(DGU_TYPE type) {
    switch (type) {
        case DGU_TYPE::NMT:
            return BOOST_TYPE::NMT;
        case DGU_TYPE::NMC:
            return BOOST_TYPE::NMC;
        default:
            return BOOST_TYPE::NSC;
    }
}

// A missing data model or a negative stock reads as 0, which callers take as none held and so turn
// to gems or an ad.
int NeedMoreController::BoosterCount(DGU_TYPE type) {
    DataModel* model = DataManager::GetDataModel();
    const int count = model ? model->currency.GetBoost(BoosterOf(type)) : 0;
    return count > 0 ? count : 0;
}

// Any positive TotalBuyIAP selects the purchaser's limit. Both limits sit in data, which FillKind
// loads, so the answer is meaningful only after SetData.
int NeedMoreController::AdsLimit() const {
    DataModel* model = DataManager::GetDataModel();
    const bool purchaser = model && model->iap.TotalBuyIAP() > 0;
    return purchaser ? data.NumAdsPurchaser : data.NumAdsNonePurchaser;
}

// With a limit of 3, for example, the ad is offered at counts 0, 1 and 2 and refused at 3. The
// count is the one ApplyRescue raises after a rewarded ad; the four kinds share it, so ads watched
// for one kind use up the others' allowance.
bool NeedMoreController::IsAdAvailable() const {
    DataModel* model = DataManager::GetDataModel();
    const int watched = model ? model->common.GetInt(kDguAdsCount, 0) : 0;
    return !watchedAds && MaxController::IsRewardedAdReady() && watched < AdsLimit();
}

// Has to run before Start, which reads dguType and watchedAds to choose how the popup opens. The
// order inside matters too: FillKind loads data, from which ReLoadUI takes the gem price, and
// watchedAds must be settled before ChooseButtons reads it.
void NeedMoreController::SetData(DGU_TYPE type) {
    dguType = type;
    for (const auto& group : objGrType2) game::Show(group, false);
    for (const auto& group : objGrType3) game::Show(group, false);
    loaction = "NeedMore";
    static constexpr const char* kHeaders[] = {"Boost/NSC1_header", "Boost/NMT_header", "Boost/NMC_header",
                                               "Boost/NSC2_header"};
    // This table and those in FillKind rely on the enum's numeric order. The mask maps a stray
    // value into the four entries, for example 5 to 1, instead of reading past the end.
    Term(txtHeader, kHeaders[static_cast<int>(type) & 3]);
    // English shows the TMP pair of labels and other languages the plain pair. Both pairs are
    // filled whichever one shows; txtContent3 has no twin and stays visible in either case.
    const bool english = engine::LocalizationManager::CurrentLanguage() == "English";
    game::Show(txtContent1TMP.Get(), english);
    game::Show(txtContent2TMP.Get(), english);
    game::Show(txtContent1.Get(), !english);
    game::Show(txtContent2.Get(), !english);
    game::Show(txtContent3.Get(), true);
    FillKind();
    ReLoadUI(BoosterCount(type));
    // Here watchedAds means that no ad is to be offered, not that one was watched. For NMT and NMC
    // the ad is held back until HasTutorial reports the kind's own tutorial.
    if ((type == DGU_TYPE::NMT && !TutorialManage::HasTutorial("NeedMoreTime")) ||
        (type == DGU_TYPE::NMC && !TutorialManage::HasTutorial("NeedMoreCus")))
        watchedAds = true;
    // A held booster already pays for the rescue, so no ad is offered beside it. SetData never
    // clears the flag, so a second call on the same popup keeps an earlier suppression.
    if (BoosterCount(type) >= 1) watchedAds = true;
    // Must come after FillKind, because it overwrites the effect texts written there.
    if (GameSetting::isMiniEndLess)
        for (const auto* text : {&txtEffect1, &txtEffect2, &txtEffect3, &txtEffect5, &txtEffect6})
            Term(*text, "Boost/UINeedMore");
    ChooseButtons();
}

void NeedMoreController::FillKind() {
    struct Look {
        const char* location;
        const char* content;  // the patience and second-chance texts; the others go by goal type
        const char* content3;
        const char* effect1;
        const char* effect2;
        const char* effect3;
        bool hideEffect4;
        bool smallIcons;
    };
    // One row per kind, picked by the enum's value. A fifth kind would need a row here and in the
    // icons table below, and a wider mask than 3, or it would silently take the first kind's look.
    static constexpr Look kLooks[] = {
        {"AdsNSC", "Boost/NSC_content_cusleave_New", "Boost/Ads_new_content3_2", "Boost/NSC_Patient1_new",
         "Boost/NSC_Patient2_new", "Boost/NSC_title1_cusleave", true, true},
        {"AdsNMT", nullptr, "Boost/Ads_new_content2_2", "Boost/NMT_title2_new", "Boost/NMT_title3_new",
         "Boost/NMT_title1_new", false, false},
        {"AdsNMC", nullptr, "Boost/Ads_new_content1_2", "Boost/NMC_title2_new", "Boost/NMC_title3_new",
         "Boost/NMC_title1_new", false, true},
        {"AdsNSC", "Boost/NSC_content_trash_New", "Boost/Ads_new_content3_2", "Boost/NSC_Patient1_new",
         "Boost/NSC_Patient2_new", "Boost/NSC_title1_trash", true, false},
    };
    const Look& look = kLooks[static_cast<int>(dguType) & 3];
    // Without a config manager data keeps what it held before. The gem price, the two rescue
    // amounts and the ad limits are all read from it later.
    if (const GameConfigManager* config = GameConfigManager::Instance())
        data = config->tableDontGiveUp.Row(dguType);
    // SetData has just hidden the groups of every kind, so switching on this kind's pair leaves no
    // other kind's group showing.
    if (engine::GameObject* group = At(objGrType2, dguType)) group->SetActive(true);
    if (engine::GameObject* group = At(objGrType3, dguType)) group->SetActive(true);
    // Replaces the general name SetData has just set. It is passed on with the ad request and the
    // reward tracking; the first and last kinds share one name there, so it does not tell them
    // apart.
    loaction = look.location;
    // A null content marks the kinds whose text states how much of the goal is missing. The TMP
    // labels get the same term as the plain ones here, while FillGoalTexts gives them a variant of
    // their own.
    if (look.content) {
        for (const auto* text : {&txtContent1, &txtContent2, &txtContent1TMP, &txtContent2TMP})
            Term(*text, look.content);
    } else {
        FillGoalTexts();
    }
    Term(txtContent3, look.content3);
    // Labels 5 and 6 repeat the terms of labels 1 and 2, so the pairs have to be changed together.
    Term(txtEffect1, look.effect1);
    Term(txtEffect5, look.effect1);
    Term(txtEffect2, look.effect2);
    Term(txtEffect6, look.effect2);
    Term(txtEffect3, look.effect3);
    if (look.hideEffect4) game::Show(txtEffect4.Get(), false);

    const float scale = look.smallIcons ? 0.8f : 1.f;
    // Rows go by kind and columns by icon slot. The table holds addresses of the popup's own
    // sprites, so building it copies none of them.
    const engine::Sprite* icons[4][3] = {{&sprPatience1, &sprPatience2, &sprNSC},
                                         {&sprNMT1, &sprNMT2, &sprNMT2},
                                         {&sprNMC1, &sprNMC2, &sprNMC3},
                                         {&sprNSC, &sprNSC, &sprNSC}};
    const auto& set = icons[static_cast<int>(dguType) & 3];
    Icon(imgIcon1, *set[0], scale);
    Icon(imgIcon2, *set[1], scale);
    // Set without Icon, so the third picture keeps its laid-out scale and the 0.8 does not apply
    // to it.
    if (engine::Image* icon3 = At(imgIcon3, dguType)) {
        icon3->SetSprite(*set[2]);
        icon3->SetNativeSize();
    }
    // Only these two kinds have this picture set here; for the other two the image stays as laid
    // out.
    if (dguType == DGU_TYPE::PATIENCE || dguType == DGU_TYPE::NSC)
        if (engine::Image* icon = At(imgIcon3Type3, dguType)) {
            icon->SetSprite(sprNSC);
            icon->SetNativeSize();
        }
    const std::string count = std::to_string(BoosterCount(dguType));
    if (engine::Text* label = At(txtNum3Type2, dguType)) label->SetText(count);
    if (engine::Text* label = At(txtNum3Type3, dguType)) label->SetText(count);
}

// Builds the term from the rescue kind and the level's goal type, for example
// Boost/NMT_content_coin_New_1 for NMT on goal type 1. The parameter named 0 carries what is still
// missing: a goal of 20 with a counter of 17 gives 3.
void NeedMoreController::FillGoalTexts() {
    const bool time = dguType == DGU_TYPE::NMT;
    const char* subject = nullptr;
    int counter = 0;
    switch (GameSetting::Type) {
        case 3:
            subject = "smile", counter = GameSetting::totalSmile;
            break;
        case 2:
            subject = "patient", counter = GameSetting::_CusFinishOrder;
            break;
        case 1:
            subject = "coin", counter = GameSetting::_CoinCusFinish;
            break;
        default:
            return;  // no goal of these kinds: the texts stay as laid out
    }
    const std::string base = std::string("Boost/") + (time ? "NMT" : "NMC") + "_content_" + subject + "_New_";
    const engine::TermParams shortfall{{"0", std::to_string(GameController::GoalInForce() - counter)}};
    Term(txtContent1, base + "1", shortfall);
    Term(txtContent2, base + "1", shortfall);
    Term(txtContent1TMP, base + "2", shortfall);
    Term(txtContent2TMP, base + "2", shortfall);
}

// With a booster held, both labels say Use and the gem icons go. This matches OnClickBtnBuy, which
// spends a booster before it looks at gems, so the label must follow the same test of at least 1.
void NeedMoreController::ReLoadUI(int count) {
    const bool held = count >= 1;
    game::Show(imgGem1.Get(), !held);
    game::Show(imgGem2.Get(), !held);
    for (const auto* label : {&txtPriceGem, &txtPriceGem2}) {
        if (held)
            Term(*label, "Use");
        else if (engine::Text* text = label->Get())
            text->SetText(std::to_string(data.PriceGem));
    }
}

// In either branch exactly one of objBuy1, the page with the ad, and objBuy2 is shown. objBuy3
// stays off until ShowAdsPage brings it up on a decline.
void NeedMoreController::ChooseButtons() {
    if (GameSetting::_typeUser == TYPE_USER::IAA) {
        // OnClickBtnClose opens the ad page only while this flag is false, so setting it lets a
        // decline skip that page. This segment goes by watchedAds alone and ignores gems and past
        // purchases.
        GameSetting::watchedAdsClose = true;
        game::Show(objBuy1, !watchedAds);
        game::Show(objBuy2, watchedAds);
    } else {
        DataModel* model = DataManager::GetDataModel();
        const int gems = model ? model->currency.CurrentGem() : 0;
        const bool neverPaid = !model || model->iap.TotalBuyIAP() <= 0;
        // The other segments see the ad only when one is available, the gems do not cover the
        // price and nothing was ever bought. At a price of 20, for example, 19 gems bring the ad
        // and 20 gems do not.
        const bool offerAd = IsAdAvailable() && gems < data.PriceGem && neverPaid;
        // The ad is already offered on this page, so declining must not offer it again on a page
        // of its own.
        if (offerAd) GameSetting::watchedAdsClose = true;
        game::Show(objBuy1, offerAd);
        game::Show(objBuy2, !offerAd);
    }
    game::Show(objBuy3, false);
    const TutorialManage* tutorial = TutorialManage::Instance();
    game::Show(objReviveNow, !(tutorial && tutorial->isTutorial));
}

void NeedMoreController::Start() {
    PopWindowsBase::Start();
    LoadMcFashions(false, 0, 0, "lose-idle");
    if (engine::Image* back = bg.Get(); back && !sprbg.empty()) back->SetSprite(sprbg[0]);
    // NMT and NMC open their panel at once. The other two kinds keep the root hidden while the HUD
    // icon flies in, and their panel comes up only through ShowIconThenPanel.
    if (dguType == DGU_TYPE::NMT || dguType == DGU_TYPE::NMC) {
        ShowPanel();
        TopbarManager::ShowTopbarGem(true, true, true);
        game::Show(objShowIcon, false);
        return;
    }
    game::Show(root, false);
    FlyConditionIcon();
}

void NeedMoreController::ShowPanel() {
    game::Show(root, true);
    auto* clips = root ? root->GetComponent<engine::ClipAnimation>() : nullptr;
    // The ad variant's clip is taken when the ad is not suppressed and one is ready. If the
    // component lacks the clip, the panel still shows, just without the animation.
    const char* clip = !watchedAds && MaxController::IsRewardedAdReady() ? kClipNeedMoreAds : kClipNeedMore;
    if (clips && clips->GetClip(clip)) clips->Play(clip);
}

void NeedMoreController::FlyConditionIcon() {
    // The HUD's failed-condition icon flies in before the panel explains it.
    const std::size_t entry = dguType == DGU_TYPE::PATIENCE ? 0 : 1;
    UIGameplay* hud = UIGameplay::Instance();
    EffectController* effects = EffectController::Instance();
    engine::Image* icon =
        hud && entry < hud->_img_Condition.size() ? hud->_img_Condition[entry].Get() : nullptr;
    // Without a HUD icon or the effect service the flight is skipped, but the routine still has to
    // run: Start has hidden the root, and nothing else on this path would show it again.
    if (!icon || !effects) {
        StartRoutine(ShowIconThenPanel());
        return;
    }
    // The flight may land after the popup is gone, so the callback holds a handle and does nothing
    // once that is empty.
    engine::Handle<NeedMoreController> self(this);
    const float divided = dguType == DGU_TYPE::PATIENCE ? 50.f : 40.f;
    // The effect service draws the copy 5 above the order it is given and removes it 2 s after landing;
    // its arc lasts 1.2 times the time it is given, so the flight is asked for 0.8 s / 1.2.
    effects->MoveObjectNeedMore(icon->gameObject(), icon->gameObject()->transform().position(), {0, 0, 0}, 1,
                                orderInLayer, kIconFlight / 1.2f, 2.f, divided, [self] {
                                    if (NeedMoreController* popup = self.Get())
                                        popup->StartRoutine(popup->ShowIconThenPanel());
                                });
}

// Shows the reason for two seconds of game time and only then the panel and the top bar. Both ways
// through FlyConditionIcon end here, so the fallback opens the popup in the same order as the
// flight.
engine::Routine NeedMoreController::ShowIconThenPanel() {
    Term(txtContentShowIcon,
         dguType == DGU_TYPE::PATIENCE ? "Boost/ContentShowIcon0" : "Boost/ContentShowIcon1");
    game::Show(objShowIcon, true);
    co_await engine::WaitForSeconds(2.f);
    game::Show(objShowIcon, false);
    ShowPanel();
    TopbarManager::ShowTopbarCoinGem(true, true, true);
}

namespace {
// RegisterPopupTypes goes first because the registration below names PopWindowsBase as its base,
// and C++ fixes no order between static initialisers of different source files.
const bool kRegistered = [] {
    RegisterPopupTypes();
    engine::TypeRegistry::Register<NeedMoreController>("NeedMoreController")
        .Base<PopWindowsBase>()
        .Field("bg", &NeedMoreController::bg)
        .Field("sprbg", &NeedMoreController::sprbg)
        .Field("txtHeader", &NeedMoreController::txtHeader)
        .Field("txtContent1", &NeedMoreController::txtContent1)
        .Field("txtContent2", &NeedMoreController::txtContent2)
        .Field("txtContent3", &NeedMoreController::txtContent3)
        .Field("txtContent1TMP", &NeedMoreController::txtContent1TMP)
        .Field("txtContent2TMP", &NeedMoreController::txtContent2TMP)
        .Field("txtEffect1", &NeedMoreController::txtEffect1)
        .Field("txtEffect2", &NeedMoreController::txtEffect2)
        .Field("txtEffect3", &NeedMoreController::txtEffect3)
        .Field("txtEffect4", &NeedMoreController::txtEffect4)
        .Field("txtEffect5", &NeedMoreController::txtEffect5)
        .Field("txtEffect6", &NeedMoreController::txtEffect6)
        .Field("txtPriceGem", &NeedMoreController::txtPriceGem)
        .Field("txtPriceGem2", &NeedMoreController::txtPriceGem2)
        .Field("imgGem1", &NeedMoreController::imgGem1)
        .Field("imgGem2", &NeedMoreController::imgGem2)
        .Field("imgIcon1", &NeedMoreController::imgIcon1)
        .Field("imgIcon2", &NeedMoreController::imgIcon2)
        .Field("imgIcon3", &NeedMoreController::imgIcon3)
        .Field("imgIcon3Type3", &NeedMoreController::imgIcon3Type3)
        .Field("objGrType2", &NeedMoreController::objGrType2)
        .Field("objGrType3", &NeedMoreController::objGrType3)
        .Field("txtNum3Type2", &NeedMoreController::txtNum3Type2)
        .Field("txtNum3Type3", &NeedMoreController::txtNum3Type3)
        .Field("objBuy", &NeedMoreController::objBuy)
        .Field("objBuy1", &NeedMoreController::objBuy1)
        .Field("objBuy2", &NeedMoreController::objBuy2)
        .Field("objBuy3", &NeedMoreController::objBuy3)
        .Field("objBuy4", &NeedMoreController::objBuy4)
        .Field("objReviveNow", &NeedMoreController::objReviveNow)
        .Field("txtNeedStreak", &NeedMoreController::txtNeedStreak)
        .Field("objShowIcon", &NeedMoreController::objShowIcon)
        .Field("txtContentShowIcon", &NeedMoreController::txtContentShowIcon)
        .Field("btnBuy", &NeedMoreController::btnBuy)
        .Field("btnBuy3", &NeedMoreController::btnBuy3)
        .Field("btnBuy4", &NeedMoreController::btnBuy4)
        .Field("btnWatchAds", &NeedMoreController::btnWatchAds)
        .Field("btnWatchAds2", &NeedMoreController::btnWatchAds2)
        .Field("btnWatchAds4", &NeedMoreController::btnWatchAds4)
        .Field("sprPatience1", &NeedMoreController::sprPatience1)
        .Field("sprPatience2", &NeedMoreController::sprPatience2)
        .Field("sprNMT1", &NeedMoreController::sprNMT1)
        .Field("sprNMT2", &NeedMoreController::sprNMT2)
        .Field("sprNMC1", &NeedMoreController::sprNMC1)
        .Field("sprNMC2", &NeedMoreController::sprNMC2)
        .Field("sprNMC3", &NeedMoreController::sprNMC3)
        .Field("sprNSC", &NeedMoreController::sprNSC);
    return true;
}();
}  // namespace

}  // namespace game
