// The outfit a player wears shows on the nurse of a level entered from the map, as drawn on screen.
#include <gtest/gtest.h>

#include "engine/scene2d/Camera.h"
#include "game/core/ConnectDB.h"
#include "game/nurse/NurseController.h"
#include "tests/game/play/PlayShots.h"

namespace {

class NurseOutfitShot : public play::HospitalOneShots {
protected:
    // The nurse's pixels in a level played in body item `body`, as a list of colours around her feet.
    std::vector<testsupport::Rgb> NurseInLevel(int body) {
        engine::Screen::SetSize(1280, 720);
        game::ConnectDB::LoadFashionName();  // read by the start-up, which the bench skips
        game::DataManager::GetInstance()->m_DataFashion().currentBody(body);
        EnterLevel(1);
        if (HasFatalFailure()) return {};
        const std::string path = Shot("nurse-body" + std::to_string(body));
        EXPECT_FALSE(path.empty());
        testsupport::PngImage image(path);
        EXPECT_TRUE(image.ok());
        std::vector<testsupport::Rgb> pixels;
        if (!image.ok()) return pixels;
        const engine::Vec3 feet = Nurse().gameObject()->transform().position();
        const engine::Vec2 at = engine::Camera::main()->WorldToScreenPoint(feet);
        for (int dy = 4; dy < 60; dy += 3)
            for (int dx = -12; dx <= 12; dx += 3) {
                const int x = static_cast<int>(at.x) + dx, y = static_cast<int>(at.y) + dy;
                if (x >= 0 && y >= 0 && x < image.width() && y < image.height())
                    pixels.push_back(image.At(x, y));
            }
        return pixels;
    }
};

TEST_F(NurseOutfitShot, TheUniformWornChangesTheNurseInTheLevel) {
    const auto pink = NurseInLevel(0);
    ASSERT_FALSE(pink.empty());
    TearDown();  // a fresh player again, wearing another uniform
    SetUp();
    const auto blue = NurseInLevel(1);
    ASSERT_EQ(blue.size(), pink.size());
    int differing = 0;
    for (std::size_t i = 0; i < pink.size(); ++i) differing += pink[i] == blue[i] ? 0 : 1;
    EXPECT_GT(differing, static_cast<int>(pink.size()) / 10);
}

}  // namespace
