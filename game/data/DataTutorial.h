#pragma once
// A store type without prefix or keys; the tutorial flags live in the model's plain "tutorial" store.
#include "game/data/DataManagerBase.h"

namespace game {

class DataTutorial : public DataManagerBase {};

}  // namespace game
