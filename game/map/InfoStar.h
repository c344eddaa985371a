#pragma once
// Least form of the map's star-info bubble: its presence, its data and its hide.
#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "game/core/TableSharedRows.h"

namespace game {

class InfoStar final : public engine::ComponentOf<InfoStar> {
public:
    const char* TypeName() const override { return "InfoStar"; }
    static InfoStar* Instance() { return instance_.Get(); }

    void SetData(const StarDecor& data, int rank, engine::Vec3 posSpawn, engine::Vec3 posEnd,
                 std::function<void()> onHideCallBack);
    // Runs and clears the hide callback, then destroys the bubble.
    void Hide();

    StarDecor data;
    int rank = 0;

protected:
    void Awake() override {
        if (!instance_) instance_ = this;
    }

private:
    std::function<void()> onHideCallBack_;
    static inline engine::Handle<InfoStar> instance_;
};

}  // namespace game
