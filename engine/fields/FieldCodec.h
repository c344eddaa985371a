#pragma once
// Conversions between field values and JSON for the type registry. Supported out of the box: bool,
// integers, float, double, std::string, enums (as their number), Vec2/Vec3 ([x, y(, z)] or
// {"x":..}), Color ("RRGGBB[AA]", "#..." or [r, g, b(, a)] in 0..1), Rect ([x, y, w, h]),
// Sprite (its name), std::vector of any of these, and references (Handle<GameObject>, Handle<T> of
// a component type) written as a path from the template root ("" or "." is the root itself,
// "Panel/BtnClose" a descendant; a component reference takes the first component of that type
// on the object). A game type adds its own by specialising FieldCodec.
#include <concepts>
#include <cstdint>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/io/Json.h"
#include "engine/render/Sprite.h"

namespace engine {

// What a setter may need beyond the value: how to find objects named by path.
struct FieldContext {
    GameObject* root = nullptr;  // template root; paths resolve below it
    GameObject* Resolve(const std::string& path) const;
};

template <class T, class = void>
struct FieldCodec;  // specialise: static Json Write(const T&); static bool Read(const Json&, T&, const
                    // FieldContext&)

bool ReadNumber(const Json& j, double& out);
std::string ObjectPath(const GameObject* root, const GameObject* target);  // for writing references

template <>
struct FieldCodec<bool> {
    static Json Write(bool v) { return v; }
    static bool Read(const Json& j, bool& out, const FieldContext&);
};
template <class T>
struct FieldCodec<T, std::enable_if_t<std::is_arithmetic_v<T> && !std::is_same_v<T, bool>>> {
    static Json Write(T v) { return v; }
    static bool Read(const Json& j, T& out, const FieldContext&) {
        double d = 0;
        if (!ReadNumber(j, d)) return false;
        out = static_cast<T>(d);
        return true;
    }
};
template <class T>
struct FieldCodec<T, std::enable_if_t<std::is_enum_v<T>>> {
    static Json Write(T v) { return static_cast<std::int64_t>(v); }
    static bool Read(const Json& j, T& out, const FieldContext&) {
        double d = 0;
        if (!ReadNumber(j, d)) return false;
        out = static_cast<T>(static_cast<std::int64_t>(d));
        return true;
    }
};
template <>
struct FieldCodec<std::string> {
    static Json Write(const std::string& v) { return v; }
    static bool Read(const Json& j, std::string& out, const FieldContext&);
};
template <>
struct FieldCodec<Vec2> {
    static Json Write(const Vec2& v) { return Json::array({v.x, v.y}); }
    static bool Read(const Json& j, Vec2& out, const FieldContext&);
};
template <>
struct FieldCodec<Vec3> {
    static Json Write(const Vec3& v) { return Json::array({v.x, v.y, v.z}); }
    static bool Read(const Json& j, Vec3& out, const FieldContext&);
};
template <>
struct FieldCodec<Color> {
    static Json Write(const Color& v);  // "RRGGBBAA"
    static bool Read(const Json& j, Color& out, const FieldContext&);
};
template <>
struct FieldCodec<Rect> {
    static Json Write(const Rect& v) { return Json::array({v.x, v.y, v.width, v.height}); }
    static bool Read(const Json& j, Rect& out, const FieldContext&);
};
template <>
struct FieldCodec<Sprite> {
    static Json Write(const Sprite& v) { return v.name; }
    static bool Read(const Json& j, Sprite& out, const FieldContext&);
};
template <class T>
struct FieldCodec<std::vector<T>> {
    static Json Write(const std::vector<T>& v) {
        Json a = Json::array();
        for (const auto& e : v) a.push_back(FieldCodec<T>::Write(e));
        return a;
    }
    static bool Read(const Json& j, std::vector<T>& out, const FieldContext& ctx) {
        if (!j.is_array()) return false;
        std::vector<T> tmp;
        for (const auto& e : j) {
            T value{};
            if (!FieldCodec<T>::Read(e, value, ctx)) return false;
            tmp.push_back(std::move(value));
        }
        out = std::move(tmp);
        return true;
    }
};
template <>
struct FieldCodec<Handle<GameObject>> {
    static Json Write(const Handle<GameObject>& v);  // the target's name (no root known), or null
    static bool Read(const Json& j, Handle<GameObject>& out, const FieldContext& ctx);
};
template <class T>
struct FieldCodec<Handle<T>, std::enable_if_t<std::is_base_of_v<Component, T>>> {
    static Json Write(const Handle<T>& v) {
        T* t = v.Get();
        return t && t->gameObject() ? Json(t->gameObject()->name()) : Json(nullptr);
    }
    static bool Read(const Json& j, Handle<T>& out, const FieldContext& ctx) {
        if (j.is_null()) {
            out = nullptr;
            return true;
        }
        if (!j.is_string()) return false;
        GameObject* g = ctx.Resolve(j.get<std::string>());
        if (!g) return false;
        T* t = g->GetComponent<T>();
        if (!t) return false;
        out = t;
        return true;
    }
};

}  // namespace engine
