#pragma once
// The endless mode's progress per hospital and the free plays of endless minigame levels (prefix
// "Level_EndLess"). Owned by the data model; main thread only.
#include <string>

#include "game/data/DataManagerBase.h"

namespace game {

class TableEndLess : public DataManagerBase {
public:
    std::string StorageKeyPrefix() const override { return "Level_EndLess"; }
};

}  // namespace game
