/*
 * Drives the settings popup, from opening to closing. Awake claims the single-instance slot and
 * requests the mail list, OnShow subscribes to support messages and fills the avatar and switches,
 * and OnHide undoes both the claim and the subscription. Button handlers write the volumes and the
 * notification flag to stored settings, and the audio ones then call UpdateUI, which reads the
 * volumes back, so the widgets follow the stored values. Mail goes through the static list datas,
 * which the server reply or UpdateDataMail fills and RefreshData turns into rows.
 */
#include "game/profile/SettingController.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/fields/TypeRegistry.h"
#include "engine/io/Device.h"
#include "engine/io/Prefs.h"
#include "game/audio/AudioConstant.h"
#include "game/audio/AudioManager.h"
#include "game/audio/Sound.h"
#include "game/core/EventDispatcher.h"
#include "game/core/EventManager.h"
#include "game/core/GameConfigManager.h"
#include "game/core/GameSetting.h"
#include "game/core/GameUtils.h"
#include "game/core/I18nExtension.h"
#include "game/core/ShowObject.h"
#include "game/data/DataManager.h"
#include "game/popups/LeastPopup.h"
#include "game/popups/UIController.h"
#include "game/services/AIHelpServiceManager.h"
#include "game/services/ByteBrewTracking.h"
#include "game/social/MailManage.h"
#include "game/social/MailReplies.h"
#include "game/startup/APIRequests.h"
#include "game/startup/APIServerManager.h"
#include "game/startup/DataLoginUtils.h"

