#pragma once
// Compact JSON text of the stores' maps and the sync bodies, written by hand because every store write
// serialises a whole map. The layout is the JSON library's compact dump (same escapes, "2.0" for a
// whole decimal), with two differences: a decimal is always its float's shortest round-trip text (the
// library's double printer sometimes gives 17 digits), and bytes that are not UTF-8 become U+FFFD
// instead of failing the save. The three maps are read straight from the text by the JSON library's
// event parser (no document in between); other readers parse through engine::ParseOrderedJson.
#include <optional>
#include <string>
#include <string_view>

#include "engine/io/Json.h"
#include "game/data/OrderedDict.h"

namespace game {

using IntValues = OrderedDict<int>;
using FloatValues = OrderedDict<float>;
using StringValues = OrderedDict<std::string>;

class JsonText {
public:
    static void AppendString(std::string& out, std::string_view text);
    static void AppendFloat(std::string& out, float value);
    static void AppendInt(std::string& out, long long value);

    static std::string ToJson(const IntValues& values);
    static std::string ToJson(const FloatValues& values);
    static std::string ToJson(const StringValues& values);

    // A JSON object of the map's value type; the error text says why not. Numbers, booleans and null
    // read into a text map as their JSON text (null as ""), as the old saves' reader did.
    static std::optional<IntValues> ParseInts(std::string_view text, std::string* error);
    static std::optional<FloatValues> ParseFloats(std::string_view text, std::string* error);
    static std::optional<StringValues> ParseStrings(std::string_view text, std::string* error);

    // An ordered object's member as text: a string's content, any other value's compact JSON.
    static std::string MemberText(const engine::OrderedJson& value);
    // Compact dump in the same layout; never throws, and walks any depth without recursion. Decimals
    // are taken as 32-bit floats, since every decimal a store writes or logs is one.
    static std::string Dump(const engine::OrderedJson& value);
    static void AppendJson(std::string& out, const engine::OrderedJson& value);
};

}  // namespace game
