/*
 * Converts field values to and from JSON, accepting several spellings of a value on reading. The
 * vector, rectangle and color readers share ReadFloats, which takes an array by position or an
 * object by member name. They fill a local copy first and assign the result only on success, so a
 * rejected value leaves the field as it was. Object references are read as paths, which
 * FieldContext resolves from its root.
 */
#include "engine/fields/FieldCodec.h"

#include <cstdio>

#include "engine/render/TextLayout.h"

namespace engine {
namespace {

// Elements past the first n are ignored, while a shorter array is refused. On failure some of
// `out` may already be overwritten, so callers pass a scratch array rather than the field itself.
bool ReadFloats(const Json& j, float* out, int n, const char* const* names) {
    if (j.is_array()) {
        if (static_cast<int>(j.size()) < n) return false;
        for (int i = 0; i < n; ++i) {
            double d = 0;
            if (!ReadNumber(j[i], d)) return false;
            out[i] = static_cast<float>(d);
        }
        return true;
    }
    if (j.is_object()) {
        for (int i = 0; i < n; ++i) {
            // An empty object therefore succeeds and changes nothing, but a member that is present
            // and not a number or boolean fails the read.
            if (!j.contains(names[i])) continue;  // missing members keep their value
            double d = 0;
            if (!ReadNumber(j[names[i]], d)) return false;
            out[i] = static_cast<float>(d);
        }
        return true;
    }
    return false;
}

}  // namespace

// An empty path and "." both mean the root itself; without a root nothing resolves.
GameObject* FieldContext::Resolve(const std::string& path) const {
    if (!root) return nullptr;
    if (path.empty() || path == ".") return root;
    return root->Find(path);
}

bool ReadNumber(const Json& j, double& out) {
    if (j.is_number()) {
        out = j.get<double>();
        return true;
    }
    // Booleans count as 1 and 0, so the float readers built on this accept them too.
    if (j.is_boolean()) {
        out = j.get<bool>() ? 1 : 0;
        return true;
    }
    return false;
}

std::string ObjectPath(const GameObject* root, const GameObject* target) {
    if (!target) return {};
    if (target == root) return ".";
    std::string path;
    // Names are put in front while climbing, and the root's own name is left out: for C under B
    // under the root this gives "B/C". If `root` is not an ancestor, the climb ends at the topmost
    // parent, whose name is then included.
    for (const GameObject* g = target; g && g != root; g = g->parent())
        path = path.empty() ? g->name() : g->name() + "/" + path;
    return path;
}

bool FieldCodec<bool>::Read(const Json& j, bool& out, const FieldContext&) {
    if (j.is_boolean())
        out = j.get<bool>();
    else if (j.is_number())
        out = j.get<double>() != 0;
    else
        return false;
    return true;
}

bool FieldCodec<std::string>::Read(const Json& j, std::string& out, const FieldContext&) {
    if (j.is_string())
        out = j.get<std::string>();
    else if (j.is_null())
        out.clear();
    else if (j.is_number() || j.is_boolean())
        out = j.dump();
    else
        return false;
    return true;
}

bool FieldCodec<Vec2>::Read(const Json& j, Vec2& out, const FieldContext&) {
    static const char* const kNames[] = {"x", "y"};
    float v[2] = {out.x, out.y};
    if (!ReadFloats(j, v, 2, kNames)) return false;
    out = {v[0], v[1]};
    return true;
}

bool FieldCodec<Vec3>::Read(const Json& j, Vec3& out, const FieldContext& ctx) {
    static const char* const kNames[] = {"x", "y", "z"};
    float v[3] = {out.x, out.y, out.z};
    // [x, y] is accepted for a 3D value (depth 0), as 2D layouts write it.
    if (j.is_array() && j.size() == 2) {
        // Depth is set to 0 here, whereas an object without "z" keeps the depth the field had.
        Vec2 xy;
        if (!FieldCodec<Vec2>::Read(j, xy, ctx)) return false;
        out = {xy.x, xy.y, 0};
        return true;
    }
    if (!ReadFloats(j, v, 3, kNames)) return false;
    out = {v[0], v[1], v[2]};
    return true;
}

Json FieldCodec<Color>::Write(const Color& v) {
    // Clamps to 0..1 and rounds to the nearest byte: 0.5 gives 127.5 + 0.5 = 128, written as 80.
    // The clamp keeps each channel at two digits, so the text is eight characters long.
    auto byte = [](float c) { return static_cast<unsigned>(c <= 0 ? 0 : c >= 1 ? 255 : c * 255.f + 0.5f); };
    char buf[16];
    std::snprintf(buf, sizeof buf, "%02X%02X%02X%02X", byte(v.r), byte(v.g), byte(v.b), byte(v.a));
    return std::string(buf);
}

bool FieldCodec<Color>::Read(const Json& j, Color& out, const FieldContext&) {
    if (j.is_string()) {
        auto c = ParseColor(j.get<std::string>());
        if (!c) return false;
        out = *c;
        return true;
    }
    static const char* const kNames[] = {"r", "g", "b", "a"};
    // Alpha starts at 1 rather than at the field's value, so a three-element array or an object
    // without "a" gives an opaque color, while missing r, g or b keep theirs.
    float v[4] = {out.r, out.g, out.b, 1};
    if (j.is_array() && j.size() == 3) {
        if (!ReadFloats(j, v, 3, kNames)) return false;
    } else if (!ReadFloats(j, v, 4, kNames)) {
        return false;
    }
    out = {v[0], v[1], v[2], v[3]};
    return true;
}

bool FieldCodec<Rect>::Read(const Json& j, Rect& out, const FieldContext&) {
    static const char* const kNames[] = {"x", "y", "width", "height"};
    float v[4] = {out.x, out.y, out.width, out.height};
    if (!ReadFloats(j, v, 4, kNames)) return false;
    out = {v[0], v[1], v[2], v[3]};
    return true;
}

bool FieldCodec<Sprite>::Read(const Json& j, Sprite& out, const FieldContext&) {
    if (j.is_null())
        out = Sprite{};
    else if (j.is_string())
        out = j.get<std::string>().empty() ? Sprite{} : Sprite::Named(j.get<std::string>());
    else
        return false;
    return true;
}

Json FieldCodec<Handle<GameObject>>::Write(const Handle<GameObject>& v) {
    GameObject* g = v.Get();
    return g ? Json(g->name()) : Json(nullptr);
}

bool FieldCodec<Handle<GameObject>>::Read(const Json& j, Handle<GameObject>& out, const FieldContext& ctx) {
    if (j.is_null()) {
        out = nullptr;
        return true;
    }
    if (!j.is_string()) return false;
    GameObject* g = ctx.Resolve(j.get<std::string>());
    // A path that finds nothing fails and keeps the old reference; only null clears it.
    if (!g) return false;
    out = g;
    return true;
}

}  // namespace engine
