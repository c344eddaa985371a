#pragma once
// The builders of the map's arrival queue, one per row (AutoPopupChain.h): each takes the step after
// it and returns its own step. Each is defined beside the feature it asks; a feature that is not built
// yet answers through its least form that it has nothing to show. Main thread only.
#include "game/map/AutoPopupChain.h"

namespace game {

struct AutoPopupSteps {
#define AUTO_POPUP_STEP_DECL(name) static ChainStep name(ChainStep nextStep);
    AUTO_POPUP_ROWS(AUTO_POPUP_STEP_DECL)
#undef AUTO_POPUP_STEP_DECL
};

}  // namespace game
