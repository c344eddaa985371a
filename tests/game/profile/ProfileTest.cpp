// The profile popup opened as the settings' profile button opens it: its grids by the unlock rule, OK
// only with both choices unlocked, the name popup's rules, storing on OK only, the starter-pack step on
// closing and the new-avatar announcement of the arrival queue.
#include <gtest/gtest.h>

#include "game/core/GameSetting.h"
#include "game/core/GameUtils.h"
#include "game/data/DataManager.h"
#include "game/map/AutoPopupSteps.h"
#include "game/offers/StarterPackManager.h"
#include "game/popups/UIConstants.h"
#include "game/popups/WarningController.h"
#include "game/profile/EditNameController.h"
#include "game/profile/EditProfileController.h"
#include "game/profile/NewAvatarController.h"
#include "game/profile/SettingController.h"
#include "game/startup/DataLoginUtils.h"
#include "game/upgrade/GameData.h"
#include "tests/game/popups/PopupTestKit.h"

namespace game {
namespace {

// Opens the profile popup through the settings popup, calls the handlers of its cells and buttons
// directly, and compares the screen state with the save. Level, table rows and stored values are
// mostly set before opening, because the avatar grid and the initial choice are built from them at
// that point. The chosen avatar, frame and name live in the popup until its OK writes them.
// Opening and closing take time, so a wait follows each before Instance() is read again.
class Profile : public popuptest::PopupTest {
protected:
    DataCommon& Common() { return DataManager::GetDataModel()->common; }
    // Unlocking by level reads the level of the current world map, so the test writes it there.
    void SetLevel(int level) {
        DataManager::Instance()->GetDataWorldmap(GameSetting::IDWorldMap).Level(level);
    }
    // Returns null when a popup on the way did not open, and callers assert on the result. The
    // checks here are EXPECT, since GoogleTest's ASSERT macros cannot be used in a function that
    // returns a value.
    EditProfileController* Open() {
        opener().InitUISetting();
        Wait(0.6f);
        SettingController* settings = SettingController::Instance();
        EXPECT_NE(settings, nullptr);
        if (settings) settings->OnclickProfile();
        Wait(0.6f);
        return EditProfileController::Instance();
    }
    // Finds the cell of a table row by its id. The social-network cell is passed over even if its
    // id matches, and null means that the row has no cell.
    static AvatarItemController* Cell(const std::vector<engine::Handle<AvatarItemController>>& cells,
                                      int id) {
        for (const auto& cell : cells)
            if (cell && cell->data.ID == id && !cell->isFaceBook) return cell.Get();
        return nullptr;
    }
    // A missing button counts as OK being off.
    static bool OkOn(EditProfileController& p) { return p.btnOK && p.btnOK->interactable(); }
    EditNameController* OpenName(EditProfileController& profile) {
        profile.OnClickBtnEditName();
        Wait(0.6f);
        return EditNameController::Instance();
    }
    // Edits the loaded table in place, so it must run before the popup builds its grid. An id
    // without a row changes nothing.
    void SetRow(bool avatar, int id, int state, int eventUnlock) {
        auto& rows = avatar ? GameConfigManager::Instance()->tableAvatar.Avatar
                            : GameConfigManager::Instance()->tableAvatar.Frame;
        for (AvatarItemData& row : rows)
            if (row.ID == id) {
                row.State = state;
                row.EventUnlock = eventUnlock;
            }
    }
};

TEST_F(Profile, TheGridsFollowTheTableAndTheStoredChoice) {
    SetRow(true, 3, 0, 0);  // a row turned off never shows, even unlocked
    // Level 20 is past avatar 3's level 11, so only the row's State of 0 can keep its cell out of
    // the grid.
    SetLevel(20);
    EditProfileController* profile = Open();
    ASSERT_NE(profile, nullptr);
    // The cell count equals the row count because two differences cancel out: one row is turned
    // off and one social-network cell is added.
    const auto& avatars = GameConfigManager::Instance()->tableAvatar.Avatar;
    // every row but the turned-off one, and the social-network cell last
    EXPECT_EQ(profile->avatarItemControllers.size(), avatars.size());
    EXPECT_EQ(Cell(profile->avatarItemControllers, 3), nullptr);
    ASSERT_NE(Cell(profile->avatarItemControllers, 1), nullptr);
    // This test stores no choice, so avatar 1, the default, is the selected one.
    EXPECT_TRUE(Cell(profile->avatarItemControllers, 1)->selected());
    EXPECT_TRUE(profile->frameItemControllers.empty());  // built on the first showing of its tab
    profile->OnClickBtnFrame();
    // The frame grid has no social-network cell and no frame row is turned off here, so cells and
    // rows match one to one.
    EXPECT_EQ(profile->frameItemControllers.size(), GameConfigManager::Instance()->tableAvatar.Frame.size());
    EXPECT_TRUE(profile->tabFrame->activeSelf());
    EXPECT_FALSE(profile->tabAvatar->activeSelf());
}

TEST_F(Profile, TheSocialPictureIsTheChosenCellWhenStored) {
    // Stored before opening, since the popup picks its current cell from the save while it builds
    // the grid.
    Common().SetInt(EditProfileController::kAvatar, AvatarItemController::kFaceBookAvatar);
    EditProfileController* profile = Open();
    ASSERT_NE(profile, nullptr);
    ASSERT_NE(profile->currentAvatar.Get(), nullptr);
    EXPECT_TRUE(profile->currentAvatar->isFaceBook);
    // The social cell is the current choice although its object is hidden, so currentAvatar must
    // not be taken for a visible cell.
    EXPECT_FALSE(profile->currentAvatar->gameObject()->activeSelf());
    for (const auto& cell : profile->avatarItemControllers)
        if (!cell->isFaceBook) {
            EXPECT_FALSE(cell->selected()) << cell->data.ID;
        }
    // The hidden social cell counts as an unlocked choice; if it did not, a player with this
    // picture could not confirm a new name or frame.
    EXPECT_TRUE(OkOn(*profile));
}

TEST_F(Profile, ALockedChoiceHoldsOkBackAndShowsItsHint) {
    SetLevel(7);  // avatar 2 (level 6) is free, avatar 3 (level 11) is not
    EditProfileController* profile = Open();
    ASSERT_NE(profile, nullptr);
    AvatarItemController* locked = Cell(profile->avatarItemControllers, 3);
    AvatarItemController* free = Cell(profile->avatarItemControllers, 2);
    ASSERT_NE(locked, nullptr);
    ASSERT_NE(free, nullptr);
    EXPECT_TRUE(locked->objLock->activeSelf());
    // A locked cell can still be selected; the lock only turns OK off and brings up the hint.
    locked->OnClickBtnSelect();
    Wait(0.2f);
    EXPECT_FALSE(OkOn(*profile));
    EXPECT_FALSE(locked->btnSelect->interactable());  // its hint bubble is up
    // The handler is called directly, past the disabled button, so it has to refuse a locked
    // choice by itself. The stored avatar still reads 1.
    profile->OnClickBtnOK();
    EXPECT_EQ(Common().GetInt(EditProfileController::kAvatar, 1), 1);
    // Choosing an unlocked cell is enough to turn OK on again, and it takes the selection away
    // from the locked one.
    free->OnClickBtnSelect();
    EXPECT_TRUE(OkOn(*profile));
    EXPECT_FALSE(locked->selected());
}

TEST_F(Profile, AnEventAvatarIsUnlockedOnlyByTheUnlockedList) {
    SetLevel(400);
    EditProfileController* profile = Open();
    ASSERT_NE(profile, nullptr);
    AvatarItemController* event = Cell(profile->avatarItemControllers, 11);
    ASSERT_NE(event, nullptr);
    // Guards the test's premise: if row 11 were no event avatar, its level rule would decide and
    // the checks below would prove nothing.
    ASSERT_NE(event->data.EventUnlock, 0);
    EXPECT_FALSE(event->IsUnlocked());  // a high level does not unlock it
    // The level drops to 1 so that the list alone can account for the unlocking. The same cell
    // answers differently after the save changes, so IsUnlocked() works the state out on each
    // call.
    SetLevel(1);
    Common().SetString("unlocked_avatars", "[11]");
    EXPECT_TRUE(event->IsUnlocked());
    event->OnClickBtnSelect();
    EXPECT_TRUE(OkOn(*profile));
}

TEST_F(Profile, OkStoresTheChoiceAndClosingWithoutItKeepsTheOldOne) {
    SetLevel(20);
    EditProfileController* profile = Open();
    ASSERT_NE(profile, nullptr);
    Cell(profile->avatarItemControllers, 2)->OnClickBtnSelect();
    profile->SetName("Nurse Joy");
    // Closing without OK drops both the selected avatar and the typed name. The getters pass the
    // defaults as fallback, so the checks hold whether the keys are absent or hold the defaults.
    profile->OnClickBtnClose();
    Wait(0.6f);
    EXPECT_EQ(Common().GetInt(EditProfileController::kAvatar, 1), 1);
    EXPECT_EQ(Common().GetString(EditProfileController::kName, EditProfileController::kDefaultName),
              EditProfileController::kDefaultName);

    // The settings popup is still open underneath, so the profile is opened again from it and not
    // through Open(), which would ask for the settings a second time.
    SettingController::Instance()->OnclickProfile();
    Wait(0.6f);
    // The earlier pointer belongs to the closed popup, so the new instance has to be fetched.
    profile = EditProfileController::Instance();
    ASSERT_NE(profile, nullptr);
    Cell(profile->avatarItemControllers, 2)->OnClickBtnSelect();
    // The frame cells exist only after their tab has been shown, so this must come before the
    // lookup of frame 2.
    profile->OnClickBtnFrame();
    Cell(profile->frameItemControllers, 2)->OnClickBtnSelect();
    profile->SetName("Nurse Joy");
    profile->OnClickBtnOK();
    Wait(0.6f);
    EXPECT_EQ(EditProfileController::Instance(), nullptr);
    EXPECT_EQ(Common().GetInt(EditProfileController::kAvatar, 1), 2);
    EXPECT_EQ(Common().GetInt(EditProfileController::kFrame, 1), 2);
    EXPECT_EQ(Common().GetString(EditProfileController::kName, ""), "Nurse Joy");
    // The login data takes its name from the same stored value, so it follows the change without a
    // separate update.
    EXPECT_EQ(DataLoginUtils::SyncFullName(), "Nurse Joy");
    ASSERT_NE(SettingController::Instance(), nullptr);  // the settings stay, with the new avatar
    EXPECT_EQ(SettingController::Instance()->imgAvatar->sprite().name, GameUtils::GetAvatarIcon(2).name);
}

TEST_F(Profile, NamesFollowTheLengthAndSpaceRules) {
    struct Case {
        const char* name;
        std::string text;
        bool taken, warned;
    };
    // The limit is 12 UTF-16 units, not bytes or letters. The emoji takes four bytes but two
    // units, so 11 letters and an emoji make 13 and are refused, while 10 make 12 and pass. The
    // accented letter is two bytes and one unit. Outer spaces and an empty text are refused
    // silently; only an overlong name warns. A hex escape swallows following hex digits, so the
    // character after one must not be 0-9 or a-f.
    const Case cases[] = {
        {"leading space", " Anna", false, false},
        {"trailing space", "Anna ", false, false},
        {"empty", "", false, false},
        {"twelve", "ABCDEFGHIJKL", true, false},
        {"thirteen", "ABCDEFGHIJKLM", false, true},
        {"eleven and an emoji are thirteen units", "ABCDEFGHIJK\xF0\x9F\x98\x80", false, true},
        {"ten and an emoji are twelve units", "ABCDEFGHIJ\xF0\x9F\x98\x80", true, false},
        {"accented letters are one unit each", "\xC3\x89lodie", true, false},
    };
    EditProfileController* profile = Open();
    ASSERT_NE(profile, nullptr);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A known name before each case shows whether the new one was taken, and removes what an
        // accepted earlier case left in the popup.
        profile->SetName("Before");
        EditNameController* name = OpenName(*profile);
        ASSERT_NE(name, nullptr);
        EXPECT_EQ(name->ifName->text(), "Before");
        name->ifName->SetText(c.text);
        // The button's colour already follows the text before it is pressed. Grey is only a look
        // here: the handler is still called below and must refuse by itself.
        EXPECT_EQ(name->btnOK->gameObject()->GetComponent<engine::Image>()->sprite().name,
                  (c.taken ? name->sprBtnGreen : name->sprBtnGrey).name);
        name->OnClickBtnOK();
        Wait(0.6f);
        EXPECT_EQ(profile->txtName->text(), c.taken ? c.text : "Before");
        // An accepted name closes the name popup, while a refused one leaves it open for another
        // try.
        EXPECT_EQ(EditNameController::Instance() != nullptr, !c.taken);
        EXPECT_EQ(WarningController::Instance() != nullptr, c.warned);
        // The warning lies over the name popup, so it is closed first. After both blocks only the
        // profile is open, as the next case expects.
        if (WarningController* warning = WarningController::Instance()) {
            warning->OnClickBtnClose();
            Wait(0.6f);
        }
        if (EditNameController* still = EditNameController::Instance()) {
            still->OnClickBtnClose();
            Wait(0.6f);
        }
        // nothing reaches the save before the profile's own OK
        EXPECT_EQ(Common().GetString(EditProfileController::kName, EditProfileController::kDefaultName),
                  EditProfileController::kDefaultName);
    }
}

TEST_F(Profile, ClosingTheProfileLeadsToTheStarterPackOnItsSecondStep) {
    GameSetting::Open_IAP_StarterPack = 1;
    GameSetting::CurrentStepAutoStarterPack = "UIEditProfile";  // the chain's first step ran before
    EditProfileController* profile = Open();
    ASSERT_NE(profile, nullptr);
    // Asked before closing, because showing the pack may change the answer. The checks below then
    // hold for either result: shown and counted once, or neither.
    const bool due = StarterPackManager::CanShowButton();
    profile->OnClickBtnClose();
    Wait(0.6f);
    EXPECT_EQ(DataManager::GetDataModel()->iap.GetInt("StarterPack_showed", 0), due ? 1 : 0);
    EXPECT_EQ(opener().IsActivePopup(UIConstants::UIStarterPack), due);
    if (due) {
        // Showing the pack ends the chain, so its step name is cleared.
        EXPECT_TRUE(GameSetting::CurrentStepAutoStarterPack.empty());
    }
    // Both settings are static and would otherwise carry over into later tests.
    GameSetting::Open_IAP_StarterPack = 0;
    GameSetting::CurrentStepAutoStarterPack.clear();
}

TEST_F(Profile, ANewAvatarIsAnnouncedOnceByTheArrivalQueue) {
    GameSetting::Open_Avatar(1);
    GameSetting::unlockNewAvatar = true;
    GameSetting::idNewAvatar = 4;
    bool wentOn = false;
    // The call returns the queue step as a function, and the trailing parentheses run it at once.
    // The lambda stands for the step that follows.
    AutoPopupSteps::CanAutoShowNewAvatar([&] { wentOn = true; })();
    Wait(0.6f);
    auto* popup = dynamic_cast<NewAvatarController*>(Top());
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->imgAvatar->sprite().name, GameUtils::GetAvatarIcon(4).name);
    // The flag is cleared when the popup shows, not when it closes, so a second arrival cannot
    // announce the same avatar again.
    EXPECT_FALSE(GameSetting::unlockNewAvatar);
    popup->OnClickBtnClose();
    Wait(0.6f);
    EXPECT_TRUE(wentOn);
    wentOn = false;
    // With the flag down the step shows nothing and has to call the next one itself; otherwise the
    // arrival queue would stop here.
    AutoPopupSteps::CanAutoShowNewAvatar([&] { wentOn = true; })();
    Wait(0.6f);
    EXPECT_TRUE(wentOn);
    EXPECT_EQ(dynamic_cast<NewAvatarController*>(Top()), nullptr);
}

}  // namespace
}  // namespace game
