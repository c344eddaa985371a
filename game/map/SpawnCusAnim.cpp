/*
 * Keeps a chain of delayed calls going: Start hides the templates, picks a random first one and
 * schedules Spawn, which places one copy, moves on to the next template and depth, and schedules
 * itself again until lstObj holds kMaxFigures.
 */
#include "game/map/SpawnCusAnim.h"

#include "engine/core/GameObject.h"
#include "engine/fields/TypeRegistry.h"
#include "engine/io/Random.h"
#include "game/map/MapWalkSteps.h"

namespace game {

void SpawnCusAnim::Start() {
    lstObj.clear();
    nextTdZ = tdZStart;
    if (lstCus.empty()) return;
    for (auto& templ : lstCus)
        if (engine::GameObject* t = templ.Get()) t->SetActive(false);
    idCus = engine::Random::Range(0, static_cast<int>(lstCus.size()));
    ScheduleNext();
}

void SpawnCusAnim::ScheduleNext() {
    Invoke(
        "Spawn", [this] { Spawn(); }, engine::Random::Range(timeMin, timeMax));
}

void SpawnCusAnim::Spawn() {
    if (lstCus.empty()) return;
    // The modulo keeps the index valid if lstCus changed since the last call: idCus 4 with 3
    // templates gives 1.
    engine::GameObject* templ = lstCus[static_cast<std::size_t>(idCus) % lstCus.size()].Get();
    if (templ) {
        engine::GameObject* figure = engine::Instantiate(templ, gameObject());
        figure->transform().SetLocalPosition({0, 0, 0});
        figure->transform().SetLocalScale({kFigureScale, kFigureScale, 1});
        mapwalk::SetDepth(*figure, nextTdZ, mapwalk::RendererOrder(*templ));
        figure->SetActive(true);
        lstObj.emplace_back(figure);
    }
    // An empty handle still uses up its turn and depth step but adds nothing to lstObj, so it does
    // not count towards the limit.
    idCus = (idCus + 1) % static_cast<int>(lstCus.size());
    nextTdZ -= kDepthStep;
    if (static_cast<int>(lstObj.size()) < kMaxFigures) ScheduleNext();
}

namespace {
const bool kRegistered = [] {
    engine::TypeRegistry::Register<SpawnCusAnim>("SpawnCusAnim")
        .Field("lstCus", &SpawnCusAnim::lstCus)
        .Field("timeMin", &SpawnCusAnim::timeMin)
        .Field("timeMax", &SpawnCusAnim::timeMax)
        .Field("tdZStart", &SpawnCusAnim::tdZStart);
    return true;
}();
}  // namespace

}  // namespace game
