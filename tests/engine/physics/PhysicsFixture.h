/*
 * Gives each physics test an empty world and a readable record of the callbacks it causes. A
 * Recorder put on an object turns collision, trigger and pointer callbacks into text lines of a
 * Log that the test declares and the Recorder only points to, so the Log must exist for as long as
 * callbacks can arrive. The fixture resets the world around each test and advances it in whole
 * frames, after which the test reads the Log.
 */
#pragma once
// Shared by the physics tests: a clean world per test and a component that writes down what it hears.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/ColliderPointer.h"
#include "engine/physics/Contact2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/PhysicsWorld2D.h"

namespace engine {

struct Log {
    std::vector<std::string> lines;
    std::vector<Collision2D> collisions;
    bool calledInsideStep = false;

    // Matches by substring, so "pin:Up" also counts "pin:UpAsButton", and "Down" counts the lines
    // of every label.
    int Count(const std::string& fragment) const {
        return static_cast<int>(std::count_if(lines.begin(), lines.end(), [&](const std::string& l) {
            return l.find(fragment) != std::string::npos;
        }));
    }
    // Needs the whole line, unlike Count. A line that is absent gives lines.size(), not -1, so it
    // compares as later than all recorded lines.
    long IndexOf(const std::string& line) const {
        return std::find(lines.begin(), lines.end(), line) - lines.begin();
    }
};

// Lines read "<label>:<report>:<other object's tag>" ("-" when the other side is gone).
class Recorder : public ComponentOf<Recorder>, public ContactListener2D, public PointerListener2D {
public:
    Recorder(Log* log, std::string label) : log(log), label(std::move(label)) {}
    Log* log;
    std::string label;
    std::function<void()> onEnter;

    void OnCollisionEnter2D(const Collision2D& c) override {
        Write("CollisionEnter", c.collider);
        log->collisions.push_back(c);
        // Runs after the line and the collision are stored, so the callback can already read both.
        if (onEnter) onEnter();
    }
    void OnCollisionExit2D(const Collision2D& c) override { Write("CollisionExit", c.collider); }
    void OnTriggerEnter2D(Collider2D* other) override { Write("TriggerEnter", other); }
    void OnTriggerExit2D(Collider2D* other) override { Write("TriggerExit", other); }
    void OnMouseEnter() override { Write("Enter"); }
    void OnMouseExit() override { Write("Exit"); }
    void OnMouseDown() override { Write("Down"); }
    void OnMouseDrag() override { Write("Drag"); }
    void OnMouseUp() override { Write("Up"); }
    void OnMouseUpAsButton() override { Write("UpAsButton"); }

private:
    void Write(const std::string& what, Collider2D* other) {
        // Once set, the flag stays set for the life of the Log. Pointer lines use the other
        // overload and don't touch it.
        if (PhysicsWorld2D::Get().world().IsLocked()) log->calledInsideStep = true;
        log->lines.push_back(label + ":" + what + ":" + (other ? other->tag() : std::string("-")));
    }
    void Write(const std::string& what) { log->lines.push_back(label + ":" + what); }
};

class PhysicsFixture : public ::testing::Test {
protected:
    void SetUp() override { Clean(); }
    void TearDown() override { Clean(); }
    static void Clean() {
        World::Reset();  // also clears physics and the pointer's colliders
        Collider2D::SetOutlineProvider(nullptr);
    }
    // Frames of 1/60 s on the test clock; physics runs at the fixed step.
    static void Run(float seconds) {
        // Adding a half before the cast rounds to the nearest frame: 0.1 s gives 6 frames, and
        // less than 1/120 s gives none.
        int frames = static_cast<int>(seconds * 60 + 0.5f);
        for (int i = 0; i < frames; ++i) World::Step(1.f / 60);
    }
};

}  // namespace engine
