#pragma once
// A player who has never played: preferences in memory, nothing waiting to sync, no analytics recorded
// and silent audio. The data manager is made by the caller once its own files and clock are set.
#include <gtest/gtest.h>

#include "engine/audio/Audio.h"
#include "engine/io/Prefs.h"
#include "game/data/DataSyncUtils.h"
#include "game/services/AnalyticsRecorder.h"
#include "tests/support/FreshState.h"

namespace testsupport {

inline void FreshPlayer() {
    engine::Prefs::UseMemory();
    engine::Audio::UseSilentOutput();
    game::DataSyncUtils::ClearSyncDatas();
    game::AnalyticsRecorder::Clear();
}

// The base of fixtures that start from a cleared state and a fresh player.
class FreshPlayerTest : public FreshStateTest {
protected:
    void SetUp() override {
        FreshStateTest::SetUp();
        FreshPlayer();
    }
};

}  // namespace testsupport
