#pragma once
// Typed rows of tables that several start-up steps read in turn (the hospital list, the upgrade, item
// and doctor tables, the ad boosts): each step still reads the table's text from its source, but
// while that text is the one already read the rows parsed from it are handed out again. A changed
// source (a downloaded database, another data mode, an edited file) is parsed anew. Main thread.
#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "game/core/ConnectDB.h"
#include "game/core/TableReader.h"

namespace game {

template <class Rows>
class KeptTable {
public:
    // The rows `read(name, doc)` makes of the table's current text. Throws TableLoadError as
    // TableReader does; a table that fails keeps nothing of it.
    template <class Read>
    const Rows& Get(std::string_view name, Read&& read) {
        std::string text = ReadText(name);
        auto it = kept_.find(name);
        if (it != kept_.end() && it->second.text == text) return it->second.rows;
        Rows rows = read(name, TableReader::Parse(name, text));
        if (it == kept_.end()) it = kept_.emplace(std::string(name), Entry{}).first;
        it->second = Entry{std::move(text), std::move(rows)};
        return it->second.rows;
    }

private:
    struct Entry {
        std::string text;
        Rows rows;
    };

    std::string ReadText(std::string_view name) {
        try {
            return ConnectDB::LoadFileJson(name);
        } catch (const TableLoadError&) {
            throw;
        } catch (const std::exception& e) {
            throw TableLoadError(std::string(name), e.what());
        }
    }

    std::map<std::string, Entry, std::less<>> kept_;
};

// A table of row lists (TableReader::RowLists) kept in `kept`.
template <class T>
const TableMap<int, std::vector<T>>& KeptRowLists(KeptTable<TableMap<int, std::vector<T>>>& kept,
                                                  std::string_view name) {
    return kept.Get(name, [](std::string_view table, const TableReader::Doc& doc) {
        return TableReader::RowListsOf<T>(table, doc);
    });
}

}  // namespace game
