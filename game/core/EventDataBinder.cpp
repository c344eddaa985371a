/*
 * Connects one bus event to one member of another component. OnEnable turns the configured event
 * name into an EventName, resolves the target member through the type registry and subscribes only
 * when both succeed. Each event then goes through OnEvent, optionally through the formatter, and
 * on to Member::SetValue, which converts the std::any to JSON and has the registry write it.
 * DataText and ToFieldValue recognise the same set of types, so a new kind of event data has to be
 * added to both to work with and without formatting.
 */
#include "game/core/EventDataBinder.h"

#include <cstdint>
#include <stdexcept>
#include <typeinfo>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "game/core/EventDispatcher.h"
#include "game/core/TypeNames.h"

namespace game {

namespace {

constexpr const char* kCategory = "core";

// Runs during static initialisation; the bool only gives the lambda something to initialise.
// EventName and member are left out of the registered fields, as OnEnable works them out from the
// others.
[[maybe_unused]] const bool registered = [] {
    engine::TypeRegistry::Register<EventDataBinder>("EventDataBinder")
        .Field("eventName", &EventDataBinder::eventName)
        .Field("component", &EventDataBinder::component)
        .Field("field", &EventDataBinder::field)
        .Field("format", &EventDataBinder::format)
        .Custom(
            "formatter", engine::MemberKind::Field,
            [](const EventDataBinder& b) {
                return b.formatter ? engine::Json{{"format", b.formatter->format}} : engine::Json(nullptr);
            },
            [](EventDataBinder& b, const engine::Json& j, const engine::FieldContext&) {
                if (j.is_null()) {
                    b.formatter.reset();
                    return true;
                }
                if (!j.is_object()) return false;
                // Filled as a local first, so a rejected value leaves the component's formatter as
                // it was. Without a "format" key the default "{0}" stays, which yields the plain
                // text of the data.
                EventDataBinder::StringFilter filter;
                if (auto it = j.find("format"); it != j.end()) {
                    if (!it->is_string()) return false;
                    filter.format = it->get<std::string>();
                }
                b.formatter = filter;
                return true;
            });
    return true;
}();

// The value as the runtime prints it: numbers in the invariant form, booleans as True and False.
std::string DataText(const std::any& data) {
    // std::any_cast matches the exact stored type without conversions, so int, long and long long
    // each need their own line, and an unsigned value ends in the throw below.
    if (!data.has_value()) return {};
    if (auto* s = std::any_cast<std::string>(&data)) return *s;
    if (auto* s = std::any_cast<const char*>(&data)) return *s ? *s : "";
    if (auto* b = std::any_cast<bool>(&data)) return *b ? "True" : "False";
    if (auto* i = std::any_cast<int>(&data)) return std::to_string(*i);
    if (auto* l = std::any_cast<long>(&data)) return std::to_string(*l);
    if (auto* l = std::any_cast<long long>(&data)) return std::to_string(*l);
    if (auto* f = std::any_cast<float>(&data)) return engine::FloatToString(*f);
    if (auto* d = std::any_cast<double>(&data)) return engine::DoubleToString(*d);
    // A JSON string is unwrapped, since dump would put quotes round it.
    if (auto* j = std::any_cast<engine::Json>(&data))
        return j->is_string() ? j->get<std::string>() : j->dump();
    throw std::invalid_argument(std::string("event data of type ") + DemangledTypeName(data.type()) +
                                " has no text form");
}

}  // namespace

std::any EventDataBinder::StringFilter::Filter(const std::any& data) const {
    const std::string text = DataText(data);
    std::string out;
    std::size_t start = 0;
    // The search runs over the format and not over the output, so a "{0}" inside the data's own
    // text is not replaced again. With the format "Lv {0}/{0}" and the data 7, the matches at 3
    // and 7 append "Lv 7" and then "/7".
    for (std::size_t at; (at = format.find("{0}", start)) != std::string::npos; start = at + 3)
        out.append(format, start, at - start).append(text);
    out.append(format, start, std::string::npos);
    return out;
}

engine::Json EventDataBinder::ToFieldValue(const std::any& value) {
    if (!value.has_value()) return nullptr;
    if (auto* s = std::any_cast<std::string>(&value)) return *s;
    // A null pointer becomes JSON null here, whereas DataText turns it into empty text.
    if (auto* s = std::any_cast<const char*>(&value)) return *s ? engine::Json(*s) : engine::Json(nullptr);
    if (auto* b = std::any_cast<bool>(&value)) return *b;
    if (auto* i = std::any_cast<int>(&value)) return *i;
    if (auto* l = std::any_cast<long>(&value)) return *l;
    if (auto* l = std::any_cast<long long>(&value)) return *l;
    if (auto* f = std::any_cast<float>(&value)) return engine::FloatForJson(*f);
    if (auto* d = std::any_cast<double>(&value)) return *d;
    if (auto* j = std::any_cast<engine::Json>(&value)) return *j;
    throw std::invalid_argument(std::string("event data of type ") + DemangledTypeName(value.type()) +
                                " cannot be stored in a field");
}

EventDataBinder::Member::Member(const std::type_info& targetType, const std::string& memberName,
                                bool writable)
    : name(memberName) {
    const engine::TypeInfo* info = engine::TypeRegistry::FindByType(targetType);
    const engine::MemberInfo* found = info ? info->FindMember(memberName) : nullptr;
    const std::string typeName = info ? info->name : DemangledTypeName(targetType);
    if (!found)
        throw std::invalid_argument("Cannot find field or property named \"" + memberName + "\" of type " +
                                    typeName);
    type = found->kind == engine::MemberKind::Property ? Kind::PROPERTY : Kind::FIELD;
    if (type == Kind::PROPERTY && writable && !found->writable())
        throw std::invalid_argument("Property \"" + memberName + "\" of " + typeName + " is not writable");
}

void EventDataBinder::Member::SetValue(engine::Component& target, const std::any& value) const {
    if (!engine::TypeRegistry::Set(target, name, ToFieldValue(value)))
        throw std::invalid_argument("member \"" + name + "\" cannot take the event's data");
}

engine::Json EventDataBinder::Member::GetValue(const engine::Component& target) const {
    return engine::TypeRegistry::Get(target, name).value_or(engine::Json(nullptr));
}

void EventDataBinder::OnEnable() {
    const auto resolved = EnumParse<game::EventName>(eventName);
    EventName = resolved.value_or(game::EventName::NONE);
    // Cleared before the checks, so a failed re-enable cannot leave the accessor of an earlier
    // target in use.
    member.reset();
    engine::Component* target = component.Get();
    if (!resolved || EventName == game::EventName::NONE || !target || field.empty()) {
        engine::Log::Error(kCategory, "Either event type, component or target field is not valid");
        return;
    }
    try {
        // typeid of the dereferenced pointer gives the component's run-time class, not
        // engine::Component, so the members of the concrete type are the ones searched.
        member.emplace(typeid(*target), field, true);
    } catch (const std::invalid_argument& e) {
        const std::string where = "at EventDataBinder.OnEnable on " + gameObject()->name();
        engine::Log::Error(kCategory, std::string("Cannot find member: ") + e.what() + " " + where);
        return;
    }
    // Subscribing comes last, so a configuration that failed above adds no listener.
    EventDispatcher::Instance().AddListener(EventName,
                                            EventDispatcher::Handler(this, &EventDataBinder::OnEvent), 0);
}

void EventDataBinder::OnDisable() {
    EventDispatcher::Instance().RemoveListener(EventName,
                                               EventDispatcher::Handler(this, &EventDataBinder::OnEvent));
}

void EventDataBinder::OnEvent(game::EventName key, std::any data) {
    engine::Component* target = component.Get();
    // The handle is resolved again for each event, so a target that is gone by then skips the
    // write.
    if (!member || !target) return;
    std::any value = std::move(data);
    // The flag and the formatter are both needed; either one alone leaves the value as it came.
    // Filtering always yields a string, even for numeric data, so the target member then has to
    // accept text.
    if (format && formatter) value = formatter->Filter(value);
    member->SetValue(*target, value);
}

}  // namespace game
