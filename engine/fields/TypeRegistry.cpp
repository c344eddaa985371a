/*
 * Keeps one process-wide table of component types and serves name lookups, creation and member
 * access from it. A builder fills the entry that Add returns; later Get and Set find that entry by
 * the component's exact dynamic type, walk its base chain for the member and call the stored
 * getter or setter. A base has to be registered before a derived type names it with Base, because
 * the pointer is looked up at that moment and stays null otherwise.
 */
#include "engine/fields/TypeRegistry.h"

#include <map>
#include <memory>

#include "engine/core/Log.h"

namespace engine {
namespace {

constexpr const char* kCategory = "Fields";

struct State {
    // Owns the entries. Both maps hold plain pointers to them, which survive growth of the vector
    // because each entry has its own allocation.
    std::vector<std::unique_ptr<TypeInfo>> types;
    std::map<std::string, TypeInfo*, std::less<>> byName;
    std::map<std::type_index, TypeInfo*> byType;
};

State& S() {
    // Built on the first call, so registrations run by static initialisers in other files find it
    // ready.
    static State s;
    return s;
}

const MemberInfo* Find(const TypeInfo* info, std::string_view member, MemberKind kind) {
    // The nearest type wins, and within one type the entry added first.
    for (const TypeInfo* t = info; t; t = t->base)
        for (const MemberInfo& m : t->members)
            if (m.kind == kind && m.name == member) return &m;
    return nullptr;
}

}  // namespace

const MemberInfo* TypeInfo::FindMember(std::string_view member) const {
    // The whole chain is searched for a field before any property, so a base's field beats a
    // derived type's property of the same name.
    if (const MemberInfo* m = Find(this, member, MemberKind::Field)) return m;
    return Find(this, member, MemberKind::Property);
}

TypeInfo& TypeRegistry::Add(std::string name, const std::type_info& type,
                            std::function<Component*(GameObject&)> create) {
    State& s = S();
    TypeInfo* info = nullptr;
    if (auto it = s.byType.find(type); it != s.byType.end()) {
        info = it->second;  // re-registration keeps the object, so bases pointing at it stay valid
        // Without this, a type registered again under a new name would still be found by the old
        // one.
        std::erase_if(s.byName, [info](const auto& p) { return p.second == info; });
        info->members.clear();
        info->base = nullptr;
    } else {
        s.types.push_back(std::make_unique<TypeInfo>());
        info = s.types.back().get();
    }
    info->name = name;
    info->type = type;
    info->create = std::move(create);
    s.byName[std::move(name)] = info;
    s.byType[type] = info;
    return *info;
}

const TypeInfo* TypeRegistry::Find(std::string_view name) {
    auto& byName = S().byName;
    auto it = byName.find(name);
    return it == byName.end() ? nullptr : it->second;
}

const TypeInfo* TypeRegistry::FindByType(const std::type_info& type) {
    auto& byType = S().byType;
    auto it = byType.find(type);
    return it == byType.end() ? nullptr : it->second;
}

const TypeInfo* TypeRegistry::FindFor(const Component& component) { return FindByType(typeid(component)); }

std::vector<std::string> TypeRegistry::Names() {
    std::vector<std::string> out;
    for (const auto& [name, info] : S().byName) out.push_back(name);
    return out;
}

Component* TypeRegistry::Create(std::string_view typeName, GameObject& owner) {
    const TypeInfo* info = Find(typeName);
    if (!info || !info->create) {
        ENGINE_LOG_WARNING(kCategory, "Unknown or abstract component type \"{}\" on {}", typeName,
                           owner.name());
        return nullptr;
    }
    return info->create(owner);
}

std::optional<Json> TypeRegistry::Get(const Component& component, std::string_view member) {
    const TypeInfo* info = FindFor(component);
    // A registered member called "enabled" hides the built-in one, which works for unregistered
    // types too.
    if (const MemberInfo* m = info ? info->FindMember(member) : nullptr) return m->get(component);
    if (member == "enabled") return Json(component.enabled());
    return std::nullopt;
}

bool TypeRegistry::Set(Component& component, std::string_view member, const Json& value,
                       const FieldContext& ctx) {
    const TypeInfo* info = FindFor(component);
    if (const MemberInfo* m = info ? info->FindMember(member) : nullptr)
        return m->writable() && m->set(component, value, ctx);
    if (member == "enabled" && value.is_boolean()) {
        component.SetEnabled(value.get<bool>());
        return true;
    }
    return false;
}

}  // namespace engine
