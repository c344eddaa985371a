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
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/io/Json.h"
#include "game/core/TableMap.h"

namespace game {

struct GameRewardItem;

// A table that could not be found, deciphered or parsed; what() names the table and the reason.
class TableLoadError : public std::runtime_error {
public:
    TableLoadError(std::string table, const std::string& reason)
        : std::runtime_error("table \"" + table + "\": " + reason), table_(std::move(table)) {}
    const std::string& Table() const { return table_; }

private:
    std::string table_;
};

namespace table {

template <class J>
void RequireObject(const J& j, const char* record) {
    if (!j.is_object()) throw std::invalid_argument(std::string(record) + " row is not a JSON object");
}

template <class J, class T>
void ReadField(const J& j, const char* key, T& field) {
    auto it = j.find(key);
    if (it != j.end() && !it->is_null()) it->get_to(field);
}

// A nested record that may be absent: present only when the file gives it.
template <class J, class T>
void ReadField(const J& j, const char* key, std::optional<T>& field) {
    auto it = j.find(key);
    if (it != j.end() && !it->is_null()) field = it->template get<T>();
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
            return doc.get<T>();
        });
    }

    template <class T>
    static TableMap<int, T> RowsOf(std::string_view name, const Doc& doc) {
        return Guard(name, [&] {
            TableMap<int, T> out;
            for (const auto& [key, row] : Members(doc)) out.Set(table::ParseKey(key), row.template get<T>());
            return out;
        });
    }

    template <class T>
    static TableMap<std::string, T> NamedRowsOf(std::string_view name, const Doc& doc) {
        return Guard(name, [&] {
            TableMap<std::string, T> out;
            for (const auto& [key, row] : Members(doc)) out.Set(key, row.template get<T>());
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
                out.Set(table::ParseKey(key), rows.template get<std::vector<T>>());
            }
            return out;
        });
    }

    template <class T>
    static std::vector<T> RowArrayOf(std::string_view name, const Doc& doc) {
        return Guard(name, [&] {
            if (!doc.is_array()) throw std::invalid_argument("expected a JSON array of rows");
            return doc.get<std::vector<T>>();
        });
    }

    template <class V>
    static TableMap<std::string, V> NamedValuesOf(std::string_view name, const Doc& doc) {
        return Guard(name, [&] {
            TableMap<std::string, V> out;
            for (const auto& [key, value] : Members(doc)) out.Set(key, value.template get<V>());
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
