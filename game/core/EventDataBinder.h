#pragma once
// Scene component that writes a bus event's data into a named field or property of another component
// (through the engine's field registry), optionally formatted as text first. Misconfiguration is
// reported once, as an error line, when the component is enabled; it then stays inert. A value the
// member cannot take throws out of the handler and ends that dispatch. Main thread only.
#include <any>
#include <optional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/fields/TypeRegistry.h"
#include "engine/io/Json.h"
#include "game/core/Enums.h"

namespace game {

class EventDataBinder final : public engine::ComponentOf<EventDataBinder> {
public:
    class AbstractFilter {
    public:
        virtual ~AbstractFilter() = default;
        virtual std::any Filter(const std::any& data) const = 0;
    };

    // The data's text put in place of every "{0}" of `format`.
    class StringFilter : public AbstractFilter {
    public:
        std::string format = "{0}";
        std::any Filter(const std::any& data) const override;
    };

    struct FilterData {
        std::string className;
        std::string data;
    };

    // Run-time accessor of one named member of a registered component type: a field if there is one,
    // else a property. Construction throws std::invalid_argument when there is neither, or when a
    // writable member is asked for and the property has no setter.
    class Member {
    public:
        enum class Kind { FIELD = 0, PROPERTY = 1 };

        Member(const std::type_info& type, const std::string& name, bool writable);

        // Throws std::invalid_argument when the member cannot take the value.
        void SetValue(engine::Component& target, const std::any& value) const;
        engine::Json GetValue(const engine::Component& target) const;

        Kind type = Kind::FIELD;
        // Looked up in the registry on every use, so a re-registered type never leaves it dangling.
        std::string name;
    };

    const char* TypeName() const override { return "EventDataBinder"; }

    std::string eventName;
    engine::Handle<engine::Component> component;
    std::string field;
    std::optional<StringFilter> formatter;
    bool format = false;
    game::EventName EventName = game::EventName::NONE;
    std::optional<Member> member;

    // The data value as a field value: none, bools, numbers, texts and JSON values convert.
    static engine::Json ToFieldValue(const std::any& value);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnEvent(game::EventName key, std::any data);
};

}  // namespace game
