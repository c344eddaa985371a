#pragma once
// The preference entry of a record map {"<id>": record}, written record by record: a change of one
// record reaches the save as that record's row alone, and reading the entry still gives the whole
// object. One per record store; main thread only.
#include <string>

#include "engine/io/Json.h"
#include "engine/io/Prefs.h"
#include "game/data/JsonText.h"

namespace game {

class RecordEntry {
public:
    // After the store read the entry into `records`: an entry saved as one text is written once more,
    // record by record, as the store writes it (a save of the whole-text form moves to the record form
    // here); form(record) is the record's JSON, null for none. An unreadable entry is left as it is and
    // started afresh by the next write, as a rewrite of the whole map from the records kept would.
    template <class Records, class Form>
    void Read(const std::string& key, bool readable, const Records& records, Form form) {
        fresh_ = !readable;
        if (!readable || engine::Prefs::HoldsMembers(key) || engine::Prefs::GetString(key).empty()) return;
        engine::MemberText members;
        for (const auto& [id, record] : records)
            if (const engine::OrderedJson json = form(record); !json.is_null()) members.Set(id, Text(json));
        engine::Prefs::SetMembers(key, std::move(members));
    }

    void Write(const std::string& key, const std::string& id, const engine::OrderedJson& record) {
        if (fresh_) {
            engine::Prefs::SetMembers(key, {});
            fresh_ = false;
        }
        engine::Prefs::SetMember(key, id, Text(record));
    }

private:
    static std::string Text(const engine::OrderedJson& json) {
        std::string text;
        JsonText::AppendJson(text, json);
        return text;
    }

    bool fresh_ = false;
};

}  // namespace game
