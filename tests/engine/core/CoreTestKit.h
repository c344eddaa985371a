#pragma once
// Shared pieces of the engine core tests: a component that records its lifecycle messages into one
// log, and a fixture that starts and ends every test with a clean world.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"

namespace coretest {

inline std::vector<std::string>& Events() {
    static std::vector<std::string> events;
    return events;
}

inline void Record(const std::string& label, const char* what) { Events().push_back(label + ":" + what); }

// Records "label:Message" for each lifecycle message; optional actions run inside some of them.
class Probe : public engine::ComponentOf<Probe> {
public:
    explicit Probe(std::string label = "probe") : label(std::move(label)) {}

    std::string label;
    std::function<void(Probe&)> onAwake, onStart, onUpdate, onDestroy;
    int updates = 0;

    const char* TypeName() const override { return "Probe"; }

protected:
    void Awake() override { Act("Awake", onAwake); }
    void OnEnable() override { Record(label, "OnEnable"); }
    void Start() override { Act("Start", onStart); }
    void Update() override {
        ++updates;
        Act("Update", onUpdate);
    }
    void LateUpdate() override { Record(label, "LateUpdate"); }
    void OnDisable() override { Record(label, "OnDisable"); }
    void OnDestroy() override { Act("OnDestroy", onDestroy); }

private:
    void Act(const char* what, const std::function<void(Probe&)>& action) {
        Record(label, what);
        if (action) action(*this);
    }
};

// A component with no behaviour, for tests that only need something to own routines or timers.
class Owner : public engine::Component {};

class CoreTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::World::Reset();
        Events().clear();
    }
    void TearDown() override {
        engine::World::Reset();
        EXPECT_EQ(engine::Object::LiveCount(), 0u) << "objects outlived World::Reset";
        Events().clear();
    }
    static void Steps(int frames, float dt = 1.f / 60) {
        for (int i = 0; i < frames; ++i) engine::World::Step(dt);
    }
    // The recorded events, without the per-frame ones unless asked.
    static std::vector<std::string> Lifecycle(bool withFrames = false) {
        std::vector<std::string> out;
        for (auto& e : Events()) {
            const bool perFrame = e.ends_with(":Update") || e.ends_with(":LateUpdate");
            if (withFrames || !perFrame) out.push_back(e);
        }
        return out;
    }
};

using Lines = std::vector<std::string>;

}  // namespace coretest
