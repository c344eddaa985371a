#pragma once
// The bay's sliding door: its clips' events are passed on to the bay. Main thread only.
#include "engine/core/Component.h"

namespace game {

class Slidingdoor final : public engine::ComponentOf<Slidingdoor> {
public:
    const char* TypeName() const override { return "Slidingdoor"; }

    void AniOn();
    void AniDefault();
    void AniOpen() {}
    void AniClose() {}
};

}  // namespace game
