/*
 * Tests the two components that connect scene objects to the EventDispatcher singleton:
 * EventListener runs its handler when the named event is dispatched, and EventDataBinder writes
 * the event's data into a registered member of another component. Both find their event by its
 * text name when they become active, so each test fills in the fields on an inactive object and
 * then activates it. Events are then dispatched directly, and the results are read from Target,
 * from the captured log or from the dispatcher's listener counts. The world is reset around each
 * test because the dispatcher is shared.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/fields/TypeRegistry.h"
#include "game/core/EventDataBinder.h"
#include "game/core/EventDispatcher.h"
#include "game/core/EventListener.h"

namespace game {
namespace {

// A bind target with a field, a property of the same name, a text property and a read-only one.
class Target : public engine::ComponentOf<Target> {
public:
    int amount = 0;          // field "amount"
    int amountProperty = 0;  // behind the property "amount"
    std::string label;
    const std::string& Label() const { return label; }
    void SetLabel(const std::string& v) { label = v; }
    int Fixed() const { return 7; }
};

// Runs during static initialisation, before any test, because the binder looks members up by their
// registered names. "BindTarget" is the type name that its error messages show. The variable
// itself is never read, hence maybe_unused.
[[maybe_unused]] const bool registered = [] {
    engine::TypeRegistry::Register<Target>("BindTarget")
        .Field("amount", &Target::amount)
        .Property(
            "amount", [](const Target& t) { return t.amountProperty; },
            [](Target& t, int v) { t.amountProperty = v; })
        .Property("text", &Target::Label, &Target::SetLabel)
        .Property("fixed", &Target::Fixed);
    return true;
}();

class EventBusComponentsTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::World::Reset();
        target = engine::GameObject::Create("target")->AddComponent<Target>();
    }
    void TearDown() override { engine::World::Reset(); }

    // Adds up the listeners of every named event, so a listener registered under the wrong event
    // would show up too, not just one under the expected event.
    static int TotalListeners() {
        int n = 0;
        for (const auto& [value, name] : EnumNames<EventName>::items)
            n += EventDispatcher::Instance().ListenerCount(value);
        return n;
    }
    // A binder configured before it is enabled, as a scene would.
    EventDataBinder* MakeBinder(const std::string& eventName, engine::Component* component,
                                const std::string& field) {
        engine::GameObject* object = engine::GameObject::Create("binder");
        object->SetActive(false);
        auto* binder = object->AddComponent<EventDataBinder>();
        binder->eventName = eventName;
        binder->component = component;
        binder->field = field;
        // Activation is the point where the binder checks its settings and subscribes. A test that
        // expects a logged error must therefore create its LogCapture before calling MakeBinder.
        object->SetActive(true);
        return binder;
    }
    Target* target = nullptr;
};

TEST_F(EventBusComponentsTest, ListenerRunsItsActionsWhileEnabled) {
    engine::GameObject* object = engine::GameObject::Create("listener");
    object->SetActive(false);
    auto* listener = object->AddComponent<EventListener>();
    listener->eventName = "ShowNavi";
    int runs = 0;
    listener->handler.Connect([&] { ++runs; });
    object->SetActive(true);
    EventDispatcher::Instance().Dispatch(EventName::ShowNavi, 3);
    // Disabling takes the listener out of the dispatcher, so the second dispatch leaves runs at 1
    // and the total drops to 0.
    listener->SetEnabled(false);
    EventDispatcher::Instance().Dispatch(EventName::ShowNavi, 3);
    EXPECT_EQ(runs, 1);
    EXPECT_EQ(TotalListeners(), 0);
}

TEST_F(EventBusComponentsTest, ListenerWithAMisspelledNameOrNoneRegistersNothingSilently) {
    engine::LogCapture log;
    // Names must match exactly: "showNavi" differs from ShowNavi only in the case of one letter,
    // and "ShowNav" only lacks the last one. Unlike the binder, the listener logs nothing about
    // it.
    for (const char* name : {"showNavi", "ShowNav", "NONE", ""}) {
        engine::GameObject* object = engine::GameObject::Create(name);
        object->SetActive(false);
        object->AddComponent<EventListener>()->eventName = name;
        object->SetActive(true);
    }
    EXPECT_EQ(TotalListeners(), 0);
    EXPECT_TRUE(log.Lines().empty());
}

// Scenes name events by their spelling, odd ones included; a changed name or value would leave a scene
// listener silently deaf.
TEST_F(EventBusComponentsTest, SceneNamesResolveToTheirEventValues) {
    // An added or dropped event name fails here even if the names sampled below keep their values.
    EXPECT_EQ(EnumCount<EventName>(), 37u);
    const std::pair<const char*, int> cases[] = {
        {"ChangeLanguage", 4},       {"ShowNavi", 8},        {"HideNavi", 9},
        {"HideCombo", 13},           {"GetPositionTut", 19}, {"DeSelectMail", 25},
        {"ShowHandPlay", 27},        {"HideHandPlay", 30},   {"ScaleIcontyleTopbar", 31},
        {"ReloadFisrtPurchase", 33}, {"ResetUIConvert", 36},
    };
    for (const auto& [name, value] : cases) {
        const auto parsed = EnumParse<EventName>(name);
        ASSERT_TRUE(parsed.has_value()) << name;
        EXPECT_EQ(static_cast<int>(*parsed), value) << name;
    }
}

TEST_F(EventBusComponentsTest, BinderFormatsTheGrantedAmountIntoATextProperty) {
    EventDataBinder* binder = MakeBinder("ResetUIConvert", target, "text");
    // The binder is already enabled at this point, so format and formatter are read at dispatch
    // time and not fixed on activation. A default StringFilter turns 250 into plain "250".
    binder->format = true;
    binder->formatter = EventDataBinder::StringFilter{};
    EventDispatcher::Instance().Dispatch(EventName::ResetUIConvert, 250);
    EXPECT_EQ(target->label, "250");
    // Every {0} is replaced, not just the first: 40 gives "-40 coins (40)".
    binder->formatter->format = "-{0} coins ({0})";
    EventDispatcher::Instance().Dispatch(EventName::ResetUIConvert, 40);
    EXPECT_EQ(target->label, "-40 coins (40)");
}

TEST_F(EventBusComponentsTest, BinderPrefersTheFieldOverAPropertyOfTheSameName) {
    // Target registers "amount" twice, as a field and as a property. The 5 has to land in the
    // field while the value behind the property stays 0.
    MakeBinder("ResetUIConvert", target, "amount");
    EventDispatcher::Instance().Dispatch(EventName::ResetUIConvert, 5);
    EXPECT_EQ(target->amount, 5);
    EXPECT_EQ(target->amountProperty, 0);
}

TEST_F(EventBusComponentsTest, BinderMisconfigurationIsLoggedOnceAndStaysInert) {
    struct Case {
        const char* event;
        bool withComponent;
        const char* field;
        const char* logged;
    };
    // The first four rows share one message, since a bad event, a null component and an empty
    // field name are refused together. The last two pass that check and fail in the member lookup:
    // "missing" does not exist, and "fixed" was registered with a getter but no setter.
    const Case cases[] = {
        {"NoSuchEvent", true, "amount", "Either event type, component or target field is not valid"},
        {"NONE", true, "amount", "Either event type, component or target field is not valid"},
        {"ResetUIConvert", false, "amount", "Either event type, component or target field is not valid"},
        {"ResetUIConvert", true, "", "Either event type, component or target field is not valid"},
        {"ResetUIConvert", true, "missing",
         "Cannot find member: Cannot find field or property named \"missing\" of type BindTarget"},
        {"ResetUIConvert", true, "fixed",
         "Cannot find member: Property \"fixed\" of BindTarget is not writable"},
    };
    for (const Case& c : cases) {
        // A new capture for each row, so the count of 1 belongs to that row alone.
        engine::LogCapture log;
        MakeBinder(c.event, c.withComponent ? target : nullptr, c.field);
        EXPECT_EQ(log.Count(engine::LogLevel::Error), 1) << c.event << "/" << c.field;
        EXPECT_TRUE(log.Contains(c.logged)) << c.event << "/" << c.field;
    }
    EXPECT_EQ(TotalListeners(), 0);
}

TEST_F(EventBusComponentsTest, DataTheMemberCannotTakeEndsTheDispatch) {
    bool laterRan = false;
    struct Earlier {
        bool* flag;
        void On(EventName, std::any) { *flag = true; }
    } earlier{&laterRan};
    // Registered before the binder, so it would run after it (newest first).
    EventDispatcher::Instance().AddListener(EventName::KickMember,
                                            EventDispatcher::Handler(&earlier, &Earlier::On), 0);
    MakeBinder("KickMember", target, "amount");
    // The bound field is an int and the event carries a string. The binder's exception leaves
    // Dispatch and reaches the caller, so listeners further down the order, here Earlier, are not
    // run.
    EXPECT_THROW(EventDispatcher::Instance().Dispatch(EventName::KickMember, std::string("not a number")),
                 std::invalid_argument);
    EXPECT_FALSE(laterRan);
    // The dispatcher outlives this test and the handler points to a local struct, so it must be
    // removed by hand. A newly built handler with the same target and method is enough to find it.
    EventDispatcher::Instance().RemoveListener(EventName::KickMember,
                                               EventDispatcher::Handler(&earlier, &Earlier::On));
}

TEST_F(EventBusComponentsTest, BinderStopsWritingOnceDisabled) {
    EventDataBinder* binder = MakeBinder("ClaimMail", target, "amount");
    binder->SetEnabled(false);
    EventDispatcher::Instance().Dispatch(EventName::ClaimMail, 9);
    EXPECT_EQ(target->amount, 0);
}

}  // namespace
}  // namespace game
