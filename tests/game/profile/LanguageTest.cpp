// The language picker as the settings open it: the offered rows of the shipped table, the tick on the
// current language, OK with and without a press, a second showing, and the choice kept on the device.
#include <gtest/gtest.h>

#include "engine/i18n/LocalizationManager.h"
#include "engine/io/Prefs.h"
#include "game/profile/LanguageController.h"
#include "game/profile/SettingController.h"
#include "tests/game/popups/PopupTestKit.h"

namespace game {
namespace {

// Walks the language picker from the settings screen and back, checking what it lists, what it
// ticks and what OK changes. The fixture listens for the ChangeLanguage event and counts it, so a
// test can tell how often a choice was announced as well as which language resulted. Row contents
// are read from the picker's cells, and the language itself from the static localisation service,
// which outlives a test and is therefore set back to English at the end.
class Language : public popuptest::PopupTest {
protected:
    void SetUp() override {
        PopupTest::SetUp();
        EventDispatcher::Instance().AddListener(EventName::ChangeLanguage,
                                                EventDispatcher::Handler(this, &Language::OnChange), 0);
    }
    // The dispatcher is a shared instance and its handler points at this fixture, so the listener
    // has to go before the fixture does. Removal passes a handler built from the same object and
    // method as the one added.
    void TearDown() override {
        EventDispatcher::Instance().RemoveListener(EventName::ChangeLanguage,
                                                   EventDispatcher::Handler(this, &Language::OnChange));
        engine::LocalizationManager::SetCurrentLanguage("English");
        PopupTest::TearDown();
    }
    // The road a player takes: the settings, then their language button.
    LanguageController* Open() {
        opener().InitUISetting();
        Wait(0.6f);
        SettingController* settings = SettingController::Instance();
        // A null result means the settings never opened; the tests assert on it before they touch
        // the picker.
        if (!settings) return nullptr;
        settings->OnClickBtnLanguage();
        Wait(0.6f);
        return LanguageController::Instance();
    }
    static std::vector<std::string> Names(const LanguageController& picker) {
        std::vector<std::string> names;
        for (const auto& cell : picker.languageItemControllers)
            if (cell) names.push_back(cell->data.Name);
        return names;
    }
    // Returns a list and not a single name, so two ticks at once, or none, fail the comparison.
    static std::vector<std::string> Ticked(const LanguageController& picker) {
        std::vector<std::string> names;
        for (const auto& cell : picker.languageItemControllers)
            if (cell && cell->objTick->activeSelf()) names.push_back(cell->data.Name);
        return names;
    }
    int changes = 0;

private:
    void OnChange(EventName, std::any) { ++changes; }
};

TEST_F(Language, OffersTheTurnedOnRowsWithTheCurrentTicked) {
    LanguageController* picker = Open();
    ASSERT_NE(picker, nullptr);
    EXPECT_EQ(Names(*picker), (std::vector<std::string>{"English", "French"}));  // Spanish is turned off
    EXPECT_EQ(Ticked(*picker), (std::vector<std::string>{"English"}));
    // Rows keep the order of the names above, so index 1 is French here and in the test that
    // presses it.
    const auto& french = picker->languageItemControllers[1];
    EXPECT_EQ(french->txtLanguage->text(),
              engine::LocalizationManager::GetTranslation("Settings/Languages_French"));
    // The check before this one ties the label to the table; this one pins the wording, so both
    // sides being wrong in the same way would still fail.
    EXPECT_EQ(french->txtLanguage->text(), "Français");
}

TEST_F(Language, OkWithoutAPressKeepsTheLanguageAndReopensTheSettings) {
    LanguageController* picker = Open();
    ASSERT_NE(picker, nullptr);
    EXPECT_EQ(SettingController::Instance(), nullptr);
    picker->OnClickBtnOK();
    Wait(0.6f);
    EXPECT_EQ(engine::LocalizationManager::CurrentLanguage(), "English");
    // OK announces the language once even when it has not changed.
    EXPECT_EQ(changes, 1);
    EXPECT_NE(SettingController::Instance(), nullptr);
    // Accepting the current language without a press is not stored as a choice, so no key is
    // written.
    EXPECT_FALSE(engine::Prefs::HasKey(engine::LocalizationManager::kChosenLanguageKey));
}

TEST_F(Language, PressAndOkSwitchesTheGameAndIsKeptForTheNextStart) {
    LanguageController* picker = Open();
    ASSERT_NE(picker, nullptr);
    picker->languageItemControllers[1]->OnClickBtnSelect();
    // The press moves the tick at once: English loses it in the same step, before OK.
    EXPECT_EQ(Ticked(*picker), (std::vector<std::string>{"French"}));
    picker->OnClickBtnOK();
    Wait(0.6f);
    EXPECT_EQ(engine::LocalizationManager::CurrentLanguage(), "French");
    EXPECT_EQ(changes, 1);
    // The reopened settings read in French.
    SettingController* settings = SettingController::Instance();
    ASSERT_NE(settings, nullptr);
    EXPECT_EQ(settings->txtNotification->text(), "Notifications : oui");

    // A new start: the localisation service starts over from the saved preferences.
    engine::Prefs::Save();
    engine::LocalizationManager::Reset();
    EXPECT_EQ(engine::LocalizationManager::CurrentLanguage(), "French");
}

TEST_F(Language, ASecondShowingListsEachLanguageOnce) {
    LanguageController* picker = Open();
    ASSERT_NE(picker, nullptr);
    picker->OnClickBtnClose();
    Wait(0.6f);
    picker = Open();
    ASSERT_NE(picker, nullptr);
    EXPECT_EQ(Names(*picker), (std::vector<std::string>{"English", "French"}));
    // Names() reads the picker's own list, while this loop counts the visible rows under the
    // parent. A row left over from the first showing could be gone from the list and still be on
    // screen. Inactive children are not counted.
    int rows = 0;
    for (int i = 0; i < picker->languageParent->childCount(); ++i)
        if (picker->languageParent->GetChild(i)->activeSelf()) ++rows;
    EXPECT_EQ(rows, 2);
}

}  // namespace
}  // namespace game