namespace game {
namespace {

constexpr const char* kCategory = "Settings";

void SetText(const engine::Handle<engine::Text>& widget, const std::string& text) {
    if (engine::Text* t = widget.Get()) t->SetText(text);
}

// Takes on the sprite's own size, unlike the switch and tab icons, which change only their sprite
// and keep the size laid out for them.
void SetIcon(const engine::Handle<engine::Image>& image, const engine::Sprite& sprite) {
    if (engine::Image* i = image.Get()) {
        i->SetSprite(sprite);
        i->SetNativeSize();
    }
}

// A button absent from the template is skipped and its action dropped, so a layout may leave some
// out.
void Bind(const engine::Handle<engine::Button>& button, std::function<void()> action) {
    if (engine::Button* b = button.Get()) b->onClick.Connect(std::move(action));
}

float Step(float value, bool increase, float amount) {
    // Rounded to the step's tenths, so ten steps from 0 land on 1 exactly.
    const float next = std::clamp(value + (increase ? amount : -amount), 0.f, 1.f);
    return std::round(next * 100.f) / 100.f;
}

}  // namespace

// Stored as an int: 1 means on, and the readers here treat any other value as off.
int SettingController::Open_Notification() { return engine::Prefs::GetInt(kOpenNotification, 1); }

void SettingController::Open_Notification(int value) { engine::Prefs::SetInt(kOpenNotification, value); }

void SettingController::OpenPolicy() {
    // Tracked before the connection check, so a tap made offline is counted too.
    ByteBrewTracking::CustomEventTracking("Popup_Policy", {{"State", "ClickBtnPolicy"}});
    if (GameUtils::CheckHasInternet())
        GameSetting::OpenUrlWithIntent(PrivacyPolicyUrl);
    else if (UIController* ui = UIController::Instance())
        ui->ShowWarning(WarningController::WARNING_TYPE::NO_INTERNET);
}

// Converts the whole list before handing it over, so an exception on one item leaves the shared
// list as it was.
void SettingController::UpdateDataMail(const std::vector<engine::Json>& list) {
    std::vector<EmailData> mails;
    for (const engine::Json& item : list) {
        EmailData mail;
        // The mail conversion is given the ordered JSON type, a different type from the incoming
        // one, so each item goes through its text form.
        from_json(engine::OrderedJson::parse(item.dump()), mail);
        mails.push_back(std::move(mail));
    }
    GetData(mails);
}

// --- lifecycle ---

void SettingController::Awake() {
    PopWindowsBase::Awake();
    // A second instance stops here, before it could clear the shared mail list or send another
    // request.
    if (!instance_.ClaimOrDestroy(this)) return;
    // Built once and kept, because removing the handler later needs the same delegate that was
    // added.
    onMessage_ = Delegate<>(this, &SettingController::CheckMessage);
    RequestMail();
}

void SettingController::Start() {
    PopWindowsBase::Start();
    EventDispatcher::Instance().Dispatch(EventName::HideNavi, std::any{});
}

// Unsubscribes here as well as in OnHide, since the popup can be destroyed without being hidden
// first. The event is static and outlives the popup, and the delegate points at this object.
void SettingController::OnDestroy() {
    EventManager::onCheckNotiMessageAIHelp -= onMessage_;
    PopWindowsBase::OnDestroy();
}

void SettingController::RequestMail() {
    // Emptied before asking, so mail from an earlier request is not taken for the new answer. If
    // the request fails, the list stays empty.
    datas.clear();
    ByteBrewTracking* tracking = ByteBrewTracking::Instance();
    if (tracking) tracking->TrackConnectServer("APIGetListEmail", ConnectServerState::StartConnect);
    APIServerManager* server = APIServerManager::Instance();
    if (!server) return;
    server->SendPostAPI(
        APIBase::New<APIGetListEmail>(),
        [](APIResultBase& reply) {
            // The reply arrives as the base type. The cast gives null for any other result type,
            // and the list is then left alone.
            auto* list = dynamic_cast<APIGetListEmailResult*>(&reply);
            if (list && reply.IsSucessRequest()) {
                datas = list->datas;
                // The lambda captures no popup and looks up the current one, because the popup
                // that asked may be gone by now. The list is stored either way; only the notice
                // icon needs a live popup.
                if (SettingController* shown = Instance()) game::Show(shown->iconNoticeEmail, !datas.empty());
            }
            // Runs for unsuccessful replies too, so the loading screen does not stay up after a
            // refusal.
            UIController::DestroyLoading();
            if (ByteBrewTracking* t = ByteBrewTracking::Instance())
                t->TrackConnectServer("APIGetListEmail", ConnectServerState::Connected);
        },
        [](std::int64_t, const std::string&) {});
}

void SettingController::OnShow() {
    PopWindowsBase::OnShow();
    // OnHide releases the slot, so a popup shown again has to take it back; Awake does not run a
    // second time.
    instance_.Take(this);
    // Removing before adding keeps one subscription when the popup is shown twice without a hide
    // in between.
    EventManager::onCheckNotiMessageAIHelp -= onMessage_;
    EventManager::onCheckNotiMessageAIHelp += onMessage_;
    // The event reports changes only from now on, so a message that came in earlier has to be
    // picked up by hand.
    CheckMessage();
    SetAvatar();
    isTabMail = false;
    SetText(txtNotification,
            I18nExtension::GetTextI18n(Open_Notification() == 1 ? "Settings/Noti_On" : "Settings/Noti_Off"));
    // Login type 1 counts as signed in with the social account. One of the two buttons is shown
    // and the other hidden, so sign-in and sign-out do not appear together.
    const bool social = DataLoginUtils::SyncLoginType() == 1;
    game::Show(btnLogOutFB, social);
    game::Show(btnFB, !social);
}

void SettingController::CheckMessage() { game::Show(objMessage, AIHelpServiceManager::hasNewMessage); }

void SettingController::SetAvatar() {
    DataModel* model = DataManager::GetDataModel();
    // Avatar and frame 1 are the defaults, both when there is no player data and when the key has
    // not been saved yet.
    const int avatar = model ? model->common.GetInt("player_avatar_id", 1) : 1;
    const int frame = model ? model->common.GetInt("player_frame_id", 1) : 1;
    SetIcon(imgAvatar, GameUtils::GetAvatarIcon(avatar));
    SetIcon(imgFrame, GameUtils::GetFrameIcon(frame));
}

// Redraws from the stored volumes, not from the flags, so a handler must save its new volume
// before calling this. The on and off flags are derived here: any volume above 0 is on. It also
// returns the popup to the settings tab.
void SettingController::UpdateUI() {
    const float music = AudioConstant::GetMusicVolume();
    const float sound = AudioConstant::GetSoundVolume();
    isMusicOn = music > 0;
    isSoundOn = sound > 0;
    if (engine::Image* icon = iconMusic.Get()) icon->SetSprite(isMusicOn ? sprMusicOn : sprMusicOff);
    if (engine::Image* icon = iconSound.Get()) icon->SetSprite(isSoundOn ? sprSoundOn : sprSoundOff);
    if (engine::ProgressBar* bar = progressMusic.Get()) bar->SetValue(music);
    if (engine::ProgressBar* bar = progressSound.Get()) bar->SetValue(sound);
    SetUITabSetting();
    SetText(txtVersion, I18nExtension::GetTextI18n("Version", {{"0", engine::Device::AppVersion()}}));
    SetText(txtUserID, I18nExtension::GetTextI18n("Settings/YourID",
                                                  {{"0", std::to_string(DataLoginUtils::SyncUserId())}}));
}

// Each button bound here must also be listed in RemoveButtonEvents. Most actions capture this
// popup, so one left connected could run after the popup is gone.
void SettingController::InitButtonEvents() {
    PopWindowsBase::InitButtonEvents();
    Bind(btnMusic, [this] { OnClickBtnMusic(); });
    Bind(btnSound, [this] { OnClickBtnSound(); });
    Bind(btnFB, [this] { OnClickBtnFB(); });
    Bind(btnLogOutFB, [this] { OnClickLogoutFB(); });
    Bind(btnContact, [this] { OnClickBtnContact(); });
    Bind(btnLanguage, [this] { OnClickBtnLanguage(); });
    Bind(btnMusicIncrease, [this] { OnClickBtnMusicIncrease(); });
    Bind(btnMusicDecrease, [this] { OnClickBtnMusicDecrease(); });
    Bind(btnSoundIncrease, [this] { OnClickBtnSoundIncrease(); });
    Bind(btnSoundDecrease, [this] { OnClickBtnSoundDecrease(); });
    Bind(btnEditProfile, [this] { OnclickProfile(); });
    Bind(btnTabSetting, [this] { SetUITabSetting(); });
    // The tab's own list is a least form: mail is read and claimed in the mailbox popup.
    Bind(btnTabMail, [] {
        Sound(&AudioManager::PlaySoundClickBtn);
        MailManage::GetListMail();
    });
    Bind(btnInfor, [this] { OnClickInforGame(); });
    Bind(btnNotification, [this] { ClickNotification(); });
    Bind(btnPolicy, [this] { OnClickBtnPolicy(); });
}

void SettingController::RemoveButtonEvents() {
    PopWindowsBase::RemoveButtonEvents();
    // The same sixteen buttons as in InitButtonEvents. Handles are resolved on the spot and
    // missing buttons come out null, hence the check in the loop.
    for (auto* b : {btnMusic.Get(), btnSound.Get(), btnFB.Get(), btnLogOutFB.Get(), btnContact.Get(),
                    btnLanguage.Get(), btnMusicIncrease.Get(), btnMusicDecrease.Get(), btnSoundIncrease.Get(),
                    btnSoundDecrease.Get(), btnEditProfile.Get(), btnTabSetting.Get(), btnTabMail.Get(),
                    btnInfor.Get(), btnNotification.Get(), btnPolicy.Get()})
        if (b) b->onClick.Clear();
}

void SettingController::OnHide(bool close) {
    EventManager::onCheckNotiMessageAIHelp -= onMessage_;
    // Copied and reset first, so the code after the base call reads no member of a popup that may
    // already be closing. The reset also keeps the next hide from opening the social popup again.
    const bool social = isOpenSocial;
    isOpenSocial = false;
    // Released before the social popup opens, so Instance no longer returns this popup by then.
    instance_.Release(this);
    PopWindowsBase::OnHide(close);
    if (social)
        if (UIController* ui = UIController::Instance()) ui->InitSocial();
}

// --- audio ---

void SettingController::OnClickBtnMusic() {
    isMusicOn = !isMusicOn;
    float volume = 0;
    if (isMusicOn) {
        volume = AudioConstant::GetMusicVolumeFix();
        if (volume <= 0) volume = kMinimumVolumeOn;
    }
    AudioConstant::SetMusicVolume(volume);
    UpdateUI();
    Sound(&AudioManager::PlayMusicRealtime, volume);
    Sound(&AudioManager::PlaySoundClickBtn);
}

// Same rule as the music switch, with its own remembered volume; no playing track has to be
// adjusted.
void SettingController::OnClickBtnSound() {
    isSoundOn = !isSoundOn;
    float volume = 0;
    if (isSoundOn) {
        volume = AudioConstant::GetSoundVolumeFix();
        if (volume <= 0) volume = kMinimumVolumeOn;
    }
    AudioConstant::SetSoundVolume(volume);
    UpdateUI();
    Sound(&AudioManager::PlaySoundClickBtn);
}

void SettingController::ChangeMusicVolume(bool increase) {
    Sound(&AudioManager::PlaySoundClickBtn);
    const engine::ProgressBar* bar = progressMusic.Get();
    // Steps from what the bar shows, which UpdateUI keeps equal to the stored volume. Without a
    // bar the stored volume is used.
    const float volume = Step(bar ? bar->value() : AudioConstant::GetMusicVolume(), increase, changeAmount);
    AudioConstant::SetMusicVolume(volume);
    // Remembered as well, so switching music off and on again returns to this step.
    AudioConstant::SetMusicVolumeFix(volume);
    // Passes the new volume to the music at once, so the player hears the step while adjusting.
    Sound(&AudioManager::PlayMusicRealtime, volume);
    UpdateUI();
}

void SettingController::ChangeSoundVolume(bool increase) {
    Sound(&AudioManager::PlaySoundClickBtn);
    const engine::ProgressBar* bar = progressSound.Get();
    const float volume = Step(bar ? bar->value() : AudioConstant::GetSoundVolume(), increase, changeAmount);
    AudioConstant::SetSoundVolume(volume);
    // The remembered value is what the sound switch restores.
    AudioConstant::SetSoundVolumeFix(volume);
    UpdateUI();
}

void SettingController::ClickNotification() {
    Sound(&AudioManager::PlaySoundClickBtn);
    const int open = Open_Notification();
    // The label shows the state about to be stored, the opposite of the one just read. With 1
    // stored, it shows off and 0 is saved; anything else becomes 1.
    SetText(txtNotification,
            I18nExtension::GetTextI18n(open == 1 ? "Settings/Noti_Off" : "Settings/Noti_On"));
    Open_Notification(open == 1 ? 0 : 1);
}

// --- links ---

void SettingController::OnclickProfile() {
    Sound(&AudioManager::PlaySoundClickBtn);
    if (UIController* ui = UIController::Instance()) ui->InitUIEditProfile();
}

void SettingController::OnClickBtnLanguage() {
    Sound(&AudioManager::PlaySoundClickBtn);
    if (UIController* ui = UIController::Instance())
        ui->InitUILanguage(nullptr, {}, nullptr, [] {
            // The callback looks up the controller afresh and captures nothing of this popup,
            // which is hidden right below. It brings the settings back.
            if (UIController* opener = UIController::Instance()) opener->InitUISetting();
        });
    OnHide(false);
}

void SettingController::OnClickInforGame() {
    Sound(&AudioManager::PlaySoundClickBtn);
    UIController* ui = UIController::Instance();
    const GameConfigManager* config = GameConfigManager::Instance();
    // With this setting at 1 the user information popup opens on top and the settings stay open.
    // Otherwise, or with no configuration loaded, the game information popup replaces them and
    // reopens them through its callback.
    if (config && config->tableGameConfig.ControlDeleteUser == 1) {
        if (ui) ui->InitUIInfoUser();
        return;
    }
    if (ui)
        ui->InitUIInfoGame(nullptr, {}, nullptr, [] {
            if (UIController* opener = UIController::Instance()) opener->InitUISetting();
        });
    OnHide(false);
}

void SettingController::OnClickBtnContact() {
    Sound(&AudioManager::PlaySoundClickBtn);
    // Support needs a connection, so the offline case ends here and the new-message state is left
    // untouched.
    if (!GameUtils::CheckHasInternet()) {
        if (UIController* ui = UIController::Instance())
            ui->ShowWarning(WarningController::WARNING_TYPE::NO_INTERNET);
        return;
    }
    // With no message waiting the player gets the FAQ; with one, the waiting message opens first
    // and the support state is reset after it.
    if (!AIHelpServiceManager::hasNewMessage) {
        AIHelpServiceManager::ShowFAQsWithConfig();
    } else {
        AIHelpServiceManager::ShowMissKeyMessage();
        AIHelpServiceManager::Reset();
    }
}

void SettingController::OnClickBtnPolicy() { OpenPolicy(); }

void SettingController::OnClickBtnFB() {
    Sound(&AudioManager::PlaySoundClickBtn);
    if (UIController* ui = UIController::Instance()) ui->InitUILoginFB();
    OnHide(false);
}

// Leaves the settings open beneath the warning, whereas signing in hides them.
void SettingController::OnClickLogoutFB() {
    Sound(&AudioManager::PlaySoundClickBtn);
    if (UIController* ui = UIController::Instance()) ui->InitUIWarningFB();
}

// --- tabs and mail ---

// The tab buttons keep their layout's size: their art is a stretchable slot.
void SettingController::SwapTabIcons(bool mail) {
    if (engine::Image* tab = iconTabSetting.Get()) tab->SetSprite(mail ? sprTabOff : sprTabOn);
    if (engine::Image* tab = iconTabNotice.Get()) tab->SetSprite(mail ? sprTabOn : sprTabOff);
}

void SettingController::SetUITabSetting() {
    // Cleared so that the next SetUITabMail call is not turned away by its own early return.
    isTabMail = false;
    Sound(&AudioManager::PlaySoundClickBtn);
    game::Show(objtabSetting, true);
    game::Show(objtabMail, false);
    game::Show(objTabNoEmail, false);
    SwapTabIcons(false);
}

void SettingController::SetUITabMail() {
    // A repeated call on the open mail tab would destroy and rebuild all the rows for nothing.
    if (isTabMail) return;
    isTabMail = true;
    Sound(&AudioManager::PlaySoundClickBtn);
    game::Show(objtabSetting, false);
    if (!datas.empty()) {
        game::Show(objtabMail, true);
        game::Show(objTabNoEmail, false);
        // Rows are built only when there is mail; an empty list shows the no-mail object instead.
        RefreshData();
    } else {
        game::Show(objtabMail, false);
        game::Show(objTabNoEmail, true);
    }
    SwapTabIcons(true);
}

// Rebuilds the rows from datas. The listed ids and the selection are reset first, so they describe
// this build alone.
void SettingController::RefreshData() {
    engine::Log::Info(kCategory, "datas.count " + std::to_string(datas.size()));
    ++rebuilds_;
    listed_.clear();
    selected_ = 0;
    // Walks backwards, so removing a row cannot shift the ones still to be visited. The template
    // may sit under the same parent and must survive, as later rows are copied from it.
    if (engine::GameObject* parent = _target.Get())
        for (int i = parent->childCount() - 1; i >= 0; --i)
            if (engine::GameObject* row = parent->GetChild(i); row != ItemMail.Get()) engine::Destroy(row);
    for (std::size_t i = 0; i < datas.size(); ++i) {
        const EmailData& mail = datas[i];
        const int type = mail.email_type;
        // Types 0 to 3 are listed. Type 1 has a further condition: it must come from Social or
        // carry a gift, so a type 1 mail from another sender with no gift is left out, while types
        // 0, 2 and 3 need neither.
        if (type < 0 || type > 3) continue;
        const bool social = mail.sent_by == "Social";
        if (type == 1 && !(social || !mail.gift.empty())) continue;
        AddMailRow(mail, i == 0);
    }
}

void SettingController::AddMailRow(const EmailData& mail, bool select) {
    // Recorded before the template check, so ListedMails and SelectedMail are right even where no
    // row can be drawn.
    listed_.push_back(mail.id);
    if (select) selected_ = mail.id;
    engine::GameObject* original = ItemMail.Get();
    if (!original) return;
    engine::GameObject* row = engine::Instantiate(original, _target.Get());
    // A copy takes over the template's active state, so it is switched on in case the template is
    // kept hidden.
    row->SetActive(true);
    // Children are found by name, and one that is missing or has no text component is passed over,
    // so a row layout may omit a field.
    const auto text = [row](const char* name, const std::string& content) {
        if (engine::GameObject* child = row->Find(name))
            if (auto* t = child->GetComponent<engine::Text>()) t->SetText(content);
    };
    text("txtSender", mail.sent_by);
    text("txtTime", mail.time_send);
    text("txtTitle", mail.title);
    if (engine::GameObject* mark = row->Find("objSelect")) mark->SetActive(select);
}

namespace {
// Runs during static initialisation, before main code asks for the type. The constant exists only
// to trigger the registration.
const bool kRegistered = [] {
    // Called explicitly because C++ does not fix the order of static initialisation between source
    // files, so the popup types might otherwise not be registered yet.
    RegisterPopupTypes();
    using S = SettingController;
    // The names are plain strings the compiler cannot check against the members, so renaming a
    // member or adding a widget means updating this list by hand.
    engine::TypeRegistry::Register<S>("SettingController")
        .Base<PopWindowsBase>()
        .Field("btnSound", &S::btnSound)
        .Field("btnSoundIncrease", &S::btnSoundIncrease)
        .Field("btnSoundDecrease", &S::btnSoundDecrease)
        .Field("btnMusic", &S::btnMusic)
        .Field("btnMusicIncrease", &S::btnMusicIncrease)
        .Field("btnMusicDecrease", &S::btnMusicDecrease)
        .Field("btnFB", &S::btnFB)
        .Field("btnLogOutFB", &S::btnLogOutFB)
        .Field("btnContact", &S::btnContact)
        .Field("btnLanguage", &S::btnLanguage)
        .Field("btnPolicy", &S::btnPolicy)
        .Field("btnTermsOfUse", &S::btnTermsOfUse)
        .Field("btnEditProfile", &S::btnEditProfile)
        .Field("btnTabSetting", &S::btnTabSetting)
        .Field("btnTabMail", &S::btnTabMail)
        .Field("btnInfor", &S::btnInfor)
        .Field("btnNotification", &S::btnNotification)
        .Field("txtVersion", &S::txtVersion)
        .Field("txtUserID", &S::txtUserID)
        .Field("txtNotification", &S::txtNotification)
        .Field("sprMusicOn", &S::sprMusicOn)
        .Field("sprMusicOff", &S::sprMusicOff)
        .Field("sprSoundOn", &S::sprSoundOn)
        .Field("sprSoundOff", &S::sprSoundOff)
        .Field("sprTabOn", &S::sprTabOn)
        .Field("sprTabOff", &S::sprTabOff)
        .Field("progressSound", &S::progressSound)
        .Field("progressMusic", &S::progressMusic)
        .Field("objMessage", &S::objMessage)
        .Field("objtabSetting", &S::objtabSetting)
        .Field("objtabMail", &S::objtabMail)
        .Field("objTabNoEmail", &S::objTabNoEmail)
        .Field("iconSound", &S::iconSound)
        .Field("iconMusic", &S::iconMusic)
        .Field("iconTabSetting", &S::iconTabSetting)
        .Field("iconTabNotice", &S::iconTabNotice)
        .Field("imgAvatar", &S::imgAvatar)
        .Field("imgFrame", &S::imgFrame)
        .Field("iconNoticeEmail", &S::iconNoticeEmail)
        .Field("ItemMail", &S::ItemMail)
        .Field("_target", &S::_target);
    return true;
}();
}  // namespace

}  // namespace game
