// The outfit a player wears shows on the nurse of a level entered from the map, as drawn on screen.
#include <gtest/gtest.h>

#include <array>

#include "engine/scene2d/Camera.h"
#include "game/core/ConnectDB.h"
#include "game/nurse/NurseController.h"
#include "tests/game/autoplay/play/PlayShots.h"

namespace {

class NurseOutfitShot : public play::HospitalOneShots {
protected:
    // The nurse's pixels in a level played in `outfit` (head, body, shoes, accessory), as a list of
    // colours around her.
    std::vector<testsupport::Rgb> NurseInLevel(const std::array<int, 4>& outfit) {
        engine::Screen::SetSize(1280, 720);
        game::ConnectDB::LoadFashionName();  // read by the start-up, which the bench skips
        game::DataFashion& fashion = game::DataManager::GetInstance()->m_DataFashion();
        fashion.currentHead(outfit[0]);
        fashion.currentBody(outfit[1]);
        fashion.currentShoes(outfit[2]);
        fashion.currentAccessory(outfit[3]);
        EnterLevel(1);
        if (HasFatalFailure()) return {};
        const std::string path = Shot("nurse-" + std::to_string(outfit[0]) + std::to_string(outfit[1]) +
                                      std::to_string(outfit[2]) + std::to_string(outfit[3]));
        EXPECT_FALSE(path.empty());
        testsupport::PngImage image(path);
        EXPECT_TRUE(image.ok());
        std::vector<testsupport::Rgb> pixels;
        if (!image.ok()) return pixels;
        const engine::Vec3 feet = Nurse().gameObject()->transform().position();
        const engine::Vec2 at = engine::Camera::main()->WorldToScreenPoint(feet);
        for (int dy = -4; dy < 90; dy += 2)
            for (int dx = -16; dx <= 16; dx += 2) {
                const int x = static_cast<int>(at.x) + dx, y = static_cast<int>(at.y) + dy;
                if (x >= 0 && y >= 0 && x < image.width() && y < image.height())
                    pixels.push_back(image.At(x, y));
            }
        return pixels;
    }
};

TEST_F(NurseOutfitShot, EachSlotWornChangesTheNurseInTheLevel) {
    const auto plain = NurseInLevel({0, 0, 0, 0});
    ASSERT_FALSE(plain.empty());
    struct Case {
        const char* slot;
        std::array<int, 4> outfit;
    };
    // Her head and chest stand behind a bed at the level's start; the figure's own test covers those slots.
    for (const Case& c : {Case{"uniform", {0, 1, 0, 0}}, Case{"shoes", {0, 0, 4, 0}}}) {
        SCOPED_TRACE(c.slot);
        TearDown();  // a fresh player again, in another outfit
        SetUp();
        const auto dressed = NurseInLevel(c.outfit);
        ASSERT_EQ(dressed.size(), plain.size());
        int differing = 0;
        for (std::size_t i = 0; i < plain.size(); ++i) differing += plain[i] == dressed[i] ? 0 : 1;
        EXPECT_GT(differing, 4);
    }
}

}  // namespace
