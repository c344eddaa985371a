#pragma once
// Least form of the welcome-back store (prefix "WelcomeBack").
#include <string>

#include "game/data/DataManagerBase.h"

namespace game {

class DataWelcomeBack : public DataManagerBase {
public:
    std::string StorageKeyPrefix() const override { return "WelcomeBack"; }
};

}  // namespace game
