#pragma once
// Least form of the season-pass task store (prefix "ssp_task"; task records in the preference entry
// "ssp_task"). The tasks are only fed while the season-pass button and its daily tasks are shown; until
// that screen exists the scores offered are kept here, in order, for it (and for tests) to read.
#include <string>
#include <utility>
#include <vector>

#include "game/data/DataManagerBase.h"

namespace game {

class DataSSPTask : public DataManagerBase {
public:
    std::string StorageKeyPrefix() const override { return "ssp_task"; }

    void AddQuestScore(int questId, int score) { offeredScores_.emplace_back(questId, score); }
    const std::vector<std::pair<int, int>>& OfferedScores() const { return offeredScores_; }

private:
    std::vector<std::pair<int, int>> offeredScores_;
};

}  // namespace game
