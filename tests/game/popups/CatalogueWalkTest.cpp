// Every popup of the catalogue as a rich new player sees it (99,999 coins and gems, the hospital with
// the longest name), drawn: no image without art, no term shown as its key, no text leaving its box.
#include <functional>

#include "engine/ui/Image.h"
#include "game/popups/UIConstants.h"
#include "game/popups/UIRewardBox.h"
#include "game/upgrade/SelectOptionController.h"
#include "game/upgrade/UIChooseDoctor.h"
#include "tests/game/data/terms/MissingTermsKit.h"
#include "tests/game/popups/PopupTestKit.h"
#include "tests/support/FrameShot.h"
#include "tests/support/TextInk.h"

namespace {

using game::UIController;

struct Entry {
    std::string name;
    std::function<void(UIController&)> open;
};

#define WALK_ENTRY(op, path, cls) Entry{#op, [](UIController& u) { u.op(); }},
std::vector<Entry> Entries() {
    std::vector<Entry> entries = {POPUP_FAMILY_ALL(WALK_ENTRY) POPUP_FAMILY_LOADED(WALK_ENTRY)
                                      POPUP_FAMILY_LOADED_HIDE(WALK_ENTRY) POPUP_FAMILY_PLAIN(WALK_ENTRY)};
    entries.push_back({"InitUISellectLevel", [](UIController& u) { u.InitUISellectLevel(); }});
    // Popups whose callers always hand them their data: a decoration of the hospital, a new specialty.
    const std::vector<Entry> withData = {
        {"InitUISelectDecor",
         [](UIController& u) {
             u.InitUISelectDecor([](game::PopWindowsBase* popup) {
                 if (auto* select = dynamic_cast<game::SelectOptionController*>(popup)) select->IDItem = 1;
             });
         }},
        {"InitUIChooseDoctor", [](UIController& u) {
             u.InitUIChooseDoctor([](game::PopWindowsBase* popup) {
                 if (auto* chooser = dynamic_cast<game::UIChooseDoctor*>(popup)) chooser->Id_Sick = 1;
             });
         }}};
    for (Entry& e : entries)
        for (const Entry& d : withData)
            if (e.name == d.name) e.open = d.open;
    return entries;
}
#undef WALK_ENTRY

// A text made of one "Area/Key" word: a term written as it stands (a count such as "0/5" is not).
bool LooksLikeKey(const std::string& text) {
    const auto slash = text.find('/');
    if (slash == std::string::npos || slash == 0 || slash + 1 == text.size()) return false;
    bool letter = false;
    for (char c : text) {
        if (!(std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == '/')) return false;
        letter = letter || std::isalpha(static_cast<unsigned char>(c));
    }
    return letter;
}

std::string Where(const engine::GameObject& object) {
    std::string path = object.name();
    for (const engine::GameObject* p = object.parent(); p && p->parent(); p = p->parent())
        path = p->name() + "/" + path;
    return path;
}

class CatalogueWalkTest : public popuptest::PopupTest {
public:
    void SetUp() override {
        PopupTest::SetUp();
        game::DataModel* model = game::DataManager::GetDataModel();
        int longest = 1;
        std::size_t length = 0;
        for (int id = 1; id <= 7; ++id) {
            const std::string name = engine::LocalizationManager::GetTranslation(
                "MapNavigation/Hospital_name" + std::to_string(id));
            if (name.size() > length) longest = id, length = name.size();
        }
        game::GameSetting::IDHospital(longest);
        model->currency.CurrentGem(99999);
        for (int id = 1; id <= 7; ++id) model->GetDataWorldmap(id).CurrentCoin(99999);
        model->GetDataWorldmap(longest).Level(12);  // past the level popup's unlock
    }

    // What the popup on top shows that a player should not read.
    static std::vector<std::string> Faults(engine::GameObject& root) {
        std::vector<std::string> out;
        for (engine::Image* image : root.GetComponentsInChildren<engine::Image>(false))
            if (image->isActiveAndEnabled() && image->sprite() && !image->sprite().HasImage())
                out.push_back("no art: " + Where(*image->gameObject()) + " (" + image->sprite().name + ")");
        for (engine::Text* text : root.GetComponentsInChildren<engine::Text>(false))
            if (text->isActiveAndEnabled() && LooksLikeKey(text->text()))
                out.push_back("key shown: " + Where(*text->gameObject()) + " \"" + text->text() + "\"");
        for (const std::string& name : testsupport::OutsideOwnBox(root))
            out.push_back("leaves its box: " + name);
        return out;
    }
};

TEST_F(CatalogueWalkTest, EveryPopupShowsArtTextsAndFitsItsBoxes) {
    for (const Entry& e : Entries()) {
        SCOPED_TRACE(e.name);
        i18ntest::MissingTerms missing;
        e.open(opener());
        Wait(1.5f);
        game::PopWindowsBase* popup = Top();
        ASSERT_NE(popup, nullptr);
        testsupport::ShotNextFrame(
            e.name, [] { Frame(); }, 1920, 1080);
        for (const std::string& fault : Faults(*popup->gameObject())) ADD_FAILURE() << fault;
        EXPECT_EQ(missing.Report(), "");
        opener().ClearAllPopWindows();
        Wait(0.2f);
    }
}

}  // namespace

