#pragma once
// Component types by name: a factory (so templates can create them) and their fields and properties
// by name, read and written as JSON values (for templates and for the game's scene data binder).
//
//   TypeRegistry::Register<Image>("Image")
//       .Base<Graphic>()                                          // inherits Graphic's entries
//       .Property("fillAmount", &Image::fillAmount, &Image::SetFillAmount)
//       .Field("preserveAspect", &Image::preserveAspect);         // a public data member
//
// A field and a property of the same name: the field wins (looked up first). Properties without a
// setter are read-only. Every type has the built-in property "enabled".
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <typeindex>
#include <typeinfo>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/fields/FieldCodec.h"
#include "engine/io/Json.h"

namespace engine {

enum class MemberKind { Field, Property };

struct MemberInfo {
    std::string name;
    MemberKind kind = MemberKind::Field;
    std::function<Json(const Component&)> get;
    std::function<bool(Component&, const Json&, const FieldContext&)> set;  // empty: read-only
    bool writable() const { return static_cast<bool>(set); }
};

struct TypeInfo {
    std::string name;
    std::type_index type = typeid(void);
    std::function<Component*(GameObject&)> create;  // adds the component to the object
    std::vector<MemberInfo> members;
    const TypeInfo* base = nullptr;

    // Field first, then property, along the base chain.
    const MemberInfo* FindMember(std::string_view member) const;
};

class TypeRegistry {
public:
    template <class T>
    class Builder {
    public:
        using Type = T;
        explicit Builder(TypeInfo& info) : info_(info) {}
        template <class B>
        Builder& Base() {
            info_.base = TypeRegistry::FindByType(typeid(B));
            return *this;
        }
        template <class V>
        Builder& Field(std::string name, V T::*member) {
            MemberInfo m{std::move(name), MemberKind::Field, {}, {}};
            m.get = [member](const Component& c) {
                return FieldCodec<V>::Write(static_cast<const T&>(c).*member);
            };
            m.set = [member](Component& c, const Json& j, const FieldContext& ctx) {
                return FieldCodec<V>::Read(j, static_cast<T&>(c).*member, ctx);
            };
            info_.members.push_back(std::move(m));
            return *this;
        }
        // A field kept behind a getter and a setter (so that the class sees it written): looked up as a
        // field, read and written like Property.
        template <class G, class S>
        Builder& Field(std::string name, G getter, S setter) {
            Property(std::move(name), getter, setter);
            info_.members.back().kind = MemberKind::Field;
            return *this;
        }
        // Getter returning V (by value or const ref); setter taking V (by value or const ref), or none.
        template <class G, class S = std::nullptr_t>
        Builder& Property(std::string name, G getter, S setter = nullptr) {
            using V = std::decay_t<std::invoke_result_t<G, const T&>>;
            MemberInfo m{std::move(name), MemberKind::Property, {}, {}};
            m.get = [getter](const Component& c) {
                return FieldCodec<V>::Write(std::invoke(getter, static_cast<const T&>(c)));
            };
            if constexpr (!std::is_same_v<S, std::nullptr_t>) {
                m.set = [getter, setter](Component& c, const Json& j, const FieldContext& ctx) {
                    V value = std::invoke(getter, static_cast<const T&>(c));
                    if (!FieldCodec<V>::Read(j, value, ctx)) return false;
                    std::invoke(setter, static_cast<T&>(c), value);
                    return true;
                };
            }
            info_.members.push_back(std::move(m));
            return *this;
        }
        // A reference property over a pointer getter and setter (U: GameObject or a component type),
        // read and written as a path like Handle fields.
        template <class U>
        Builder& Reference(std::string name, U* (T::*get)() const, void (T::*set)(U*)) {
            return Custom(
                std::move(name), MemberKind::Property,
                [get](const T& t) { return FieldCodec<Handle<U>>::Write(Handle<U>((t.*get)())); },
                [set](T& t, const Json& j, const FieldContext& ctx) {
                    Handle<U> h;
                    if (!FieldCodec<Handle<U>>::Read(j, h, ctx)) return false;
                    (t.*set)(h.Get());
                    return true;
                });
        }
        // A property from free functions (for values a class keeps in a different shape).
        Builder& Custom(std::string name, MemberKind kind, std::function<Json(const T&)> get,
                        std::function<bool(T&, const Json&, const FieldContext&)> set) {
            MemberInfo m{std::move(name), kind, {}, {}};
            m.get = [get](const Component& c) { return get(static_cast<const T&>(c)); };
            if (set)
                m.set = [set](Component& c, const Json& j, const FieldContext& ctx) {
                    return set(static_cast<T&>(c), j, ctx);
                };
            info_.members.push_back(std::move(m));
            return *this;
        }

    private:
        TypeInfo& info_;
    };

    // Registers (or re-registers, replacing the entry) a default-constructible component type.
    template <class T>
    static Builder<T> Register(std::string name) {
        TypeInfo& info =
            Add(std::move(name), typeid(T), [](GameObject& g) -> Component* { return g.AddComponent<T>(); });
        return Builder<T>(info);
    }

    // A base type that is never created on its own; concrete types inherit its members with Base<B>().
    template <class T>
    static Builder<T> RegisterAbstract(std::string name) {
        return Builder<T>(Add(std::move(name), typeid(T), nullptr));
    }

    static const TypeInfo* Find(std::string_view name);
    static const TypeInfo* FindByType(const std::type_info& type);
    static const TypeInfo* FindFor(const Component& component);  // by the dynamic type
    static std::vector<std::string> Names();
    // Moves at every registration, so a caller keeping TypeInfo or MemberInfo pointers knows to drop them.
    static std::uint64_t Generation();

    // Adds a component of a registered type to the object; null (logged) for unknown names.
    static Component* Create(std::string_view typeName, GameObject& owner);

    static std::optional<Json> Get(const Component& component, std::string_view member);
    // False (not logged) when the member is unknown, read-only or the value does not convert.
    static bool Set(Component& component, std::string_view member, const Json& value,
                    const FieldContext& ctx = {});

private:
    static TypeInfo& Add(std::string name, const std::type_info& type,
                         std::function<Component*(GameObject&)> create);
};

}  // namespace engine
