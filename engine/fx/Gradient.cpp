/*
 * Evaluates a gradient at a position and converts it to and from JSON. Colour and alpha keys are
 * two independent lists, sampled separately and joined in Evaluate. Sampling relies on ascending
 * times: FromJson sorts, but code that fills the public vectors itself has to keep that order.
 */
#include "engine/fx/Gradient.h"

#include <algorithm>

#include "engine/fields/FieldCodec.h"

namespace engine {

namespace {

template <class Key, class Value, class Get>
Value Sample(const std::vector<Key>& keys, float t, Value fallback, Get get) {
    if (keys.empty()) return fallback;
    // Together with the next line this holds the end values, and it also settles a list with a
    // single key.
    if (t <= keys.front().time) return get(keys.front());
    if (t >= keys.back().time) return get(keys.back());
    for (std::size_t i = 1; i < keys.size(); ++i)
        if (t <= keys[i].time) {
            const float span = keys[i].time - keys[i - 1].time;
            // With keys at 0.2 and 0.6, t = 0.3 gives 0.1 / 0.4 = 0.25. Two inner keys at the same
            // time make a hard step: the earlier one applies up to that time, the later one after
            // it.
            const float u = span > 0 ? (t - keys[i - 1].time) / span : 1.f;
            return Lerp(get(keys[i - 1]), get(keys[i]), u);
        }
    // Reached when t is NaN, as every comparison above then fails.
    return get(keys.back());
}

}  // namespace

Gradient Gradient::Between(Color start, Color end) {
    Gradient g;
    g.colors = {{0, start}, {1, end}};
    // Needed because Evaluate takes alpha from this list alone; without it the result would be
    // opaque.
    g.alphas = {{0, start.a}, {1, end.a}};
    return g;
}

Color Gradient::Evaluate(float t) const {
    Color c = Sample(colors, t, Color::White(), [](const ColorKey& k) { return k.color; });
    // Replaces the alpha stored in the colour keys, so "FF000080" with no alpha keys still
    // evaluates to alpha 1.
    c.a = Sample(alphas, t, 1.f, [](const AlphaKey& k) { return k.alpha; });
    return c;
}

std::optional<Gradient> Gradient::FromJson(const Json& json) {
    if (!json.is_object()) return std::nullopt;
    Gradient g;
    // A missing or non-array list counts as empty, but one malformed key rejects the whole
    // gradient.
    if (auto it = json.find("colors"); it != json.end() && it->is_array())
        for (const Json& k : *it) {
            ColorKey key;
            if (!k.is_array() || k.size() != 2 || !k[0].is_number() ||
                !FieldCodec<Color>::Read(k[1], key.color, {}))
                return std::nullopt;
            key.time = k[0].get<float>();
            g.colors.push_back(key);
        }
    if (auto it = json.find("alphas"); it != json.end() && it->is_array())
        for (const Json& k : *it) {
            if (!k.is_array() || k.size() != 2 || !k[0].is_number() || !k[1].is_number()) return std::nullopt;
            g.alphas.push_back({k[0].get<float>(), k[1].get<float>()});
        }
    // Stable, so keys sharing a time keep their written order, which decides the two sides of a
    // hard step.
    std::stable_sort(g.colors.begin(), g.colors.end(), [](auto& a, auto& b) { return a.time < b.time; });
    std::stable_sort(g.alphas.begin(), g.alphas.end(), [](auto& a, auto& b) { return a.time < b.time; });
    return g;
}

Json Gradient::ToJson() const {
    Json c = Json::array(), a = Json::array();
    for (const auto& k : colors) c.push_back(Json::array({k.time, FieldCodec<Color>::Write(k.color)}));
    for (const auto& k : alphas) a.push_back(Json::array({k.time, k.alpha}));
    return {{"colors", c}, {"alphas", a}};
}

}  // namespace engine
