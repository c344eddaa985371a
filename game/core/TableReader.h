#pragma once
// Reads a configuration table by name (through ConnectDB::LoadFileJson) into one of the six table
// shapes. Rows are plain records whose JSON members map to fields by exact name; a member the record
// lacks is ignored and a field the file omits (or gives as null) keeps the record's default. Any
// failure -- a missing table, a text that does not decipher or parse, a row of the wrong shape -- is
// thrown as TableLoadError naming the table, so a caller never gets a half-read table. Stateless.
//
// A row record declares its fields once after its definition:
//     struct StarDecor { int Hosp = 0; std::vector<int> Reward_1; };
//     GAME_TABLE_ROW(StarDecor, Hosp, Reward_1)
#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/io/Json.h"
#include "game/core/TableMap.h"

namespace game {

struct GameRewardItem;

// A table that could not be found, deciphered or parsed; what() names the table and the reason.
class TableLoadError : public std::runtime_error {
public:
    TableLoadError(std::string table, std::string reason)
        : std::runtime_error("table \"" + table + "\": " + reason),
          table_(std::move(table)),
          reason_(std::move(reason)) {}
    const std::string& Table() const { return table_; }
    const std::string& Reason() const { return reason_; }

private:
    std::string table_;
    std::string reason_;
};

namespace table {

template <class J>
void RequireObject(const J& j, const char* record) {
    if (!j.is_object()) throw std::invalid_argument(std::string(record) + " row is not a JSON object");
}

template <class T>
inline constexpr bool kIsList = false;
template <class U, class A>
inline constexpr bool kIsList<std::vector<U, A>> = true;

// The value's JSON text for an error message, cut short.
template <class J>
std::string Shown(const J& j) {
    std::string text = j.dump();
    return text.size() > 40 ? text.substr(0, 40) + "..." : text;
}

// A value into a field of exactly its kind: a whole number in the field's range for an integer field
// (never a decimal or true/false), a finite number in range for a decimal field, true or false for a
// flag, element by element for a list. The library's own conversion would wrap, truncate or overflow.
template <class J, class T>
void ReadValue(const J& j, T& out) {
    if constexpr (std::is_same_v<T, bool>) {
        if (!j.is_boolean()) throw std::invalid_argument(Shown(j) + " is not true or false");
        out = j.template get<bool>();
    } else if constexpr (std::is_integral_v<T>) {
        bool fits = false;
        if (j.is_number_unsigned()) {
            fits =
                j.template get<std::uint64_t>() <= static_cast<std::uint64_t>(std::numeric_limits<T>::max());
        } else if (j.is_number_integer()) {
            const auto v = j.template get<std::int64_t>();
            fits = std::cmp_greater_equal(v, std::numeric_limits<T>::min()) &&
                   std::cmp_less_equal(v, std::numeric_limits<T>::max());
        } else {
            throw std::invalid_argument(Shown(j) + " is not a whole number");
        }
        if (!fits)
            throw std::invalid_argument(Shown(j) + " is out of range for a " + std::to_string(sizeof(T) * 8) +
                                        "-bit whole number");
        out = j.is_number_unsigned() ? static_cast<T>(j.template get<std::uint64_t>())
                                     : static_cast<T>(j.template get<std::int64_t>());
    } else if constexpr (std::is_floating_point_v<T>) {
        if (!j.is_number() || j.is_boolean()) throw std::invalid_argument(Shown(j) + " is not a number");
        const double v = j.template get<double>();
        if (!std::isfinite(v) || std::fabs(v) > static_cast<double>(std::numeric_limits<T>::max()))
            throw std::invalid_argument(Shown(j) + " is out of range for a " +
                                        std::string(sizeof(T) == 4 ? "float" : "double"));
        out = static_cast<T>(v);
    } else if constexpr (kIsList<T>) {
        if (!j.is_array()) throw std::invalid_argument(Shown(j) + " is not a list");
        T list;
        list.reserve(j.size());
        std::size_t i = 0;
        for (const auto& element : j) {
            typename T::value_type value{};
            try {
                ReadValue(element, value);
            } catch (const std::exception& e) {
                throw std::invalid_argument("element " + std::to_string(i) + ": " + e.what());
            }
            list.push_back(std::move(value));
            ++i;
        }
        out = std::move(list);
    } else {
        j.get_to(out);  // texts and nested records (whose own fields come back through ReadField)
    }
}

// Runs read() and prefixes any failure with where it happened ("row \"5\"", "field \"Cus\""). The
// place's text is built only on a failure: every field of every row passes through here at load.
template <class F>
void At(const char* kind, std::string_view name, F&& read) {
    try {
        read();
    } catch (const std::exception& e) {
        throw std::invalid_argument(std::string(kind) + " \"" + std::string(name) + "\": " + e.what());
    }
}

template <class J, class T>
void ReadField(const J& j, const char* key, T& field) {
    auto it = j.find(key);
    if (it != j.end() && !it->is_null()) At("field", key, [&] { ReadValue(*it, field); });
}

// A nested record that may be absent: present only when the file gives it.
template <class J, class T>
void ReadField(const J& j, const char* key, std::optional<T>& field) {
    auto it = j.find(key);
    if (it != j.end() && !it->is_null())
        At("field", key, [&] {
            T value{};
            ReadValue(*it, value);
            field = std::move(value);
        });
}

template <class T, class J>
T Read(const J& j) {
    T value{};
    ReadValue(j, value);
    return value;
}

template <class T, class J>
T ReadRow(const std::string& key, const J& row) {
    T value{};
    At("row", key, [&] { ReadValue(row, value); });
    return value;
}

int ParseKey(std::string_view key);

}  // namespace table

class TableReader {
public:
    using Doc = engine::OrderedJson;

