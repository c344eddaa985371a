#include "engine/fields/TypeRegistry.h"

#include <algorithm>
#include <memory>
#include <unordered_map>

#include "engine/core/Log.h"

namespace engine {
namespace {

constexpr const char* kCategory = "Fields";
constexpr std::size_t kMembersReserved = 8;

// Hashed: every component type registers at start-up, and templates look types up by name and by
// dynamic type for each object and field they build.
struct State {
    State() {
        types.reserve(1024);
        byName.reserve(1024);  // room for every type the game registers, without rehashing
        byType.reserve(1024);
    }
    std::vector<std::unique_ptr<TypeInfo>> types;
    std::unordered_map<std::string_view, TypeInfo*> byName;  // views of TypeInfo::name
    std::unordered_map<std::type_index, TypeInfo*> byType;
    std::uint64_t generation = 0;
};

State& S() {
    // Never destroyed: objects torn down at exit may still look their types up, and freeing every
    // entry at exit would only cost time.
    static State* const s = new State;
    return *s;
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
    ++s.generation;
    auto [slot, fresh] = s.byType.try_emplace(type, nullptr);
    if (fresh) {
        slot->second = s.types.emplace_back(std::make_unique<TypeInfo>()).get();
        // Types register about eight members each: room for them up front spares the vector's
        // regrowths (and the moves of every member's functions) at load.
        slot->second->members.reserve(kMembersReserved);
    } else {
        // Re-registration keeps the object, so bases pointing at it stay valid. Its old name goes
        // unless another type has taken that name since.
        if (auto named = s.byName.find(slot->second->name);
            named != s.byName.end() && named->second == slot->second)
            s.byName.erase(named);
        slot->second->members.clear();
        slot->second->base = nullptr;
    }
    TypeInfo* info = slot->second;
    info->name = std::move(name);
    info->type = type;
    info->create = std::move(create);
    // A type that held this name loses it; its key is a view of that type's own name, so it is replaced.
    if (auto [named, added] = s.byName.try_emplace(info->name, info); !added) {
        s.byName.erase(named);
        s.byName.emplace(info->name, info);
    }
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

std::uint64_t TypeRegistry::Generation() { return S().generation; }

std::vector<std::string> TypeRegistry::Names() {
    std::vector<std::string> out;
    out.reserve(S().byName.size());
    for (const auto& [name, info] : S().byName) out.emplace_back(name);
    std::sort(out.begin(), out.end());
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
