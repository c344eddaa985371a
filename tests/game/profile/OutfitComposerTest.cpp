// Dressing a figure from the worn item ids: which skin each slot ends up showing, the fallback when an
// id or a name does not resolve, the tray, and the components that drive the composer.
#include <gtest/gtest.h>

#include "game/core/ConnectDB.h"
#include "game/profile/McFashions.h"
#include "game/profile/NurseFashions.h"
#include "game/profile/fashion/LoadSkinPopup.h"
#include "game/profile/fashion/NurseFashionsMiniGame.h"
#include "tests/game/profile/FashionFigureKit.h"

namespace {

using game::FASHION;

// Dresses a test figure from item ids and reads back, slot by slot, the skin it shows. The table
// cases drive the composer directly in a fixed order: bind the figure, choose the type, load the
// names, set the ids, then compose. The other tests reach it through components that take their
// ids from the saved outfit, a set row or a preview call. The name lists and the set table are
// static game data, so a test that changes them affects what the composer resolves next.
struct ComposeCase {
    const char* what;
    int head, body, shoes, accessory, tray;
    FASHION type;
    // Expected body, head, bangs, hair, leg, accessory, tray.
    const char* shown[7];
};

// A plain fixture for the tests without parameters. GoogleTest wants one fixture class per suite
// name, and GetParam() works only inside TEST_P, so the table cases need the separate class below.
class Outfit : public fashiontest::FashionTest {};

class OutfitComposer : public fashiontest::FashionTest, public ::testing::WithParamInterface<ComposeCase> {};

// Composes once per table row and compares all seven slots, including those the row does not
// dress, so a skin leaking into a neighbouring slot fails the case.
TEST_P(OutfitComposer, ShowsTheSkinsOfTheWornIds) {
    const ComposeCase& c = GetParam();
    engine::SkeletonAnimation* figure = Figure();
    game::LoadSkinMCFashion skin;
    skin.Bind(figure);
    skin.type_Fashion = c.type;
    skin.LoadSpineMc();
    skin.headIndex = c.head;
    skin.bodyIndex = c.body;
    skin.shoesIndex = c.shoes;
    skin.accessoryIndex = c.accessory;
    skin.trayIndex = c.tray;
    skin.UpdateCharacterSkin();
    for (int s = 0; s < 7; ++s)
        EXPECT_EQ(Shown(figure, fashiontest::kSlots[s]), c.shown[s]) << fashiontest::kSlots[s];
    // The figure wears the combined skin, while the composer's own characterSkin stays the base
    // one; the two names tell them apart.
    EXPECT_EQ(figure->skeleton()->skinName(), "character-combined");
    EXPECT_EQ(skin.characterSkin.name(), "character-base");
    EXPECT_EQ(skin.bodyIndex, c.body);  // a fallback leaves the ids as they were
}

// In the expected names the letter stands for the slot and the digit for the item: head 2 gives
// H2, B2 and R2, because one head id dresses head, bangs and hair. Accessory 1 also fills the hair
// slot and is applied after the head, so A1 replaces R2 there. One id out of range sends every
// slot but the tray to item 0: head 2, body 7, shoes 1, accessory 2 and tray 3 show H0, D0, L0, A0
// and T3. Trays count from 1, and 0 also gives T1.
INSTANTIATE_TEST_SUITE_P(
    Cases, OutfitComposer,
    ::testing::Values(
        ComposeCase{"head 2 names three skins",
                    2,
                    0,
                    0,
                    0,
                    1,
                    FASHION::GAMEPLAY,
                    {"D0", "H2", "B2", "R2", "L0", "A0", "T1"}},
        ComposeCase{"shoes read the leg column",
                    0,
                    1,
                    2,
                    0,
                    1,
                    FASHION::GAMEPLAY,
                    {"D1", "H0", "B0", "R0", "L2", "A0", "T1"}},
        ComposeCase{"a later skin wins a shared slot",
                    2,
                    0,
                    0,
                    1,
                    1,
                    FASHION::GAMEPLAY,
                    {"D0", "H2", "B2", "A1", "L0", "A1", "T1"}},
        ComposeCase{"a body beyond the lists undresses every slot",
                    2,
                    7,
                    1,
                    2,
                    3,
                    FASHION::GAMEPLAY,
                    {"D0", "H0", "B0", "R0", "L0", "A0", "T3"}},
        ComposeCase{"a negative id falls back too",
                    -1,
                    1,
                    1,
                    1,
                    4,
                    FASHION::GAMEPLAY,
                    {"D0", "H0", "B0", "R0", "L0", "A0", "T4"}},
        ComposeCase{"tray 0 is the first tray",
                    0,
                    0,
                    0,
                    0,
                    0,
                    FASHION::GAMEPLAY,
                    {"D0", "H0", "B0", "R0", "L0", "A0", "T1"}},
        ComposeCase{"tray 5", 0, 0, 0, 0, 5, FASHION::GAMEPLAY, {"D0", "H0", "B0", "R0", "L0", "A0", "T5"}},
        ComposeCase{"a popup carries no tray",
                    1,
                    1,
                    1,
                    0,
                    5,
                    FASHION::POPUP,
                    {"D1", "H1", "B1", "R1", "L1", "A0", ""}},
        ComposeCase{"nor does the win screen",
                    0,
                    2,
                    0,
                    0,
                    3,
                    FASHION::GameWin,
                    {"D2", "H0", "B0", "R0", "L0", "A0", ""}}),
    [](const auto& info) { return "case" + std::to_string(info.index); });

// Covers the two levels of fallback: a name the rig lacks sends the outfit to the first entries,
// and when a first entry is itself missing the figure shows its full skin.
TEST_F(Outfit, ANameMissingFromTheRigFallsBackAndABrokenFirstEntryLeavesTheFullBody) {
    engine::SkeletonAnimation* figure = Figure();
    game::LoadSkinMCFashion skin;
    skin.Bind(figure);
    skin.type_Fashion = FASHION::GAMEPLAY;
    // Only the hair entry of id 2 is broken. Its head would still resolve, yet head shows H0 and
    // body 1 shows D0 below, so a single missing name drops the whole outfit and not just its own
    // slot. The tray is outside this and stays at T2.
    game::GameSetting::Hair[2] = "no such skin";
    skin.LoadSpineMc();
    skin.headIndex = 2;
    skin.bodyIndex = 1;
    skin.trayIndex = 2;
    skin.UpdateCharacterSkin();
    EXPECT_EQ(Shown(figure, "head"), "H0");
    EXPECT_EQ(Shown(figure, "body"), "D0");
    EXPECT_EQ(Shown(figure, "tray"), "T2");

    for (auto* list : {&game::GameSetting::Body, &game::GameSetting::Head}) {
        // The names are set anew in each pass, so the second one has only the head list broken and
        // does not inherit the broken body entry of the first.
        SetNames(3);
        (*list)[0] = "no such skin";
        // Id 9 lies beyond the three names and forces the fallback, which then meets the broken
        // entry 0. The lists changed after LoadSpineMc, and composing picks the change up without
        // another load.
        skin.bodyIndex = 9;
        skin.UpdateCharacterSkin();
        for (const char* slot : {"body", "head", "hair", "leg"})
            EXPECT_EQ(Shown(figure, slot), "full") << slot;
        // The tray disappears as well, although the type is GAMEPLAY and the tray id is still 2:
        // nothing is combined on top of the full skin.
        EXPECT_EQ(Shown(figure, "tray"), "");
    }
    SetNames(0);  // an empty name table
    // With empty lists there is not even an entry 0 to fall back to, so loading and composing must
    // cope without indexing into them.
    skin.LoadSpineMc();
    skin.UpdateCharacterSkin();
    EXPECT_EQ(Shown(figure, "accessory"), "full");
}

TEST_F(Outfit, APreviewKeepsTheAnimationAndAFullLoadShowsTheSavedOutfitAgain) {
    // The order is head, body, shoes, accessory, so the figure starts with H1, D2 and L1.
    Wear(1, 2, 1, 0);
    auto* model = Figure("McFashions")->gameObject()->AddComponent<game::McFashions>();
    model->LoadIndexSkin(false, 0, 0);
    engine::SkeletonAnimation* figure = model->loadSkinMcFashion.Get();
    EXPECT_EQ(Shown(figure, "head"), "H1");
    EXPECT_EQ(Shown(figure, "tray"), "");  // the shared model is a popup's
    for (int i = 0; i < 30; ++i) Frame();
    const float played = figure->state()->GetCurrent(0)->trackTime;
    // The preview check compares track times, so the animation must have advanced well past its
    // start; otherwise a restart would look the same as a kept position.
    ASSERT_GT(played, 0.4f);

    // A preview replaces one id and composes again with the others: head 2 and shoes 0 give R2 and
    // L0, while the body stays at the saved D2.
    model->HeadSkin(2);
    model->ShoesSkin(0);
    EXPECT_EQ(Shown(figure, "hair"), "R2");
    EXPECT_EQ(Shown(figure, "leg"), "L0");
    EXPECT_EQ(Shown(figure, "body"), "D2");
    EXPECT_FLOAT_EQ(figure->state()->GetCurrent(0)->trackTime, played);
    EXPECT_EQ(data->m_DataFashion().currentHead(), 1);  // a preview stores nothing

    // The full load reads the saved ids again and so discards both previews: hair returns from R2
    // to R1 and leg from L0 to L1.
    model->LoadIndexSkin(false, 0, 0);
    EXPECT_EQ(Shown(figure, "hair"), "R1");
    EXPECT_EQ(Shown(figure, "leg"), "L1");
    EXPECT_LT(figure->state()->GetCurrent(0)->trackTime, played);  // a full load starts again
}

TEST_F(Outfit, ASetDressesItsFourIdsAndAnUnknownSetKeepsThePreviousOnes) {
    game::ConnectDB::loadSetFashion = game::TableMap<int, game::TableFashionsIAP>{};
    // The row's 2, 1, 2, 2 are head, body, shoes and accessory, hence H2 with B2 and R2, D1, L2
    // and A2 below. Accessory 2 leaves the hair slot alone, unlike accessory 1.
    game::ConnectDB::loadSetFashion.Set(4, game::TableFashionsIAP{4, "Outfit", 2, 1, 2, 2});
    auto* model = Figure("McFashions")->gameObject()->AddComponent<game::McFashions>();
    auto* mask = engine::GameObject::Create("Mask", model->gameObject());
    model->_MaskFashions = mask;
    model->LoadIndexSkin(true, 1, 4);
    engine::SkeletonAnimation* figure = model->loadSkinMcFashion.Get();
    const char* dressed[] = {"D1", "H2", "B2", "R2", "L2", "A2"};
    for (int s = 0; s < 6; ++s) EXPECT_EQ(Shown(figure, fashiontest::kSlots[s]), dressed[s]);
    EXPECT_TRUE(mask->activeSelf());
    // There is no row 99, so the ids of set 4 stay in place and the same six slots are expected.
    // The mask is still updated by this call and goes down.
    model->LoadIndexSkin(true, 0, 99);
    for (int s = 0; s < 6; ++s) EXPECT_EQ(Shown(figure, fashiontest::kSlots[s]), dressed[s]);
    EXPECT_FALSE(mask->activeSelf());
    // The table is static, so it is emptied again to keep row 4 out of later tests.
    game::ConnectDB::loadSetFashion = game::TableMap<int, game::TableFashionsIAP>{};
}

TEST_F(Outfit, NursesWearTheSavedOutfitWithTheirTrays) {
    Wear(2, 1, 0, 2);
    auto* level = Figure("Nurse")->gameObject()->AddComponent<game::NurseFashions>();
    // The argument is the tray id; the outfit itself comes from the save, so hair R2 belongs to
    // the saved head 2.
    level->LoadIndexSkin(4);
    EXPECT_EQ(Shown(level->skeletonAnimation.Get(), "hair"), "R2");
    EXPECT_EQ(Shown(level->skeletonAnimation.Get(), "tray"), "T4");

    engine::SkeletonAnimation* mini = Figure("MiniNurse");
    mini->gameObject()->AddComponent<game::NurseFashionsMiniGame>();
    Frame();  // dresses itself when it starts
    EXPECT_EQ(Shown(mini, "body"), "D1");
    // Nobody passes a tray id to the mini-game nurse, and she ends up with the first tray.
    EXPECT_EQ(Shown(mini, "tray"), "T1");
}

TEST_F(Outfit, APopupModelMarkedDefaultRereadsTheOutfitEachTimeItShows) {
    Wear(1, 1, 1, 1);
    auto make = [](const char* name, bool isDefault) {
        engine::SkeletonAnimation* figure = Figure(name);
        // The object is inactive while the component is added, so isDefault is already set when
        // activation first runs the component's start-up code.
        figure->gameObject()->SetActive(false);
        auto* popup = figure->gameObject()->AddComponent<game::LoadSkinPopup>();
        popup->isDefault = isDefault;
        figure->gameObject()->SetActive(true);
        return figure;
    };
    // The level-win screen's model is a UI figure.
    auto* winObject = engine::GameObject::Create("WinModel");
    // Inactive for the same reason: the graphic needs its skeleton built before LoadSkinPopup
    // wakes up and looks for a figure to dress.
    winObject->SetActive(false);
    auto* ui = winObject->AddComponent<engine::SkeletonGraphic>();
    ui->SetSkeletonData(fashiontest::Rig());
    ui->Initialize(true);
    winObject->AddComponent<game::LoadSkinPopup>();
    winObject->SetActive(true);
    engine::SkeletonAnimation* marked = make("Marked", true);
    engine::SkeletonAnimation* unmarked = make("Unmarked", false);
    Frame();
    EXPECT_EQ(Shown(marked, "head"), "H1");
    EXPECT_EQ(Shown(unmarked, "head"), "H1");
    EXPECT_EQ(Shown(marked, "tray"), "");
    EXPECT_EQ(Shown(ui, "leg"), "L1");

    for (auto* figure : {marked, unmarked}) figure->gameObject()->SetActive(false);
    // The saved outfit changes while both figures are hidden, so a difference after showing them
    // again can come only from rereading the save. The unmarked one keeps H1 from its first load.
    Wear(2, 2, 2, 2);
    for (auto* figure : {marked, unmarked}) figure->gameObject()->SetActive(true);
    Frame();
    EXPECT_EQ(Shown(marked, "head"), "H2");
    EXPECT_EQ(Shown(unmarked, "head"), "H1");
}

}  // namespace
