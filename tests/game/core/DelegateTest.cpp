/*
 * Checks what makes two Delegate values equal and what calling one does. A table compares pairs
 * built from methods, free functions, lambdas and explicit keys; the next test counts calls
 * through a bound method and a free function. The last test deletes the engine object behind a
 * delegate and calls the delegate again, which must do nothing.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/core/Object.h"
#include "game/core/Delegate.h"

namespace game {
namespace {

int freeCalls = 0;
void FreeA() { ++freeCalls; }
void FreeB() { ++freeCalls; }

struct Target {
    int calls = 0;
    void M1() { ++calls; }
    void M2() { ++calls; }
    virtual void V() { ++calls; }
    virtual ~Target() = default;
};

// An engine object: delegates bound to it go quiet once it is deleted.
struct ObjectTarget : engine::Object {
    int calls = 0;
    void M1() { ++calls; }
};

TEST(DelegateTest, IdentityIsTargetAndMethod) {
    Target a, b;
    struct Case {
        const char* name;
        Delegate<> x, y;
        bool equal;
    };
    auto lambda = Delegate<>([] {});
    // The explicit-key rows pass the address of this static as the key, so their two lambdas count
    // as equal although each has its own type.
    static const char key = 0;
    const Case cases[] = {
        {"same target and method", {&a, &Target::M1}, {&a, &Target::M1}, true},
        {"same virtual method", {&a, &Target::V}, {&a, &Target::V}, true},
        {"other method", {&a, &Target::M1}, {&a, &Target::M2}, false},
        {"other target", {&a, &Target::M1}, {&b, &Target::M1}, false},
        {"same free function", {&FreeA}, {&FreeA}, true},
        {"other free function", {&FreeA}, {&FreeB}, false},
        {"copies of one lambda", lambda, lambda, true},
        {"two lambdas alike", Delegate<>([] {}), Delegate<>([] {}), false},
        {"explicit keys", {&a, &key, [] {}}, {&a, &key, [] {}}, true},
        {"explicit keys, other target", {&a, &key, [] {}}, {&b, &key, [] {}}, false},
    };
    for (const Case& c : cases) EXPECT_EQ(c.x == c.y, c.equal) << c.name;
}

TEST(DelegateTest, CallsTheBoundMethod) {
    Target a;
    Delegate<> d(&a, &Target::M2);
    d();
    d();
    EXPECT_EQ(a.calls, 2);
    // The counter is global and shared by FreeA and FreeB, so it is zeroed here to make the
    // expected 1 independent of earlier calls.
    freeCalls = 0;
    Delegate<> f(&FreeA);
    f();
    EXPECT_EQ(freeCalls, 1);
}

TEST(DelegateTest, BoundToADeletedEngineObjectCallsNothing) {
    auto target = std::make_unique<ObjectTarget>();
    Delegate<> d(target.get(), &ObjectTarget::M1);
    Delegate<> fresh(target.get(), &ObjectTarget::M1);
    EXPECT_EQ(d, fresh);
    d();
    EXPECT_EQ(target->calls, 1);
    target.reset();
    d();  // must not touch freed memory (the sanitizer build checks)
    SUCCEED();
}

}  // namespace
}  // namespace game
