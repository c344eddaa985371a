// The effect component types and their members by name. Ranges are a number or [min, max]; gradients
// are {"colors": [[t, colour]...], "alphas": [[t, a]...]}; bursts are [{"time", "count", "cycles",
// "interval"}...].
#include "engine/fx/FxTypes.h"

#include "engine/fields/TypeRegistry.h"
#include "engine/fx/LineRenderer.h"
#include "engine/fx/ParticleSystem.h"
#include "engine/fx/TrailRenderer.h"

namespace engine {

// Has to be declared before the registrations below, whose Field calls instantiate the codec for
// the member's type.
template <>
struct FieldCodec<MinMax> {
    // Equal ends collapse to a single number: 2 and 2 give 2, while 1 and 3 give [1, 3]. Read
    // accepts both shapes.
    static Json Write(const MinMax& v) { return v.min == v.max ? Json(v.min) : Json::array({v.min, v.max}); }
    static bool Read(const Json& j, MinMax& out, const FieldContext&) {
        if (j.is_number()) {
            out = MinMax(j.get<float>());
            return true;
        }
        // The size is tested before the elements are touched. The order of the two numbers is not
        // checked here, so [3, 1] is passed on as written.
        if (j.is_array() && j.size() == 2 && j[0].is_number() && j[1].is_number()) {
            out = MinMax(j[0].get<float>(), j[1].get<float>());
            return true;
        }
        return false;
    }
};

template <>
struct FieldCodec<Gradient> {
    static Json Write(const Gradient& g) { return g.ToJson(); }
    static bool Read(const Json& j, Gradient& out, const FieldContext&) {
        auto g = Gradient::FromJson(j);
        // A failed parse returns before the assignment, so the gradient already in the field
        // survives.
        if (!g) return false;
        out = std::move(*g);
        return true;
    }
};

namespace {

// Shared by the particle, line and trail registrations. Works for any T that has these getters and
// setters, and appends to the entry the builder refers to.
template <class T>
void SortingMembers(TypeRegistry::Builder<T>& b) {
    b.Property("sortingLayerName", &T::sortingLayerName, [](T& r, const std::string& n) {
         r.SetSortingLayerName(n);
     }).Property("sortingOrder", &T::sortingOrder, [](T& r, int o) { r.SetSortingOrder(o); });
}

void RegisterParticles() {
    // The builder only holds a reference to the registry's entry, so this local copy and the later
    // SortingMembers call extend the same member list.
    auto b = TypeRegistry::Register<ParticleSystem>("ParticleSystem");
    // These entries read and write the data members directly, with no setter run. The members
    // further down use Custom because their JSON form needs its own conversion.
    b.Field("duration", &ParticleSystem::duration)
        .Field("loop", &ParticleSystem::loop)
        .Field("playOnAwake", &ParticleSystem::playOnAwake)
        .Field("startLifetime", &ParticleSystem::startLifetime)
        .Field("startSpeed", &ParticleSystem::startSpeed)
        .Field("startSize", &ParticleSystem::startSize)
        .Field("startColor", &ParticleSystem::startColor)
        .Field("gravityModifier", &ParticleSystem::gravityModifier)
        .Field("maxParticles", &ParticleSystem::maxParticles)
        .Field("rateOverTime", &ParticleSystem::rateOverTime)
        .Field("shapeRadius", &ParticleSystem::shapeRadius)
        .Field("direction", &ParticleSystem::direction)
        .Field("spreadAngle", &ParticleSystem::spreadAngle)
        .Field("sprite", &ParticleSystem::sprite)
        .Custom(
            "simulationSpace", MemberKind::Field,
            [](const ParticleSystem& p) {
                return Json(p.simulationSpace == SimulationSpace::World ? "World" : "Local");
            },
            [](ParticleSystem& p, const Json& j, const FieldContext&) {
                // Exact, case-sensitive match. Numbers, null and other strings compare unequal to
                // both and are refused before anything is written, so the choice below can treat
                // "not World" as Local.
                if (j != "World" && j != "Local") return false;
                p.simulationSpace = j == "World" ? SimulationSpace::World : SimulationSpace::Local;
                return true;
            })
        .Custom(
            "clock", MemberKind::Field,
            [](const ParticleSystem& p) { return Json(p.clock == Clock::Real ? "Real" : "Game"); },
            [](ParticleSystem& p, const Json& j, const FieldContext&) {
                // Same scheme as simulationSpace: only the two exact names get through, otherwise
                // the clock keeps its value.
                if (j != "Real" && j != "Game") return false;
                p.clock = j == "Real" ? Clock::Real : Clock::Game;
                return true;
            })
        .Custom(
            "colorOverLifetime", MemberKind::Field,
            [](const ParticleSystem& p) {
                // No gradient is written as null, which the setter below turns back into no
                // gradient.
                return p.colorOverLifetime ? p.colorOverLifetime->ToJson() : Json(nullptr);
            },
            [](ParticleSystem& p, const Json& j, const FieldContext&) {
                // Null removes the gradient altogether. That differs from {}, which parses to a
                // gradient without keys and evaluates to white.
                if (j.is_null()) {
                    p.colorOverLifetime.reset();
                    return true;
                }
                auto g = Gradient::FromJson(j);
                if (g) p.colorOverLifetime = std::move(*g);
                // Still true after the move above, since moving out the contained value does not
                // empty the optional.
                return g.has_value();
            })
        .Custom(
            "bursts", MemberKind::Field,
            [](const ParticleSystem& p) {
                // Starts as an array so that an effect without bursts is written as [] and not
                // null, which the setter would refuse.
                Json out = Json::array();
                for (const auto& b : p.bursts)
                    out.push_back({{"time", b.time},
                                   {"count", b.count},
                                   {"cycles", b.cycles},
                                   {"interval", b.interval}});
                return out;
            },
            [](ParticleSystem& p, const Json& j, const FieldContext&) {
                if (!j.is_array()) return false;
                // Collected aside and moved in at the end, so one bad entry leaves the existing
                // bursts untouched.
                std::vector<ParticleBurst> bursts;
                for (const Json& b : j) {
                    if (!b.is_object()) return false;
                    // Absent keys take these defaults: {"time": 0.5} becomes time 0.5, count 10,
                    // cycles 1, interval 0.01. The order must match the members of ParticleBurst.
                    bursts.push_back({b.value("time", 0.f), b.value("count", 10), b.value("cycles", 1),
                                      b.value("interval", 0.01f)});
                }
                p.bursts = std::move(bursts);
                return true;
            });
    SortingMembers(b);
}

void RegisterLines() {
    auto line = TypeRegistry::Register<LineRenderer>("LineRenderer");
    // Properties go through the setters, so the order of writes matters: startColor and endColor
    // rebuild the gradient with two keys. Setting a three-key colorGradient and then startColor
    // loses the middle key, while the other order keeps all three.
    line.Property("positions", &LineRenderer::positions, &LineRenderer::SetPositions)
        .Property("startWidth", &LineRenderer::startWidth, &LineRenderer::SetStartWidth)
        .Property("endWidth", &LineRenderer::endWidth, &LineRenderer::SetEndWidth)
        .Property("colorGradient", &LineRenderer::colorGradient, &LineRenderer::SetColorGradient)
        .Property("startColor", &LineRenderer::startColor, &LineRenderer::SetStartColor)
        .Property("endColor", &LineRenderer::endColor, &LineRenderer::SetEndColor)
        .Property("useWorldSpace", &LineRenderer::useWorldSpace, &LineRenderer::SetUseWorldSpace);
    SortingMembers(line);
    auto trail = TypeRegistry::Register<TrailRenderer>("TrailRenderer");
    trail.Property("time", &TrailRenderer::time, &TrailRenderer::SetTime)
        .Property("minVertexDistance", &TrailRenderer::minVertexDistance,
                  &TrailRenderer::SetMinVertexDistance)
        .Property("startWidth", &TrailRenderer::startWidth, &TrailRenderer::SetStartWidth)
        .Property("endWidth", &TrailRenderer::endWidth, &TrailRenderer::SetEndWidth)
        .Property("colorGradient", &TrailRenderer::colorGradient, &TrailRenderer::SetColorGradient)
        .Property("emitting", &TrailRenderer::emitting, &TrailRenderer::SetEmitting);
    SortingMembers(trail);
}

}  // namespace

void RegisterFxTypes() {
    static bool done = false;
    // Reached both from the initialiser below and from LineRenderer::Awake. Registering again
    // would clear the member lists and build them anew.
    if (done) return;
    done = true;
    RegisterParticles();
    RegisterLines();
}

// The comma expression exists to run the call during static initialisation; the value itself is
// just true.
const bool kFxTypesRegistered = (RegisterFxTypes(), true);

}  // namespace engine
