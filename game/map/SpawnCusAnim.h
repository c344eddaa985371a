#pragma once
// Releases figures one after another at its place on the map: each a half-size copy of the next
// template, a little nearer than the one before, after a random wait; seven at most. On the spawner's
// object in a map scene; game time.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace game {

class SpawnCusAnim final : public engine::ComponentOf<SpawnCusAnim> {
public:
    const char* TypeName() const override { return "SpawnCusAnim"; }

    static constexpr int kMaxFigures = 7;
    static constexpr float kDepthStep = 0.2f;
    static constexpr float kFigureScale = 0.5f;

    std::vector<engine::Handle<engine::GameObject>> lstCus;  // figure templates, kept inactive
    float timeMin = 0, timeMax = 0;
    float tdZStart = 0;
    float nextTdZ = 0;
    std::vector<engine::Handle<engine::GameObject>> lstObj;
    int idCus = 0;

protected:
    void Start() override;

private:
    void ScheduleNext();
    void Spawn();
};

}  // namespace game
