#pragma once
// A level of hospital 1 entered as a player enters it: from the map of hospital 1 through its Play, the
// level popup and the goal popup, into the authored hospital template with the authored level tables. Frames
// run at 1/60 s on the test clock; taps are the autoplayer's press-and-release on a collider.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Scene.h"
#include "game/autoplay/AutoPlayer.h"
#include "game/autoplay/LoopPlayer.h"
#include "game/devices/DevicesCDFI.h"
#include "game/devices/DevicesCounterCheckup.h"
#include "game/devices/DevicesDrugstores.h"
#include "game/devices/TypeMedicine.h"
#include "game/map/MapScene.h"
#include "game/nurse/NurseController.h"
#include "game/nurse/NurseMovement.h"
#include "tests/support/LevelBench.h"

namespace play {

using testsupport::kFrame;

class HospitalOneLevel : public testsupport::LevelBench {
protected:
    void EnterLevel(int level) {
        SetPlayerLevel(level);
        SetHospital(1);
        engine::SceneManager::LoadScene(game::MapScene::SceneName(1));
        Frame();
        Frame();
        ASSERT_TRUE(game::MapButtonController::Instance());
        ASSERT_TRUE(game::LoopPlayer::PlayFromMap([] { Frame(); }));
        ASSERT_TRUE(game::NurseController::Instance());
    }

    // What the authored template must give for a level of it to be playable through taps, as text;
    // empty when it gives all of it. The nurse knows where she stands only by her position and takes
    // the highest device id standing there, so a device she acts at must not share its stop with a
    // higher one; a scan sends its patient to the machine's points.
    std::string TemplateShortfall() const {
        std::string out;
        for (int id : {1, 3, 4, 5, 6, 12, 13, 15, 16})
            for (int other = id + 1; other <= game::DevicesController::kDeviceIds; ++other) {
                if (!device(id) || !device(other)) continue;
                const engine::Vec3 a = registry().GetPointDevices(id)->transform().position();
                const engine::Vec3 b = registry().GetPointDevices(other)->transform().position();
                if ((a.x - b.x) * (a.x - b.x) + (a.y - b.y) * (a.y - b.y) < 1e-8f)
                    out += "device " + std::to_string(id) + " shares its stop with device " +
                           std::to_string(other) + "; ";
            }
        auto* imaging = dynamic_cast<game::DevicesCDFI*>(device(2));
        if (!imaging || !imaging->_PointCus || !imaging->_PointCusStart)
            out += "the imaging machine has no patient points; ";
        auto* counter = dynamic_cast<game::DevicesCounterCheckup*>(device(13));
        if (!counter || !counter->_point_CusCheckup || !counter->_point_FinishCheckup)
            out += "the check-up counter has no patient points; ";
        return out;
    }

    static game::NurseMovement& Nurse() { return *game::NurseController::Instance()->nurseMovement.Get(); }
    static const std::vector<int>& Queue() { return game::NurseController::Instance()->_l_End; }
    game::DevicesBed* bed(int id) const { return static_cast<game::DevicesBed*>(device(id)); }
    game::TypeMedicine* shelf(int id) const { return dynamic_cast<game::TypeMedicine*>(device(id)); }

    // Frames until `done` holds or `seconds` of game time pass; whether it held.
    template <class F>
    static bool RunUntil(float seconds, F done) {
        for (float t = 0; t < seconds; t += kFrame) {
            if (done()) return true;
            Frame();
        }
        return done();
    }
};

}  // namespace play
