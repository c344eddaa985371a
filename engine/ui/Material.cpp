/*
 * Looks up a material's named values, where a name never set reads as zero, and works out from the
 * shader's name and the centres set which rectangular holes to cut.
 */
#include "engine/ui/Material.h"

#include <algorithm>
#include <cctype>
#include <string>

namespace engine {
namespace {

bool NameHas(const std::string& name, std::string_view word) {
    auto it = std::search(name.begin(), name.end(), word.begin(), word.end(),
                          [](char a, char b) { return std::tolower(a) == std::tolower(b); });
    return it != name.end();
}

}  // namespace

float Material::GetFloat(std::string_view name) const {
    auto it = floats_.find(name);
    return it == floats_.end() ? 0.f : it->second;
}

Vector4 Material::GetVector(std::string_view name) const {
    auto it = vectors_.find(name);
    return it == vectors_.end() ? Vector4{} : it->second;
}

bool Material::HasProperty(std::string_view name) const {
    return floats_.count(name) || vectors_.count(name);
}

int Material::HoleCount() const {
    const std::string& n = shader_.name;
    if (n.empty() || NameHas(n, "None")) return 0;
    const int wanted = NameHas(n, "Two") ? 2 : 1;
    int count = 0;
    // Gives the highest index set, not how many are set: with a "Two" shader and only _Center2
    // present the answer is 2.
    for (int i = 1; i <= wanted; ++i)
        if (vectors_.count("_Center" + std::to_string(i))) count = i;
    return count;
}

Rect Material::Hole(int index) const {
    const std::string i = std::to_string(index);
    const Vector4 c = GetVector("_Center" + i);
    // A negative half size counts as 0; centre (10, 20) with halves 5 and 3 gives {5, 17, 10, 6}.
    const float hx = std::max(0.f, GetFloat("_SliderX" + i)), hy = std::max(0.f, GetFloat("_SliderY" + i));
    return {c.x - hx, c.y - hy, 2 * hx, 2 * hy};
}

}  // namespace engine
