// The catalogue: every template the opener may build instantiates cleanly, every plain opener opens
// its own path with its popup's class, and the openers with their own logic choose as they should.
#include <filesystem>
#include <functional>

#include "engine/core/Log.h"
#include "engine/io/Files.h"
#include "game/level/ClearBedController.h"
#include "game/map/MapNavigationController.h"
#include "game/offers/TableGreatDealsABTest.h"
#include "game/popups/LeastPopup.h"
#include "game/store/ConvertController.h"
#include "tests/game/popups/PopupTestKit.h"

namespace {

using game::UIController;

// One opener under test: its name for failure messages, the template path it should open, the
// class expected on the popup, and the call itself. A cls of "None" means that the expected name
// is taken from the path.
struct Entry {
    const char* opener;
    std::string path;
    std::string cls;
    std::function<void(UIController&)> open;
};

// Turns one row of a popup family list into an Entry. The opener and class names become text, and
// path picks the constant of that name. The opener is called without arguments, so each listed one
// must be callable that way. The trailing comma lets the lists stand one after another in a single
// initializer.
#define CATALOGUE_ENTRY(op, path, cls) \
    Entry{#op, game::UIConstants::path, #cls, [](UIController& u) { u.op(); }},
// Built on the first call and then shared by the tests that walk the catalogue. The macro is
// expanded inside this function, so it can be undefined right after it.
const std::vector<Entry>& Entries() {
    static const std::vector<Entry> entries = {POPUP_FAMILY_ALL(CATALOGUE_ENTRY) POPUP_FAMILY_LOADED(
        CATALOGUE_ENTRY) POPUP_FAMILY_LOADED_HIDE(CATALOGUE_ENTRY) POPUP_FAMILY_PLAIN(CATALOGUE_ENTRY)};
    return entries;
}
#undef CATALOGUE_ENTRY

// The class a popup carries: its own type, or the class its stand-in names.
std::string ClassOf(game::PopWindowsBase* popup) {
    if (auto* least = dynamic_cast<game::LeastPopup*>(popup)) return least->className;
    return popup->TypeName();
}

class CatalogueTest : public popuptest::PopupTest {
public:
    // Writes the level of hospital 1, which the tests below set just before they call an opener
    // that depends on it.
    void Level(int level) { game::DataManager::GetDataModel()->GetDataWorldmap(1).Level(level); }
    std::string TopPath() { return Top() ? Top()->popupName() : std::string(); }
};

// Walks the template folder itself and not a list, so a new template is covered without an edit
// here.
TEST_F(CatalogueTest, EveryTemplateInstantiatesWithoutComplaint) {
    const std::filesystem::path root = std::filesystem::path(engine::Resources::Root()) / "Moulds";
    int count = 0;
    for (const auto& file : std::filesystem::recursive_directory_iterator(root)) {
        if (file.path().extension() != ".json") continue;
        // Makes the path relative to the resource root and drops the extension, the form in which
        // templates are named: Moulds/UI/Map/UIGreatDeals.json under the root becomes
        // "Moulds/UI/Map/UIGreatDeals".
        std::string path =
            std::filesystem::relative(file.path(), engine::Resources::Root()).replace_extension().string();
        // A new capture for each file, begun before the template is built, so the counts below
        // belong to this template alone.
        engine::LogCapture log;
        engine::GameObject* object = engine::Templates::Instantiate(path, opener().canvasObject());
        ASSERT_NE(object, nullptr) << path;
        EXPECT_EQ(log.Count(engine::LogLevel::Warning) + log.Count(engine::LogLevel::Error), 0) << path;
        engine::Destroy(object);
        Frame();
        ++count;
    }
    // Keeps the test from passing on an empty or nearly empty folder, where the loop would have
    // little to check.
    EXPECT_GT(count, 130);
}

TEST_F(CatalogueTest, EveryPlainOpenerOpensItsPathWithItsClass) {
    // Pins the size of the four family lists together: adding or removing a row there means
    // changing this number too.
    ASSERT_EQ(Entries().size(), 95u);
    for (const Entry& e : Entries()) {
        e.open(opener());
        game::PopWindowsBase* popup = Top();
        ASSERT_NE(popup, nullptr) << e.opener;
        EXPECT_EQ(popup->popupName(), e.path) << e.opener;
        // For "None" the last part of the path is expected, so "Moulds/UI/Map/UIGreatDeals" would
        // give "UIGreatDeals". Without a slash, rfind returns npos, npos + 1 wraps to 0, and the
        // whole path is used.
        const std::string expected = e.cls == "None" ? e.path.substr(e.path.rfind('/') + 1) : e.cls;
        EXPECT_EQ(ClassOf(popup), expected) << e.opener;
        opener().ClearAllPopWindows();
        Frame();
    }
}

// A template left on the stand-in after its class was registered would hide the class from the game.
TEST_F(CatalogueTest, APopupWhoseClassIsRegisteredCarriesThatClass) {
    int registered = 0;
    for (const Entry& e : Entries()) {
        const engine::TypeInfo* info = engine::TypeRegistry::Find(e.cls);
        bool isPopup = false;
        // Climbs the whole chain of bases, so a class that derives from PopupBase through another
        // class counts as well. An unregistered class has no info, the loop does not run, and the
        // entry is skipped.
        for (const engine::TypeInfo* b = info ? info->base : nullptr; b; b = b->base)
            isPopup |= b->name == "PopupBase";
        if (!isPopup) continue;
        ++registered;
        e.open(opener());
        ASSERT_NE(Top(), nullptr) << e.opener;
        // Asks for the type of the live object. ClassOf would not do here: for a LeastPopup it
        // returns the className it carries, which would hide the very mismatch this test looks
        // for.
        const engine::TypeInfo* carried = engine::TypeRegistry::FindFor(*Top());
        ASSERT_NE(carried, nullptr) << e.opener;
        EXPECT_EQ(carried->name, e.cls) << e.path << ": regenerate the templates (tools/popupgen)";
        opener().ClearAllPopWindows();
        Frame();
    }
    // Entries without a registered popup class are skipped, so this floor stops the test from
    // passing by skipping them all.
    EXPECT_GT(registered, 10);
}

TEST_F(CatalogueTest, LevelStartPopupByLevelAndUpgradeControl) {
    struct Case {
        int level;
        int controlUpgrade;  // the configuration's A/B switch: 0 is the control group
        int unlockUpgrade;
        const char* path;
    };
    // The rows sit on both sides of each border. With the unlock level at 5 in all four, switch 1
    // still gives the goal popup at level 6 and the level popup at 7, while switch 0 changes over
    // between 4 and 5.
    for (const Case& c :
         {Case{6, 1, 5, game::UIConstants::UIGoal}, Case{7, 1, 5, game::UIConstants::UISellectLevelNew},
          Case{4, 0, 5, game::UIConstants::UIGoal}, Case{5, 0, 5, game::UIConstants::UISellectLevelNew}}) {
        auto* config = game::GameConfigManager::Instance();
        config->tableGameConfig.ControlUpgrade_ABTest = c.controlUpgrade;
        config->tableLevelUnlockFeature.Level_unlock_Upgrade = c.unlockUpgrade;
        Level(c.level);
        opener().InitUISellectLevel();
        EXPECT_EQ(TopPath(), c.path) << c.level << "/" << c.controlUpgrade;
        opener().ClearAllPopWindows();
        Frame();
    }
}

TEST_F(CatalogueTest, GreatDealsLayoutByTheTierRow) {
    auto& rows = game::GameConfigManager::Instance()->tableGreatDealsABTest.datas;
    // Three rows give the indices 0 to 2, and tier 3 reads the last one, rows[2]. The reference
    // points into the live configuration, so the opener sees what is written here.
    rows.assign(3, {});
    struct Case {
        int typeUI;
        std::string path;
    };
    // Only 2 among these values picks the second layout; 0 and the unknown 5 both fall back to the
    // plain one.
    for (const Case& c : {Case{2, "Moulds/UI/Map/UIGreatDeals2"}, Case{0, "Moulds/UI/Map/UIGreatDeals"},
                          Case{5, "Moulds/UI/Map/UIGreatDeals"}}) {
        rows[2].TypeUI = c.typeUI;
        // A spender with a no-ads package is on tier 3.
        game::GameSetting::TotalBuyIAP(3.99f);
        game::DataManager::GetDataModel()->iap.SetInt("NoAdsPackageNo_ads", 1);
        opener().InitUIGreatDeals();
        EXPECT_EQ(TopPath(), c.path) << c.typeUI;
        opener().ClearAllPopWindows();
        Frame();
    }
}

TEST_F(CatalogueTest, OpenersHandTheirDataToThePopup) {
    opener().InitUIMapNavigation({}, nullptr, nullptr, 3);
    auto* navigation = dynamic_cast<game::MapNavigationController*>(Top());
    ASSERT_NE(navigation, nullptr);
    EXPECT_EQ(navigation->IDNewHos, 3);

    int converted = 0;
    opener().InitUIConvert(
        2, 150, [&] { ++converted; }, true);
    auto* convert = dynamic_cast<game::ConvertController*>(Top());
    ASSERT_NE(convert, nullptr);
    EXPECT_EQ(convert->insufficientCurrency, 150);
    // Called directly, without a tap on the popup, to show that the callback given to the opener
    // is the one the popup holds.
    convert->onConvert();
    EXPECT_EQ(converted, 1);

    // The order is static and outlives a popup. Starting from 40 makes the reset visible, since a
    // mere step up from there could not end at 2.
    UIController::popupOrderInLayer(40);
    opener().InitSocial();
    EXPECT_EQ(UIController::popupOrderInLayer(), 2);  // reset to 1, then this popup's step
}

// The steps build on each other: the popup opened once the pause is lifted stays open, so the
// later counts of 1 mean that nothing was added.
TEST_F(CatalogueTest, OpenersThatOpenNothing) {
    game::GameSetting::STATE_GAME = game::StateGame::GAMEPLAY;
    game::GameSetting::isPlayGame = true;
    game::GameSetting::isPauseGame = true;
    opener().InitUINotificationGamePlay();
    EXPECT_EQ(OpenCount(), 0);
    game::GameSetting::isPauseGame = false;
    opener().InitUINotificationGamePlay();
    EXPECT_NE(game::ClearBedController::Instance(), nullptr);
    opener().InitUINotificationGamePlay();  // not a second one while it is open
    EXPECT_EQ(OpenCount(), 1);

    opener().InitUIWantMoreGem();
    EXPECT_EQ(OpenCount(), 1);

    // Compared as a difference, because the canvas already holds the popup from the steps above.
    // Level 6 adds no child, level 7 adds exactly one.
    const int children = opener().canvasObject()->childCount();
    Level(6);
    opener().InitUIProgressDeco();
    EXPECT_EQ(opener().canvasObject()->childCount(), children);
    Level(7);
    opener().InitUIProgressDeco();
    EXPECT_EQ(opener().canvasObject()->childCount(), children + 1);
}

}  // namespace