// The first-purchase bonus: four rewards and the no-ads card, reached as a first purchase reaches it.
TEST_F(CatalogueWalkTest, TheFirstPurchaseBoxHoldsItsCardsInItsPanel) {
    auto& table = game::GameConfigManager::Instance()->tableGameConfig;
    table.ControlOnePurchaseOnly = 1;
    table.rewardsFirstPurchaseID = {
        static_cast<int>(game::REWARD_TYPE::COIN), static_cast<int>(game::REWARD_TYPE::GEM),
        static_cast<int>(game::REWARD_TYPE::ROCKET), static_cast<int>(game::REWARD_TYPE::FREEZE)};
    table.rewardsFirstPurchaseReward = {99999, 99999, 3, 3};
    game::DataManager::GetDataModel()->currency.TotalBuyIAP(1);
    opener().RewardFirstPurchare("starter", nullptr);
    Wait(3.f);
    game::UIRewardBox* box = game::UIRewardBox::Instance();
    ASSERT_NE(box, nullptr);
    testsupport::ShotNextFrame(
        "first_purchase", [] { Frame(); }, 1920, 1080);
    ASSERT_EQ(box->listRewardItem.size(), 5u);
    const engine::Rect panel = testsupport::ScreenBox(*engine::RectTransform::Of(box->root.Get()));
    for (const auto& card : box->listRewardItem) {
        ASSERT_TRUE(card);
        EXPECT_TRUE(testsupport::Inside(
            testsupport::ScreenBox(*engine::RectTransform::Of(card->gameObject())), panel))
            << card->gameObject()->name();
    }
    for (const std::string& fault : Faults(*box->gameObject())) ADD_FAILURE() << fault;
}

// The top bar over every popup: a five-digit count stays on one line inside its plate.
TEST_F(CatalogueWalkTest, TheTopBarKeepsFiveDigitCountsOnOneLine) {
    engine::GameObject* bar =
        engine::Templates::Instantiate("Moulds/UI/Map/UITopbarMap", opener().canvasObject());
    ASSERT_NE(bar, nullptr);
    for (engine::Text* text : bar->GetComponentsInChildren<engine::Text>(false)) text->SetText("99999");
    Frame();
    for (const char* name : {"txtCoin", "txtGem"}) {
        engine::Text* text = nullptr;
        for (engine::Text* t : bar->GetComponentsInChildren<engine::Text>(false))
            if (t->gameObject()->name() == name) text = t;
        ASSERT_NE(text, nullptr) << name;
        EXPECT_EQ(text->layout().lineCount, 1) << name;
    }
    EXPECT_EQ(testsupport::OutsideOwnBox(*bar), std::vector<std::string>{});
    engine::Destroy(bar);
}

// The map's feature buttons: a caption's words stand clear of the countdown's plate under it and of the
// streak's marks above it.
TEST_F(CatalogueWalkTest, TheMapButtonsCaptionsStandClearOfTheirCountdowns) {
    engine::GameObject* hud =
        engine::Templates::Instantiate(game::UIConstants::UIMapButtons, opener().canvasObject());
    ASSERT_NE(hud, nullptr);
    Frame();  // the HUD hides the buttons its features do not show; each is shown here in turn
    int timed = 0;
    for (engine::Text* caption : hud->GetComponentsInChildren<engine::Text>(true)) {
        if (caption->gameObject()->name() != "txtCaption") continue;
        engine::GameObject* content = caption->gameObject()->parent();
        engine::GameObject* time = content->Find("Time");
        if (!time || !time->activeSelf()) continue;
        ++timed;
        for (engine::GameObject* p = content; p; p = p->parent()) p->SetActive(true);
        caption->SetText("Happiness");  // as long as the longest caption
        const std::vector<testsupport::Ink> ink = testsupport::TextInk(*caption->gameObject());
        ASSERT_EQ(ink.size(), 1u) << content->parent()->name();
        for (engine::GameObject* other : {time, content->Find("Marks")})
            if (other &&
                testsupport::Overlap(ink[0].at, testsupport::ScreenBox(*engine::RectTransform::Of(other))))
                ADD_FAILURE() << content->parent()->name() << ": the caption stands on " << other->name();
    }
    EXPECT_GT(timed, 5);
    engine::Destroy(hud);
}
