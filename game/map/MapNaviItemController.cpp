/*
 * Turns one hospital row into a picker card and answers the card's taps. SetUI stores the row,
 * picks a CardState from the player's level and the unlocked count, and ends in SetUIDownload,
 * which may replace that choice with the download look. The tap handlers then read the stored row,
 * isUnlocked and state, so SetUI has to run before the card can be used. Entering another hospital
 * writes the shared GameSetting fields first and then asks for the loading scene. Download results
 * come back through static methods that find the card by id in the open picker's lstHos.
 */
#include "game/map/MapNaviItemController.h"

#include <string>

#include "engine/fields/TypeRegistry.h"
#include "engine/io/Prefs.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/RectTransform.h"
#include "game/audio/AudioManager.h"
#include "game/audio/Sound.h"
#include "game/core/GameSetting.h"
#include "game/core/GameUtils.h"
#include "game/core/I18nExtension.h"
#include "game/core/ShowObject.h"
#include "game/data/DataManager.h"
#include "game/map/MapNavigationController.h"
#include "game/popups/TextStyle.h"
#include "game/popups/UIController.h"
#include "game/startup/DownloadBundle.h"
#include "game/startup/DownloadBundleHospital.h"
#include "game/tutorial/TutorialManage.h"
#include "game/upgrade/GameData.h"

