// Terms the screens build from table rows and numbers (upgrade rows, hospital names, goal kinds,
// choose-doctor cards, boosters, warnings): each needs an English text, or the player reads its key.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/i18n/LocalizationManager.h"
#include "engine/io/Files.h"
#include "game/popups/WarningController.h"
#include "game/startup/LoadingController.h"
#include "game/upgrade/UpgradeData.h"

namespace {

using engine::LocalizationManager;

// Builds the same keys the screens build from table rows and numbers and asks LocalizationManager
// for each, without opening a screen. Expect gathers the gaps in one string and ExpectNoneMissing
// fails once with the full list, so a run names every missing term. Tables are checked for content
// before they are walked, since an empty one would pass unnoticed. The number here bounds every
// loop over hospitals.
constexpr int kHospitals = 7;

class TableTerms : public ::testing::Test {
protected:
    // The manager's state is static, so it is reset on both sides: nothing from an earlier test
    // counts here and nothing from here reaches a later one.
    void SetUp() override { LocalizationManager::Reset(); }
    void TearDown() override { LocalizationManager::Reset(); }

    // Appends instead of failing, so the walk goes on after a gap.
    void Expect(const std::string& term) {
        if (!LocalizationManager::HasTerm(term)) missing_ += "\n  " + term;
    }
    // Has to be the last call of a test; gaps gathered by Expect fail nothing until it runs.
    void ExpectNoneMissing() const {
        EXPECT_TRUE(missing_.empty()) << "terms without an English text:" << missing_;
    }

private:
    // Starts empty in every test, as gtest builds a new fixture object for each.
    std::string missing_;
};

TEST_F(TableTerms, EveryUpgradeRowOfEveryHospitalHasItsTitleDetailAndEffectTexts) {
    for (int h = 1; h <= kHospitals; ++h) {
        const game::UpgradeData table = game::UpgradeData::ReadTable(h);
        for (const auto* group : {&table.Nurse, &table.Doctor, &table.AutoDevice, &table.Device,
                                  &table.Revenue, &table.Patience}) {
            // Only AutoDevice may have no rows. An empty Nurse group makes both halves true and
            // fails; an empty AutoDevice makes the second half false and passes.
            ASSERT_FALSE(group->empty() && group != &table.AutoDevice) << "hospital " << h;
            for (const game::UpgradeItemData& row : *group) {
                // The list's row reads its keys under "UpgradeNew/", the detail popup under "Upgrade/".
                for (const std::string* key : {&row.NameKey, &row.EffectKey1, &row.EffectKey2,
                                               &row.EffectProperty1, &row.EffectProperty2})
                    if (!key->empty()) Expect("UpgradeNew/" + *key);
                // The keys above are optional and skipped when empty. Name and detail are not: an
                // empty one is looked up as the bare "Upgrade/".
                Expect("Upgrade/" + row.NameKey);
                Expect("Upgrade/" + row.DetailKey);
            }
        }
    }
    // A fixed key that is not built from a row, so the walk above does not cover it by design.
    Expect("UpgradeNew/Doctor_name");
    ExpectNoneMissing();
}

TEST_F(TableTerms, EveryHospitalHasItsNameUnderBothOfItsKeysAndItsChooseDoctorCards) {
    const auto hospitals = engine::Resources::LoadJson("Data/Hospital");
    ASSERT_TRUE(hospitals && hospitals->is_object());
    int rows = 0;
    for (const auto& [map, list] : hospitals->items())
        for (const auto& row : list) {
            // A row without "Name" makes at() throw, which gtest reports as a failure.
            Expect("MapNavigation/" + row.at("Name").get<std::string>());
            ++rows;
        }
    // More rows than kHospitals are fine; fewer mean that the table was not read in full.
    EXPECT_GE(rows, kHospitals);
    for (int h = 1; h <= kHospitals; ++h) {
        const std::string id = std::to_string(h);
        Expect("MapNavigation/Hospital_name" + id);
        // Five specialties, each with a man (1..5) and a woman (6..10) to choose.
        for (int k = 1; k <= 5; ++k) {
            // For hospital 2 and specialty 3 the keys are "Upgrade/hos2bs3",
            // "Upgrade/info_choosedoctor_hos2_3" for the man and
            // "Upgrade/info_choosedoctor_hos2_8" for the woman.
            Expect("Upgrade/hos" + id + "bs" + std::to_string(k));
            Expect("Upgrade/info_choosedoctor_hos" + id + "_" + std::to_string(k));
            Expect("Upgrade/info_choosedoctor_hos" + id + "_" + std::to_string(k + 5));
        }
    }
    ExpectNoneMissing();
}

TEST_F(TableTerms, EveryGoalKindBoosterAndWarningHasItsText) {
    for (int type = 1; type <= 3; ++type) Expect("TypeLevelGoal" + std::to_string(type));
    for (int mode = 0; mode <= 1; ++mode) Expect("ModeLevelGoal" + std::to_string(mode));
    const auto boosters = engine::Resources::LoadJson("Data/BoostConfig");
    ASSERT_TRUE(boosters && boosters->is_object() && !boosters->empty());
    for (const auto& [id, row] : boosters->items()) {
        Expect("Boost/" + row.at("I2_name").get<std::string>());
        Expect("Boost/" + row.at("I2_infor").get<std::string>());
    }
    using W = game::WarningController::WARNING_TYPE;
    // Steps through the enum by value, so it relies on the warnings being numbered without gaps. A
    // type added after LOCK_MINIGAME is reached only if this bound moves with it.
    for (int type = static_cast<int>(W::NO_INTERNET_PURCHASE); type <= static_cast<int>(W::LOCK_MINIGAME);
         ++type)
        Expect(game::WarningController::TermOf(static_cast<W>(type)));
    ExpectNoneMissing();
}

// The number in the key is the row's own "ID", not the key the row is stored under. ID 3 gives
// "Decorate/Hos2_Item3" in hospital 2 and "Decorate/Hos5_Item3_new" in hospital 5.
TEST_F(TableTerms, EveryDecorationOfEveryHospitalHasItsName) {
    for (int h = 1; h <= kHospitals; ++h) {
        const auto rows = engine::Resources::LoadJson("Data/Decorate_Hos" + std::to_string(h));
        ASSERT_TRUE(rows && rows->is_object() && !rows->empty()) << "hospital " << h;
        // Hospital 5's option popup asks for its names with a "_new" suffix.
        for (const auto& [id, row] : rows->items())
            Expect("Decorate/Hos" + std::to_string(h) + "_Item" + std::to_string(row.at("ID").get<int>()) +
                   (h == 5 ? "_new" : ""));
    }
    ExpectNoneMissing();
}

// The candidates depend on the level, so levels from the first to far into the game are sampled. A
// tip offered at several of them is simply looked up again.
TEST_F(TableTerms, EveryLoadingTipOfAnyLevelHasItsText) {
    // The loading screen reads its tip straight from the service, past the recording layer.
    for (int level : {1, 4, 50, 1000})
        for (int tip : game::LoadingController::TipCandidates(level))
            Expect("Tips/Tip" + std::to_string(tip));
    ExpectNoneMissing();
}

}  // namespace
