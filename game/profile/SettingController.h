#pragma once
// The map's settings popup: music and sound switches with their volume steps, the notification switch,
// the player's avatar, links to the profile, language, support, policy, information and the social
// sign-in or sign-out, and a mail tab listing the server mail. The mail list is shared by every
// instance and survives the popup, as the reply may land after it closed. Opened by the popup opener
// from its template; one instance at a time. No clock of its own.
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/io/Json.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/ProgressBar.h"
#include "engine/ui/Text.h"
#include "game/core/Delegate.h"
#include "game/core/SceneInstance.h"
#include "game/popups/PopWindowsBase.h"
#include "game/social/EmailData.h"

namespace game {

class SettingController final : public PopWindowsBase {
public:
    static constexpr const char* kOpenNotification = "Open_Notification";
    static constexpr float kMinimumVolumeOn = 0.1f;
    const char* TypeName() const override { return "SettingController"; }
    static SettingController* Instance() { return instance_.Get(); }

    engine::Handle<engine::Button> btnSound, btnSoundIncrease, btnSoundDecrease, btnMusic, btnMusicIncrease,
        btnMusicDecrease, btnFB, btnLogOutFB, btnContact, btnLanguage, btnPolicy, btnTermsOfUse,
        btnEditProfile, btnTabSetting, btnTabMail, btnInfor, btnNotification;
    engine::Handle<engine::Text> txtVersion, txtUserID, txtNotification;
    engine::Sprite sprMusicOn, sprMusicOff, sprSoundOn, sprSoundOff, sprTabOn, sprTabOff;
    engine::Handle<engine::ProgressBar> progressSound, progressMusic;
    engine::Handle<engine::GameObject> objMessage, objtabSetting, objtabMail, objTabNoEmail;
    engine::Handle<engine::Image> iconSound, iconMusic, iconTabSetting, iconTabNotice, imgAvatar, imgFrame,
        iconNoticeEmail;
    engine::Handle<engine::GameObject> ItemMail, _target;

    bool isMusicOn = true;
    bool isSoundOn = true;
    float changeAmount = 0.1f;
    bool isTabMail = false;
    bool isOpenSocial = false;
    static inline std::vector<EmailData> datas;

    // The notification switch, on while the key is absent.
    static int Open_Notification();
    static void Open_Notification(int value);

    static void GetData(const std::vector<EmailData>& list) { datas = list; }
    void UpdateDataMail(const std::vector<EmailData>& list) { GetData(list); }
    // The mail objects as the map keeps them.
    void UpdateDataMail(const std::vector<engine::Json>& list);
    void SetAvatar();

    void OnClickBtnMusic();
    void OnClickBtnSound();
    void OnClickBtnMusicIncrease() { ChangeMusicVolume(true); }
    void OnClickBtnMusicDecrease() { ChangeMusicVolume(false); }
    void OnClickBtnSoundIncrease() { ChangeSoundVolume(true); }
    void OnClickBtnSoundDecrease() { ChangeSoundVolume(false); }
    void ClickNotification();
    void OnclickProfile();
    void OnClickBtnLanguage();
    void OnClickBtnContact();
    void OnClickBtnPolicy();
    void OnClickBtnFB();
    void OnClickLogoutFB();
    void OnClickInforGame();
    void SetUITabSetting();
    void SetUITabMail();

    // The ids of the mail rows listed, in order, and the id of the selected one (0 when none).
    const std::vector<int>& ListedMails() const { return listed_; }
    int SelectedMail() const { return selected_; }
    int MailRebuilds() const { return rebuilds_; }

    // The privacy-policy page (a setting).
    static inline std::string PrivacyPolicyUrl = "https://corvenna.example/privacy";
    // Opens the policy page, or the no-internet warning; shared with the information popups.
    static void OpenPolicy();

    void OnShow() override;
    void UpdateUI() override;
    void InitButtonEvents() override;
    void RemoveButtonEvents() override;
    void OnHide(bool close) override;

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    void RequestMail();
    void ChangeMusicVolume(bool increase);
    void ChangeSoundVolume(bool increase);
    void RefreshData();
    void AddMailRow(const EmailData& mail, bool select);
    void SwapTabIcons(bool mail);
    void CheckMessage();
    Delegate<> onMessage_;
    std::vector<int> listed_;
    int selected_ = 0;
    int rebuilds_ = 0;
    static inline SceneInstance<SettingController> instance_;
};

}  // namespace game