namespace game {
namespace {

// Does nothing when the handle is empty or the text's object carries no TextStyle, so a card may
// lack some of its labels.
void Style(const engine::Handle<engine::Text>& text, const char* style) {
    engine::Text* t = text.Get();
    TextStyle* s = t ? t->gameObject()->GetComponent<TextStyle>() : nullptr;
    if (s) s->ChangeStyleText(style);
}

// With native set, the image also takes the size of its new sprite; otherwise it keeps the size it
// had.
void Sprite(const engine::Handle<engine::Image>& image, const std::string& name, bool native = false) {
    if (engine::Image* i = image.Get()) {
        i->SetSprite(name);
        if (native) i->SetNativeSize();
    }
}

// Without a DataManager the answer is 1, which leaves hospital 1 unlocked and the later ones
// locked.
int UnlockedCount() {
    DataManager* data = DataManager::GetInstance();
    return data ? data->GetDataWorldmap(GameSetting::IDWorldMap).HospitalUnlocked() : 1;
}

}  // namespace

bool MapNaviItemController::IsCurrentHospital() const { return Id_itemHos == GameSetting::IDHospital(); }

// UnlockLevel is the last level before the hospital's own. With UnlockLevel 10 and TotalLevel 5
// its levels are 11 to 15, so it is complete from level 16 on (15 < 16) and not yet at level 15.
bool MapNaviItemController::IsComplete() const {
    return data.UnlockLevel + data.TotalLevel < GameData::OnGetLevel();
}

// Leaves btnComingSoon as the one visible button among those switched here. The state set here
// also matters later: OnClickBtnSelect and Start test it, because a held-back hospital can have
// isUnlocked true.
void MapNaviItemController::SetUIComingSoon(const char* term) {
    state = CardState::ComingSoon;
    Show(imgFlag, false);
    Show(txtName, true);
    I18nExtension::SetTextI18n(txtName.Get(), term);
    Sprite(imgHos, std::string(kIcons) + "Coming_soon", true);
    Show(imgBlur, false);
    Show(objLock, false);
    Show(btnLock, false);
    Show(btnEndless, false);
    Show(btnPlay, false);
    Show(btnDownload, false);
    Show(btnComingSoon, true);
    Show(txtEndless, false);
    // The bar is hidden through the parent of its fill image, so whatever else sits under that
    // parent goes with it.
    Show(imgLevel.Get() ? imgLevel->gameObject()->parent() : nullptr, false);
}

// Both coming-soon cases return early and so never reach the level count or SetUIDownload.
// ReloadUI passes the card's own data, so row can be the very object that is assigned to here.
void MapNaviItemController::SetUI(const HospitalItemData& row) {
    data = row;
    Id_itemHos = row.ID;
    // Ids count from 1: an unlocked count of 3 opens hospitals 1, 2 and 3.
    isUnlocked = UnlockedCount() >= row.ID;
    // Must follow the assignment of data, since SetPosRoot reads data.ComingSoon to show or hide
    // the path.
    SetPosRoot(row.ID);
    if (row.ComingSoon == 1) {
        Sprite(imgHeader, std::string(kIcons) + "header-Lock");
        if (engine::RectTransform* r =
                engine::RectTransform::Of(txtName.Get() ? txtName->gameObject() : nullptr))
            r->SetSizeDelta({370, 85});
        Style(txtName, "HeaderPink");
        SetUIComingSoon("MapNavigation/Hos_Navi");
        return;
    }
    // Hospitals 2 and 3 can be held back by this setting although their rows are not marked as
    // coming soon. Here only state records it; data.ComingSoon keeps the row's value.
    if ((row.ID == 2 || row.ID == 3) && GameSetting::Open_Hosp2_Map1 == 0) {
        SetUIComingSoon("MapNavigation/Commingsoon");
        return;
    }
    const int level = GameData::OnGetLevel();
    // Levels finished, capped at TotalLevel; the level being played does not count. With
    // UnlockLevel 10 and TotalLevel 5, level 13 gives 13 - 10 - 1 = 2, level 16 gives 5, and level
    // 4 gives -7, which the next step raises to 0.
    int done = row.TotalLevel < level - row.UnlockLevel ? row.TotalLevel : level - row.UnlockLevel - 1;
    // A hospital not reached yet has done none of its levels (never a negative count).
    if (done < 0) done = 0;
    if (engine::Text* text = txtLevel.Get())
        text->SetText(std::to_string(done) + "/" + std::to_string(row.TotalLevel));
    // Green from half of the levels on. Doubling done avoids the rounding of an integer half: of 5
    // levels, 3 done is green (6 >= 5) and 2 is blue (4 < 5).
    Style(txtLevel, row.TotalLevel > 0 && done * 2 >= row.TotalLevel ? "ButtonGreen" : "ButtonBlue");
    const std::string id = std::to_string(row.ID);
    Sprite(imgHos, kIcons + std::string("hos") + id, true);
    I18nExtension::SetTextI18n(txtName.Get(), "MapNavigation/" + row.Name);
    I18nExtension::SetTextI18n(txtPlayName.Get(), "MapNavigation/" + row.Name);
    Sprite(imgFlag, kIcons + std::string("Flag") + id);
    Show(imgFlag, true);
    Show(objLock, !isUnlocked);
    Show(btnComingSoon, false);
    Show(btnDownload, false);
    Show(imgBlur, !isUnlocked);
    // Exactly one of the two pictures is on: imgHos for an unlocked hospital, imgBlur for a locked
    // one.
    Show(imgHos, isUnlocked);
    if (isUnlocked && IsComplete()) {
        state = CardState::Complete;
        // A complete hospital is entered through btnEndless, so the card's select button stops
        // answering.
        if (engine::Button* select = btnSelect.Get()) select->SetInteractable(false);
        Style(txtName, "ButtonGreen");
        Show(txtEndless, true);
        Sprite(imgHeader, std::string(kIcons) + "header-Complete");
        Show(btnEndless, true);
        Show(btnLock, false);
        Show(btnPlay, false);
        if (engine::Image* fill = imgLevel.Get()) fill->SetFillAmount(1);
    } else if (isUnlocked) {
        state = CardState::Unlocked;
        // The cast keeps the fraction, since 2 / 5 in integers would be 0 and not 0.4. A row
        // without levels gives an empty bar instead of a division by zero.
        if (engine::Image* fill = imgLevel.Get())
            fill->SetFillAmount(row.TotalLevel > 0 ? static_cast<float>(done) / row.TotalLevel : 0.f);
        Style(txtName, "ButtonBlue");
        Sprite(imgHeader, std::string(kIcons) + "header-Unlock");
        Show(txtName, true);
        Show(btnEndless, false);
        Show(btnLock, false);
        Show(btnPlay, true);
        Show(txtEndless, false);
    } else {
        state = CardState::Locked;
        Style(txtName, "HeaderPink");
        // The locked look is the same hospital picture, put on imgBlur and tinted grey by the
        // colour below.
        Sprite(imgBlur, kIcons + std::string("hos") + id, true);
        if (engine::Image* blur = imgBlur.Get())
            blur->SetColor({0xA6 / 255.f, 0xA6 / 255.f, 0xA6 / 255.f, 1});
        Sprite(imgHeader, std::string(kIcons) + "header-Lock");
        Show(btnLock, true);
        Show(btnEndless, false);
        Show(btnPlay, false);
        Show(txtEndless, false);
        if (engine::Image* fill = imgLevel.Get()) fill->SetFillAmount(0);
    }
    Sprite(imgDownloadBg, std::string(kIcons) + (isUnlocked ? "download_bg" : "download_bg_lock"));
    // Has to come last: it overrides the state and the buttons chosen by the branches above.
    SetUIDownload();
}

// Leaves the card as SetUI made it for coming-soon rows, for built-in hospitals and for those more
// than one past the unlocked count. With 5 unlocked, hospital 6 may already be downloaded ahead of
// time, but 7 may not.
void MapNaviItemController::SetUIDownload() {
    if (data.ComingSoon != 0 || data.ID <= TableHospitals::kLastBuiltIn || data.ID > UnlockedCount() + 1)
        return;
    // With a current bundle the card keeps its state, and just the progress display and the
    // picker's objLock are matched to whether this hospital is downloading now.
    if (TableHospitals::IsBundleCurrent(data)) {
        const bool downloading =
            DownloadBundleHospital::itemDownloading && DownloadBundleHospital::itemDownloading->ID == data.ID;
        Show(objProgress, downloading);
        if (MapNavigationController* picker = MapNavigationController::Instance())
            Show(picker->objLock, downloading);
        return;
    }
    // Replaces Locked, Unlocked or Complete, but isUnlocked stays as it was. A select tap on an
    // unlocked card can therefore still reach PlayEndLessLevel, which checks the stored download
    // flag itself.
    state = CardState::NeedsDownload;
    Show(txtName, true);
    Show(btnDownload, true);
    Show(imgDownloadBg, true);
    Show(btnPlay, false);
    Show(btnLock, false);
    Show(btnEndless, false);
}

// Cards zigzag along the path: odd ids sit at y 50 with the "way" sprite, even ids at y 200 with
// "way2". x and z are kept.
void MapNaviItemController::SetPosRoot(int id) {
    if (engine::GameObject* r = root.Get()) {
        engine::Vec3 at = r->transform().localPosition();
        at.y = id % 2 == 1 ? 50.f : 200.f;
        r->transform().SetLocalPosition(at);
    }
    Sprite(imgPath, std::string(kIcons) + (id % 2 == 1 ? "way" : "way2"));
    Show(imgPath, data.ComingSoon != 1);
}

void MapNaviItemController::SetScale(float scale) {
    if (engine::GameObject* r = root.Get()) r->transform().SetLocalScale({scale, scale, scale});
}

// Reads isUnlocked and state, so SetUI must have run by now; CreateCards calls it right after
// making the card.
void MapNaviItemController::Start() {
    BindButtons();
    engine::Image* picture = imgHos.Get();
    if (!picture) return;
    engine::GameObject* object = picture->gameObject();
    if (isUnlocked && state != CardState::ComingSoon) {
        // An unlocked picture grows from nothing to 0.9 with a slight overshoot; the other cards
        // get the same final scale at once.
        object->transform().SetLocalScale({0, 0, 0});
        engine::Tweens::Scale(object, 0.9f, 0.3f).SetEase(engine::Ease::OutBack).SetTarget(object);
        Show(objEffect, true);
    } else {
        object->transform().SetLocalScale({0.9f, 0.9f, 0.9f});
    }
}

// The listeners hold a handle instead of this, so a tap that arrives after the card is gone finds
// null and does nothing. Connect adds a listener on each call, so this should run once per card.
void MapNaviItemController::BindButtons() {
    engine::Handle<MapNaviItemController> self(this);
    auto bind = [self](const engine::Handle<engine::Button>& button, void (MapNaviItemController::*tap)()) {
        if (engine::Button* b = button.Get())
            b->onClick.Connect([self, tap] {
                if (MapNaviItemController* card = self.Get()) (card->*tap)();
            });
    };
    // These five buttons share one handler, which decides by the card's state and not by which
    // button was tapped.
    for (const auto* button : {&btnSelect, &btnPlay, &btnLock, &btnComingSoon, &btnLockPicture})
        bind(*button, &MapNaviItemController::OnClickBtnSelect);
    bind(btnDownload, &MapNaviItemController::OnClickDownload);
    bind(btnEndless, &MapNaviItemController::PlayEndLessLevel);
}

void MapNaviItemController::OnDestroy() {
    // The same seven buttons that BindButtons connects. Clear drops whatever else listens to them
    // too.
    for (const auto* button :
         {&btnSelect, &btnPlay, &btnLock, &btnComingSoon, &btnLockPicture, &btnDownload, &btnEndless})
        if (engine::Button* b = button->Get()) b->onClick.Clear();
}

void MapNaviItemController::OnClickBtnSelect() {
    ClickSound();
    // Both the row and state are tested, because hospitals 2 and 3 can be coming soon through
    // state alone.
    if (isUnlocked && data.ComingSoon == 0 && state != CardState::ComingSoon) {
        // The player is already in this hospital, so closing the picker is enough and no scene is
        // loaded.
        if (IsCurrentHospital()) {
            if (MapNavigationController* picker = MapNavigationController::Instance())
                picker->OnClickBtnClose();
        } else {
            PlayEndLessLevel();
        }
        return;
    }
    ShowLockBubble();
}

// The lock animation plays on each call, even when no bubble follows.
void MapNaviItemController::ShowLockBubble() {
    if (engine::ClipAnimation* clip = animLock.Get()) clip->Play(kLockClip);
    const std::string term =
        data.ComingSoon == 1 ? "MapNavigation/Comming_soon" : "MapNavigation/Tut_Decor_Unlock_hos2";
    // Set when the last bubble ended. The next tap just clears it, and the one after that can open
    // a bubble again.
    if (ishowBB) {
        ishowBB = false;
        return;
    }
    UIController* opener = UIController::Instance();
    // One bubble per card at a time: a tap while it shows asks for nothing more.
    if (!opener || bubbleShowing) return;
    // Set before the request, so that an end callback running during the call is not overwritten
    // afterwards. While it stays true, further taps open nothing.
    bubbleShowing = true;
    engine::Handle<MapNaviItemController> self(this);
    engine::GameObject* parent = root.Get() ? root.Get() : gameObject();
    // Stays at the parent's origin when the card has no objLock.
    engine::Vec3 at{0, 0, 0};
    if (engine::GameObject* lock = objLock.Get()) at = lock->transform().localPosition();
    opener->ShowBubbleReward(BR_DIRECTION_TYPE::BOTTOM, BR_CONTENT_TYPE::TEXT, parent, at, {0, 0}, {},
                             I18nExtension::GetTextI18n(term),
                             [self] {
                                 if (MapNaviItemController* card = self.Get()) {
                                     card->bubbleShowing = false;
                                     card->ishowBB = true;
                                 }
                             },
                             {650, 150});
}

// Enters the hospital for normal play as well as endless play; IsComplete decides which. The
// current hospital just closes the picker.
void MapNaviItemController::PlayEndLessLevel() {
    ClickSound();
    MapNavigationController* picker = MapNavigationController::Instance();
    if (IsCurrentHospital()) {
        if (picker) picker->OnClickBtnClose();
        return;
    }
    const std::string id = std::to_string(Id_itemHos);
    if (Id_itemHos > TableHospitals::kLastBuiltIn) {
        const std::string key = TableHospitals::kDownloadKey + id;
        // The stored flag must equal the row's flagDownload. A missing or outdated bundle ends the
        // tap here, before any GameSetting field has changed.
        if (!engine::Prefs::HasKey(key) || engine::Prefs::GetString(key) != data.flagDownload) return;
        // The previous hospital's bundle and data are let go before the new bundle is loaded, so
        // GameSetting does not hold both at once.
        GameSetting::assetBundleHos.reset();
        GameSetting::assetDataHos.reset();
        GameSetting::assetBundleHos = DownloadBundle::LoadBundle(DownloadBundle::kHospitalBundle + id);
    }
    // These fields describe the hospital being entered, so they are set before the loading scene
    // is asked for. For hospital 4 the scene name becomes "MapHos4".
    GameSetting::IsEndLess = IsComplete();
    GameSetting::INTEndLess = Id_itemHos;
    GameSetting::IDHospital(Id_itemHos);
    GameSetting::CurrentSceneMap = "MapHos" + id;
    if (TutorialManage* tutorial = TutorialManage::Instance()) tutorial->StopOnTutorials();
    if (UIController* opener = UIController::Instance())
        opener->CreatLoadingScene(GameSetting::CurrentSceneMap, [] {});
    if (picker) {
        // The chain that opened the picker must not go on in the scene being left.
        picker->DeleteNextStep();
        picker->OnClickBtnClose();
    }
}

// Without internet it only warns and leaves the card untouched. Otherwise the card switches to its
// progress look before the download starts, so an early failure can put the button back through
// DownloadError.
void MapNaviItemController::OnClickDownload() {
    ClickSound();
    UIController* opener = UIController::Instance();
    if (!GameUtils::CheckHasInternet()) {
        if (opener) opener->ShowWarning(WarningController::WARNING_TYPE::NO_INTERNET);
        return;
    }
    // The picker's objLock stays up for the download; ReloadUI and DownloadError take it down
    // again.
    if (MapNavigationController* picker = MapNavigationController::Instance()) Show(picker->objLock, true);
    Show(objProgress, true);
    if (engine::Image* fill = imgDownload.Get()) fill->SetFillAmount(0);
    if (engine::Text* percent = txtPercent.Get()) percent->SetText("0%");
    Show(txtEndless, false);
    Show(btnDownload, false);
    DownloadBundleHospital::OnClickDownload(data.ID);
}

// Hides the progress on each live card but rebuilds just the one with this id, so that it leaves
// NeedsDownload for its real state. With no picker open there is nothing to refresh, as a new
// picker builds its cards from the table.
void MapNaviItemController::ReloadUI(int id) {
    MapNavigationController* picker = MapNavigationController::Instance();
    if (!picker) return;
    Show(picker->objLock, false);
    for (const auto& handle : picker->lstHos) {
        MapNaviItemController* card = handle.Get();
        if (!card) continue;
        Show(card->objProgress, false);
        if (card->Id_itemHos == id) card->SetUI(card->data);
    }
}

// Undoes the progress look of OnClickDownload and offers the button again. The card is not
// rebuilt, so its state stays as it was.
void MapNaviItemController::DownloadError(int id) {
    MapNavigationController* picker = MapNavigationController::Instance();
    if (!picker) return;
    Show(picker->objLock, false);
    if (UIController* opener = UIController::Instance())
        opener->ShowWarning(WarningController::WARNING_TYPE::NO_INTERNET);
    for (const auto& handle : picker->lstHos) {
        MapNaviItemController* card = handle.Get();
        if (!card || card->Id_itemHos != id) continue;
        Show(card->objProgress, false);
        Show(card->btnDownload, true);
    }
}

namespace {
// Registering is a side effect of initialising this constant; the returned true merely gives it a
// value. The names tie widgets to their members, so renaming a member does not change its
// registered name. Values that SetUI works out, such as data and state, are not registered.
const bool kRegistered = [] {
    engine::TypeRegistry::Register<MapNaviItemController>("MapNaviItemController")
        .Field("root", &MapNaviItemController::root)
        .Field("imgHeader", &MapNaviItemController::imgHeader)
        .Field("imgHos", &MapNaviItemController::imgHos)
        .Field("imgBlur", &MapNaviItemController::imgBlur)
        .Field("imgFlag", &MapNaviItemController::imgFlag)
        .Field("imgLevel", &MapNaviItemController::imgLevel)
        .Field("imgDownload", &MapNaviItemController::imgDownload)
        .Field("imgDownloadBg", &MapNaviItemController::imgDownloadBg)
        .Field("imgPath", &MapNaviItemController::imgPath)
        .Field("txtName", &MapNaviItemController::txtName)
        .Field("txtPlayName", &MapNaviItemController::txtPlayName)
        .Field("txtPercent", &MapNaviItemController::txtPercent)
        .Field("txtLevel", &MapNaviItemController::txtLevel)
        .Field("txtEndless", &MapNaviItemController::txtEndless)
        .Field("txtCard", &MapNaviItemController::txtCard)
        .Field("objLock", &MapNaviItemController::objLock)
        .Field("objProgress", &MapNaviItemController::objProgress)
        .Field("objEffect", &MapNaviItemController::objEffect)
        .Field("btnSelect", &MapNaviItemController::btnSelect)
        .Field("btnDownload", &MapNaviItemController::btnDownload)
        .Field("btnLock", &MapNaviItemController::btnLock)
        .Field("btnEndless", &MapNaviItemController::btnEndless)
        .Field("btnPlay", &MapNaviItemController::btnPlay)
        .Field("btnComingSoon", &MapNaviItemController::btnComingSoon)
        .Field("btnLockPicture", &MapNaviItemController::btnLockPicture)
        .Field("animLock", &MapNaviItemController::animLock)
        .Field("animRoot", &MapNaviItemController::animRoot);
    return true;
}();
}  // namespace

}  // namespace game
