// The settings popup opened as the map's settings button opens it: volumes and their switches kept in
// the save and applied to the playing music, the notification switch, the information button and the
// mail tab's list.
#include <gtest/gtest.h>

#include "engine/audio/AudioSource.h"
#include "engine/io/Prefs.h"
#include "game/audio/AudioConstant.h"
#include "game/audio/AudioType.h"
#include "game/core/I18nExtension.h"
#include "game/profile/AboutUser.h"
#include "game/profile/SettingController.h"
#include "tests/game/popups/PopupTestKit.h"

namespace game {
namespace {

// Opens the settings popup through the map's opener, calls its button handlers directly and
// compares what the widgets show with what AudioConstant and the preference store hold. Open and
// Close run frames around each visit, so a test can go through several visits in one body. Restart
// replaces the data manager to show which values really reached the store.
class Settings : public popuptest::PopupTest {
protected:
    // Gives the popup 0.6 s to come up and returns its instance, which callers check for null
    // before they use it.
    SettingController* Open() {
        opener().InitUISetting();
        Wait(0.6f);
        return SettingController::Instance();
    }
    // The wait lets the popup finish closing, so the next case opens a new one from the values it
    // has just set.
    void Close(SettingController* settings) {
        settings->OnClickBtnClose();
        Wait(0.6f);
    }
    // The save as a restart finds it: the data manager reads it back from the preference store.
    void Restart() {
        // The store is written before the old manager goes, and a frame runs between destroying it
        // and creating the new one, so the two do not meet in the same frame.
        engine::Prefs::Save();
        if (DataManager* data = DataManager::Instance()) engine::Destroy(data->gameObject());
        Frame();
        engine::GameObject::Create("DataManager")->AddComponent<DataManager>();
        Frame();
    }
    // Returns -1 when the manager or the music channel is missing. No case expects a negative
    // volume, so a missing channel fails even where silence (0) is expected.
    static float MusicHeard() {
        AudioManager* audio = AudioManager::Instance();
        engine::AudioSource* channel = audio ? audio->GetChannel(AudioName(AudioType::Music_map)) : nullptr;
        return channel ? channel->volume() : -1.f;
    }
    // An empty handle gives a marker instead of being dereferenced, so a missing label shows up as
    // a readable mismatch.
    static std::string Text(const engine::Handle<engine::Text>& text) {
        return text ? text->text() : "<none>";
    }
};

TEST_F(Settings, VolumeChangesAreKeptAndHeard) {
    // volume and fix are the stored pair before the press, expected and expectedFix the pair after
    // it. The fix value is what the switch returns to: switching off at 0.7 stores volume 0 and
    // keeps fix 0.7, and switching on with fix 0.6 brings 0.6 back. With fix 0 the switch falls
    // back to 0.1 and leaves the fix at 0.
    struct Case {
        const char* name;
        bool music;
        float volume, fix;
        std::function<void(SettingController&)> press;
        float expected, expectedFix;
        bool on;
    };
    // The increase and decrease buttons move by 0.1 within 0 to 1 and write the result to both
    // values: 0.95 goes to 1 rather than 1.05, 0.05 goes to 0, and the old fix of 0.5 is replaced
    // each time. Reaching 0 by a decrease also turns the switch off.
    const Case cases[] = {
        {"music back on with fix 0", true, 0.f, 0.f, [](SettingController& s) { s.OnClickBtnMusic(); }, 0.1f,
         0.f, true},
        {"music back on with fix 0.6", true, 0.f, 0.6f, [](SettingController& s) { s.OnClickBtnMusic(); },
         0.6f, 0.6f, true},
        {"music off", true, 0.7f, 0.7f, [](SettingController& s) { s.OnClickBtnMusic(); }, 0.f, 0.7f, false},
        {"music up from 0.95", true, 0.95f, 0.5f, [](SettingController& s) { s.OnClickBtnMusicIncrease(); },
         1.f, 1.f, true},
        {"music down from 0.05", true, 0.05f, 0.5f, [](SettingController& s) { s.OnClickBtnMusicDecrease(); },
         0.f, 0.f, false},
        {"sound down from 0.05", false, 0.05f, 0.5f,
         [](SettingController& s) { s.OnClickBtnSoundDecrease(); }, 0.f, 0.f, false},
        {"sound back on with fix 0", false, 0.f, 0.f, [](SettingController& s) { s.OnClickBtnSound(); }, 0.1f,
         0.f, true},
        {"sound up from 0.3", false, 0.3f, 0.3f, [](SettingController& s) { s.OnClickBtnSoundIncrease(); },
         0.4f, 0.4f, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The stored pair is set before the popup opens, so its icons and bars start from the
        // case's values.
        if (c.music) {
            AudioConstant::SetMusicVolume(c.volume);
            AudioConstant::SetMusicVolumeFix(c.fix);
        } else {
            AudioConstant::SetSoundVolume(c.volume);
            AudioConstant::SetSoundVolumeFix(c.fix);
        }
        SettingController* settings = Open();
        ASSERT_NE(settings, nullptr);
        c.press(*settings);
        Frame();
        const float volume = c.music ? AudioConstant::GetMusicVolume() : AudioConstant::GetSoundVolume();
        const float fix = c.music ? AudioConstant::GetMusicVolumeFix() : AudioConstant::GetSoundVolumeFix();
        // Steps of 0.1 are not exact in float, hence the small tolerance in place of equality.
        EXPECT_NEAR(volume, c.expected, 1e-5f);
        EXPECT_NEAR(fix, c.expectedFix, 1e-5f);
        EXPECT_EQ(c.music ? settings->isMusicOn : settings->isSoundOn, c.on);
        const engine::Image* icon = (c.music ? settings->iconMusic : settings->iconSound).Get();
        ASSERT_NE(icon, nullptr);
        // The icon must agree with the switch and not just with the number, so the sprite is
        // picked by the expected state and compared by name.
        const engine::Sprite& shown = c.on ? (c.music ? settings->sprMusicOn : settings->sprSoundOn)
                                           : (c.music ? settings->sprMusicOff : settings->sprSoundOff);
        EXPECT_EQ(icon->sprite().name, shown.name);
        const engine::ProgressBar* bar = (c.music ? settings->progressMusic : settings->progressSound).Get();
        ASSERT_NE(bar, nullptr);
        EXPECT_NEAR(bar->value(), c.expected, 1e-5f);
        // Only music has a channel playing while the popup is open; the sound volume is checked on
        // the click's channel in the next test.
        if (c.music) {
            EXPECT_NEAR(MusicHeard(), c.expected, 1e-5f);
        }
        Close(settings);
        // Reading the volume again after the restart shows that the popup saved it, and did not
        // only change the running manager.
        Restart();
        EXPECT_NEAR(c.music ? AudioConstant::GetMusicVolume() : AudioConstant::GetSoundVolume(), c.expected,
                    1e-5f);
    }
}

TEST_F(Settings, TheClickAfterASoundSwitchPlaysAtTheNewVolume) {
    AudioConstant::SetSoundVolume(0.f);
    AudioConstant::SetSoundVolumeFix(0.6f);
    SettingController* settings = Open();
    ASSERT_NE(settings, nullptr);
    // The press restores the volume from 0 to the fix of 0.6 and also plays a click. The click has
    // to start after the change, or its channel would still be at 0.
    settings->OnClickBtnSound();
    Frame();
    AudioManager* audio = AudioManager::Instance();
    engine::AudioSource* click = audio->GetChannel(AudioName(AudioType::Sound_click_close));
    ASSERT_NE(click, nullptr);
    EXPECT_NEAR(click->volume(), 0.6f, 1e-5f);
}

TEST_F(Settings, NotificationTextOnAFreshInstallThenItsFlip) {
    // The key must be absent here, because the first text checked is the default and not a stored
    // choice.
    ASSERT_FALSE(engine::Prefs::HasKey(SettingController::kOpenNotification));
    SettingController* settings = Open();
    ASSERT_NE(settings, nullptr);
    EXPECT_EQ(Text(settings->txtNotification), I18nExtension::GetTextI18n("Settings/Noti_On"));
    settings->ClickNotification();
    EXPECT_EQ(Text(settings->txtNotification), I18nExtension::GetTextI18n("Settings/Noti_Off"));
    // The fallback of -1 tells a missing key from a stored 0, so this passes only if the click
    // wrote the value.
    EXPECT_EQ(engine::Prefs::GetInt(SettingController::kOpenNotification, -1), 0);
    settings->ClickNotification();
    EXPECT_EQ(engine::Prefs::GetInt(SettingController::kOpenNotification, -1), 1);
    EXPECT_EQ(Text(settings->txtNotification), I18nExtension::GetTextI18n("Settings/Noti_On"));
}

TEST_F(Settings, InformationWithDeleteControlKeepsTheSettingsOpen) {
    SettingController* settings = Open();
    ASSERT_NE(settings, nullptr);
    // ControlDeleteUser keeps the value the fixture gives it. The information view then opens over
    // the settings, which stay alive and active below it.
    settings->OnClickInforGame();
    Wait(0.6f);
    EXPECT_NE(AboutUser::Instance(), nullptr);
    EXPECT_NE(SettingController::Instance(), nullptr);
    EXPECT_TRUE(settings->gameObject()->activeInHierarchy());
}

TEST_F(Settings, InformationWithoutDeleteControlHandsOverAndComesBack) {
    // Set before the popup opens. With 0 the information button closes the settings and shows
    // InfoGame in their place.
    GameConfigManager::Instance()->tableGameConfig.ControlDeleteUser = 0;
    SettingController* settings = Open();
    ASSERT_NE(settings, nullptr);
    settings->OnClickInforGame();
    Wait(0.6f);
    EXPECT_EQ(SettingController::Instance(), nullptr);
    ASSERT_NE(dynamic_cast<InfoGame*>(Top()), nullptr);
    // Closing InfoGame is what brings the settings back: the instance was null just before and
    // must exist again afterwards.
    Top()->OnClickBtnClose();
    Wait(0.6f);
    EXPECT_NE(SettingController::Instance(), nullptr);
}

// Builds a mail with only the fields the list's rules look at. The defaults, sender Admin and no
// gift, are the combination that hides a mail of type 1.
EmailData Mail(int id, int type, std::string sender = "Admin", std::string gift = "") {
    EmailData mail;
    mail.id = id;
    mail.email_type = type;
    mail.sent_by = std::move(sender);
    mail.gift = std::move(gift);
    mail.title = "Mail " + std::to_string(id);
    return mail;
}

TEST_F(Settings, MailTabListsOnlyTheMailItShows) {
    // listed holds the ids expected in order. In these cases selected is 1 when the first mail
    // given is listed and 0 when that first mail is left out.
    struct Case {
        const char* name;
        std::vector<EmailData> mails;
        std::vector<int> listed;
        int selected;
    };
    // Types 0, 2 and 3 are listed, while -1 and 4 are dropped. Type 1 is listed only if it carries
    // a gift or comes from Social, so the same empty gift is dropped from Admin and kept from
    // Social.
    const Case cases[] = {
        {"types -1 to 4", {Mail(1, -1), Mail(2, 0), Mail(3, 2), Mail(4, 3), Mail(5, 4)}, {2, 3, 4}, 0},
        {"plain first", {Mail(1, 0), Mail(2, 2)}, {1, 2}, 1},
        {"gift with a gift", {Mail(1, 1, "Admin", "{\"1\":5}")}, {1}, 1},
        {"gift without a gift from another sender, first", {Mail(1, 1), Mail(2, 0)}, {2}, 0},
        {"gift from Social without a gift", {Mail(1, 1, "Social")}, {1}, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SettingController* settings = Open();
        ASSERT_NE(settings, nullptr);
        // The mails are handed over before the tab is chosen, because choosing it builds the rows
        // from them.
        settings->UpdateDataMail(c.mails);
        settings->SetUITabMail();
        Frame();
        EXPECT_EQ(settings->ListedMails(), c.listed);
        EXPECT_EQ(settings->SelectedMail(), c.selected);
        EXPECT_TRUE(settings->objtabMail->activeSelf());
        EXPECT_FALSE(settings->objtabSetting->activeSelf());
        // Rows on screen: the template stays hidden, one row a listed mail.
        int rows = 0;
        for (int i = 0; i < settings->_target->childCount(); ++i)
            if (settings->_target->GetChild(i)->activeSelf()) ++rows;
        EXPECT_EQ(rows, static_cast<int>(c.listed.size()));
        Close(settings);
    }
}

TEST_F(Settings, MailTabPressedTwiceRebuildsOnce) {
    SettingController* settings = Open();
    ASSERT_NE(settings, nullptr);
    settings->UpdateDataMail(std::vector<EmailData>{Mail(1, 0), Mail(2, 0)});
    settings->SetUITabMail();
    settings->SetUITabMail();
    // The second press finds the tab already showing and builds nothing. Leaving for the settings
    // tab and coming back does build again, so the count goes from 1 to 2.
    EXPECT_EQ(settings->MailRebuilds(), 1);
    settings->SetUITabSetting();
    settings->SetUITabMail();
    EXPECT_EQ(settings->MailRebuilds(), 2);
}

TEST_F(Settings, NoMailShowsTheEmptyView) {
    SettingController* settings = Open();
    ASSERT_NE(settings, nullptr);
    settings->UpdateDataMail(std::vector<EmailData>{});
    settings->SetUITabMail();
    // An empty list has a view of its own; the mail tab must stay hidden, or both would show at
    // once.
    EXPECT_TRUE(settings->objTabNoEmail->activeSelf());
    EXPECT_FALSE(settings->objtabMail->activeSelf());
}

}  // namespace
}  // namespace game
