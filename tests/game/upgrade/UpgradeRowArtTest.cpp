// The upgrade screen of every hospital, the bundled ones drawn from the content bundle the map loads on
// arrival: no row shows a white picture box or a sprite without art, and each device row its own icon.
#include <map>
#include <string>

#include "engine/ui/Image.h"
#include "game/core/HospitalTraits.h"
#include "game/startup/DownloadBundle.h"
#include "game/upgrade/ManageItemUpgrade.h"
#include "game/upgrade/UpgradeItemBase.h"
#include "tests/game/upgrade/UpgradeScreenKit.h"
#include "tests/support/BuiltInBundles.h"

namespace {

using game::GameSetting;

// Opens the upgrade screen for hospital ids 1 to 7 and inspects the images of the rows that are
// active on it. The hospital's bundle is put in place before the screen opens, so the rows are
// built with that hospital's art available. The image check covers five row groups, and a second
// pass over the device rows compares their icon names. The bundle handles are static, so TearDown
// empties them before the base teardown runs and one hospital's art does not carry over into the
// next case.
class UpgradeRowArtTest : public upgradetest::ScreenTest, public ::testing::WithParamInterface<int> {
protected:
    void TearDown() override {
        GameSetting::assetBundleHos.reset();
        GameSetting::assetDataHos.reset();
        ScreenTest::TearDown();
    }
};

// Builds a readable location for a failure message by climbing from the object to the row and
// putting each parent's name in front. An image "Icon" under "Box" in row "Item1" gives
// "Item1/Box/Icon".
std::string Where(const engine::GameObject& object, const engine::GameObject& row) {
    std::string path = object.name();
    for (const engine::GameObject* p = object.parent(); p && p != &row; p = p->parent())
        path = p->name() + "/" + path;
    return row.name() + "/" + path;
}

TEST_P(UpgradeRowArtTest, EveryRowPictureHasArtAndEachDeviceItsOwnIcon) {
    const int hospital = GetParam();
    testsupport::UseBuiltInHospitalBundles();
    GameSetting::IDHospital(hospital);
    GameSetting::assetDataHos.reset();
    GameSetting::assetBundleHos.reset();
    if (game::HospitalTraits::IsBundled(hospital))
        GameSetting::assetBundleHos = game::DownloadBundle::LoadBundle(game::DownloadBundle::kHospitalBundle +
                                                                       std::to_string(hospital));
    // Checks both directions: a bundled hospital must have loaded its bundle, and one that is not
    // bundled must leave the handle empty.
    ASSERT_EQ(game::HospitalTraits::IsBundled(hospital), GameSetting::assetBundleHos != nullptr);
    Level(GameSetting::TotalLevelHos(hospital) - 5);  // every row unlocked
    ASSERT_NE(Open(), nullptr);
    Wait(1.f);

    const game::ManageItemUpgrade& rows = *list();
    int shown = 0;
    for (const auto* group : {&rows.lstItemNurse, &rows.lstItemDoctor, &rows.lstItemDevice,
                              &rows.lstItemRevenue, &rows.lstItemPatience})
        for (const auto& row : *group) {
            if (!row || !row->gameObject()->activeInHierarchy()) continue;
            ++shown;
            engine::GameObject& object = *row->gameObject();
            for (engine::Image* image : object.GetComponentsInChildren<engine::Image>(false)) {
                if (!image->isActiveAndEnabled()) continue;
                const engine::Color c = image->color();
                const bool white = c.r == 1 && c.g == 1 && c.b == 1 && c.a > 0;
                // An image with a sprite fails when that sprite has no picture behind it. An image
                // without one fails only if it is pure white and at least partly opaque, so a
                // tinted or fully transparent box passes.
                if (image->sprite() ? !image->sprite().HasImage() : white)
                    ADD_FAILURE() << Where(*image->gameObject(), object) << " (" << image->sprite().name
                                  << ")";
            }
        }
    EXPECT_GT(shown, 5);

    std::map<std::string, int> deviceOf;  // icon sprite -> device row
    for (const auto& row : rows.lstItemDevice) {
        if (!row || !row->gameObject()->activeInHierarchy() || !row->imgItemIcon) continue;
        const std::string icon = row->imgItemIcon->sprite().name;
        // emplace keeps the first entry for a name, so on a repeat the message can give both the
        // earlier device id and this one.
        const auto [it, fresh] = deviceOf.emplace(icon, row->id);
        EXPECT_TRUE(fresh) << "devices " << it->second << " and " << row->id << " share " << icon;
    }
    EXPECT_GT(deviceOf.size(), 3u);
}

INSTANTIATE_TEST_SUITE_P(Hospitals, UpgradeRowArtTest, ::testing::Range(1, 8));

}  // namespace
