#pragma once
// Shaders by name and materials with named float and vector parameters for UI graphics. There are
// no real shaders: the UI renderer knows the one effect the game relies on, a cover with holes cut
// into it. A material whose shader name does not contain "None" cuts a hole per centre set:
// "_Center1" (and "_Center2" when the name contains "Two") is the hole's centre in the graphic's
// local space and "_SliderX<i>" / "_SliderY<i>" its half width and half height. Holes are
// rectangles whatever the shape the name suggests. A material is shared on purpose: graphics that
// use the same one see every change (as the tutorial overlay expects).
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/Math.h"
#include "engine/fields/FieldCodec.h"

namespace engine {

struct Vector4 {
    float x = 0, y = 0, z = 0, w = 0;
    constexpr bool operator==(const Vector4&) const = default;
};

struct Shader {
    std::string name;
    static Shader Find(std::string_view name) { return Shader{std::string(name)}; }
    bool operator==(const Shader&) const = default;
};

class Material {
public:
    explicit Material(Shader shader) : shader_(std::move(shader)) {}
    const Shader& shader() const { return shader_; }
    void SetShader(Shader s) { shader_ = std::move(s); }

    void SetFloat(std::string_view name, float v) { floats_[std::string(name)] = v; }
    float GetFloat(std::string_view name) const;
    void SetVector(std::string_view name, Vector4 v) { vectors_[std::string(name)] = v; }
    Vector4 GetVector(std::string_view name) const;
    bool HasProperty(std::string_view name) const;

    // The holes this material cuts, in the graphic's local space (see above).
    int HoleCount() const;
    Rect Hole(int index) const;  // index 1 or 2

private:
    Shader shader_;
    std::map<std::string, float, std::less<>> floats_;
    std::map<std::string, Vector4, std::less<>> vectors_;
};

template <>
struct FieldCodec<Shader> {
    static Json Write(const Shader& s) { return s.name; }
    static bool Read(const Json& j, Shader& out, const FieldContext&) {
        if (!j.is_string()) return false;
        out = Shader::Find(j.get<std::string>());
        return true;
    }
};

}  // namespace engine