    // The table's text (ConnectDB::LoadFileJson), parsed; throws TableLoadError.
    static Doc Load(std::string_view name);
    // Parses a text already read under that name; throws TableLoadError.
    static Doc Parse(std::string_view name, std::string_view text);

    template <class T>
    static T Record(std::string_view name) {
        return RecordOf<T>(name, Load(name));
    }
    template <class T>
    static TableMap<int, T> Rows(std::string_view name) {
        return RowsOf<T>(name, Load(name));
    }
    template <class T>
    static TableMap<std::string, T> NamedRows(std::string_view name) {
        return NamedRowsOf<T>(name, Load(name));
    }
    template <class T>
    static TableMap<int, std::vector<T>> RowLists(std::string_view name) {
        return RowListsOf<T>(name, Load(name));
    }
    template <class T>
    static std::vector<T> RowArray(std::string_view name) {
        return RowArrayOf<T>(name, Load(name));
    }
    template <class V>
    static TableMap<std::string, V> NamedValues(std::string_view name) {
        return NamedValuesOf<V>(name, Load(name));
    }

    template <class T>
    static T RecordOf(std::string_view name, const Doc& doc) {
        return Guard(name, [&] {
            if (!doc.is_object()) throw std::invalid_argument("expected one JSON object");
            return table::Read<T>(doc);
        });
    }

    template <class T>
    static TableMap<int, T> RowsOf(std::string_view name, const Doc& doc) {
        return Guard(name, [&] {
            TableMap<int, T> out;
            for (const auto& [key, row] : Members(doc))
                out.Set(table::ParseKey(key), table::ReadRow<T>(key, row));
            return out;
        });
    }

    template <class T>
    static TableMap<std::string, T> NamedRowsOf(std::string_view name, const Doc& doc) {
        return Guard(name, [&] {
            TableMap<std::string, T> out;
            for (const auto& [key, row] : Members(doc)) out.Set(key, table::ReadRow<T>(key, row));
            return out;
        });
    }

    template <class T>
    static TableMap<int, std::vector<T>> RowListsOf(std::string_view name, const Doc& doc) {
        return Guard(name, [&] {
            TableMap<int, std::vector<T>> out;
            for (const auto& [key, rows] : Members(doc)) {
                if (!rows.is_array())
                    throw std::invalid_argument("member \"" + key + "\" is not an array of rows");
                out.Set(table::ParseKey(key), table::ReadRow<std::vector<T>>(key, rows));
            }
            return out;
        });
    }

    template <class T>
    static std::vector<T> RowArrayOf(std::string_view name, const Doc& doc) {
        return Guard(name, [&] {
            if (!doc.is_array()) throw std::invalid_argument("expected a JSON array of rows");
            std::vector<T> out;
            out.reserve(doc.size());
            for (std::size_t i = 0; i < doc.size(); ++i)
                out.push_back(table::ReadRow<T>(std::to_string(i), doc[i]));
            return out;
        });
    }

    template <class V>
    static TableMap<std::string, V> NamedValuesOf(std::string_view name, const Doc& doc) {
        return Guard(name, [&] {
            TableMap<std::string, V> out;
            for (const auto& [key, value] : Members(doc)) out.Set(key, table::ReadRow<V>(key, value));
            return out;
        });
    }

    // One reward per position of `ids` (type) with the amount at the same position of `amounts`; an
    // amount list shorter than the id list is a data fault of that table.
    static std::vector<GameRewardItem> BuildRewards(std::string_view name, const std::vector<int>& ids,
                                                    const std::vector<int>& amounts);

private:
    // The members of an object document, in file order.
    static std::vector<std::pair<std::string, const Doc&>> Members(const Doc& doc);

    template <class F>
    static auto Guard(std::string_view name, F&& read) -> decltype(read()) {
        try {
            return read();
        } catch (const TableLoadError&) {
            throw;
        } catch (const std::exception& e) {
            throw TableLoadError(std::string(name), e.what());
        }
    }
};

}  // namespace game

#define GAME_TABLE_READ_ONE(field) ::game::table::ReadField(json_, #field, row_.field);
#define GAME_TABLE_READ(...) NLOHMANN_JSON_EXPAND(NLOHMANN_JSON_PASTE(GAME_TABLE_READ_ONE, __VA_ARGS__))

// Defines the JSON reader of a row record (up to 63 fields; longer records call GAME_TABLE_READ
// several times in a hand-written from_json).
#define GAME_TABLE_ROW(Type, ...)                   \
    template <class J>                              \
    void from_json(const J& json_, Type& row_) {    \
        ::game::table::RequireObject(json_, #Type); \
        GAME_TABLE_READ(__VA_ARGS__)                \
    }
