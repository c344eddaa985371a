#pragma once
// Helpers for the record stores' JSON: whole numbers read the way the old saves' reader did (numbers
// or texts of numbers), and record maps {"<id>": record} read from and written to text.
#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "engine/io/Json.h"
#include "game/data/JsonText.h"
#include "game/data/OrderedDict.h"

namespace game {

class RecordJson {
public:
    // A whole number from a JSON number or a text holding one (surrounding spaces allowed).
    static std::optional<int> Whole(const engine::OrderedJson& value);
    // The member `name` of an object as a whole number; absent reads as 0, a bad value as nullopt.
    static std::optional<int> Member(const engine::OrderedJson& object, const char* name);
    // A schedule reply's member into `out`: absent or null leaves it, a value of another kind throws
    // std::invalid_argument naming the member.
    static void ReadInto(const engine::OrderedJson& object, const char* name, int& out);
    static void ReadInto(const engine::OrderedJson& object, const char* name, std::string& out);

    // The first N elements of an array as whole numbers; nullopt when shorter or not numbers.
    template <std::size_t N>
    static std::optional<std::array<int, N>> Elements(const engine::OrderedJson& array) {
        if (!array.is_array() || array.size() < N) return std::nullopt;
        std::array<int, N> out{};
        for (std::size_t i = 0; i < N; ++i) {
            auto v = Whole(array[i]);
            if (!v) return std::nullopt;
            out[i] = *v;
        }
        return out;
    }

    // The named members of an object as whole numbers (absent ones 0); nullopt on a bad value.
    template <std::size_t N>
    static std::optional<std::array<int, N>> Members(const engine::OrderedJson& object,
                                                     const std::array<const char*, N>& names) {
        if (!object.is_object()) return std::nullopt;
        std::array<int, N> out{};
        for (std::size_t i = 0; i < N; ++i) {
            auto v = Member(object, names[i]);
            if (!v) return std::nullopt;
            out[i] = *v;
        }
        return out;
    }

    // Record needs: static std::optional<Record> FromObject(const OrderedJson&); OrderedJson ToObject().
    template <class Record>
    static std::optional<OrderedDict<Record>> ParseMap(std::string_view text, std::string* error) {
        auto parsed = engine::ParseOrderedJson(text);
        if (!parsed || !parsed->is_object()) {
            if (error) *error = "not a JSON object";
            return std::nullopt;
        }
        OrderedDict<Record> records;
        for (const auto& [key, value] : parsed->items()) {
            if (value.is_null()) continue;
            auto record = Record::FromObject(value);
            if (!record) {
                if (error) *error = "record \"" + key + "\" cannot be read";
                return std::nullopt;
            }
            records.Set(key, *record);
        }
        return records;
    }

    // Written member by member: the same bytes as dumping the whole map as one document.
    template <class Record>
    static std::string MapToText(const OrderedDict<Record>& records) {
        return WriteMap(records, [](const Record& r) { return r.ToObject(); });
    }

    template <class Record>
    static std::string MapToArrayText(const OrderedDict<Record>& records) {
        return WriteMap(records, [](const Record& r) { return r.ToArray(); });
    }

private:
    template <class Record, class Form>
    static std::string WriteMap(const OrderedDict<Record>& records, Form form) {
        std::string out;
        out.reserve(records.size() * 48 + 2);
        out.push_back('{');
        bool first = true;
        for (const auto& [key, record] : records) {
            if (!first) out.push_back(',');
            first = false;
            JsonText::AppendString(out, key);
            out.push_back(':');
            JsonText::AppendJson(out, form(record));
        }
        out.push_back('}');
        return out;
    }
};

}  // namespace game
