// The map as a player first sees it, drawn headless: the hospital's map with the HUD's Play button and
// columns, and the top bar's counters above it.
#include <gtest/gtest.h>

#include <string>

#include "engine/ui/Text.h"
#include "game/map/TopbarLayout.h"
#include "game/map/TopbarManager.h"
#include "game/map/TopbarMapController.h"
#include "tests/game/autoplay/play/PlayShots.h"
#include "tests/support/PngImage.h"

namespace {

using testsupport::Rgb;

bool Green(Rgb p) { return p.g > p.r + 40 && p.g > p.b + 40; }
// The counters' dark plates.
bool Plate(Rgb p) { return p.r < 90 && p.g < 80 && p.b < 110 && p.b > p.g; }

class MapShot : public play::HospitalOneShots {};

TEST_F(MapShot, TheMapShowsItsButtonsUnderTheTopBar) {
    game::MapButtonController* hud = ShowMap(3);
    ASSERT_TRUE(hud);
    StepUntil([] { return false; }, 1.f);
    ASSERT_TRUE(game::TopbarManager::Shown());
    auto* layout = game::TopbarManager::Bar()->GetComponent<game::TopbarLayout>();
    game::TopbarMapController* bar = game::TopbarMapController::Instance();
    ASSERT_TRUE(layout && bar);

    const std::string shot = Shot("map");
    ASSERT_FALSE(shot.empty());
    testsupport::PngImage image(shot);
    ASSERT_TRUE(image.ok());
    EXPECT_GT(Share(image, hud->btnPlay->gameObject(), Green), 0.4f) << shot;
    for (const auto* group : {&layout->groupHeart, &layout->groupCoin, &layout->groupGem, &layout->groupKey})
        EXPECT_GT(Share(image, group->Get(), Plate), 0.3f) << (*group)->name() << " " << shot;
    EXPECT_FALSE(bar->txtHeart->text().empty()) << "the lives show";
    EXPECT_NE(bar->txtKey->text().find('/'), std::string::npos) << "keys of the goal";
}

}  // namespace
