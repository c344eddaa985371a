#pragma once
// The saved text of a record map {"<id>": record}, kept member by member: rewriting one record costs
// that record's text and one copy of the whole, not a serialisation of every record. Text() is byte for
// byte what RecordJson::MapToText writes for the same map, provided every change to the map goes
// through Put (or the text is rebuilt with Build). Main thread only.
#include <cstddef>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "game/data/JsonText.h"
#include "game/data/OrderedDict.h"

namespace game {

class RecordMapText {
public:
    bool Built() const { return built_; }
    void Drop() {
        built_ = false;
        members_.clear();
        index_.clear();
        bytes_ = 0;
    }

    // Every member of `records`, in its order; form(record) is the record's JSON value.
    template <class Record, class Form>
    void Build(const OrderedDict<Record>& records, Form form) {
        Drop();
        members_.reserve(records.size());
        index_.reserve(records.size());
        for (const auto& [key, record] : records) Put(key, form(record));
        built_ = true;
    }

    // The member `key` with its new value, in place, or appended as OrderedDict::Set appends it.
    void Put(std::string_view key, const engine::OrderedJson& value) {
        std::string member;
        JsonText::AppendString(member, key);
        member.push_back(':');
        JsonText::AppendJson(member, value);
        auto it = index_.find(std::string(key));
        if (it == index_.end()) {
            index_.emplace(std::string(key), members_.size());
            bytes_ += member.size();
            members_.push_back(std::move(member));
        } else {
            std::string& old = members_[it->second];
            bytes_ += member.size() - old.size();
            old = std::move(member);
        }
    }

    std::string Text() const {
        std::string out;
        out.reserve(bytes_ + members_.size() + 2);
        out.push_back('{');
        for (std::size_t i = 0; i < members_.size(); ++i) {
            if (i) out.push_back(',');
            out += members_[i];
        }
        out.push_back('}');
        return out;
    }

private:
    bool built_ = false;
    std::vector<std::string> members_;  // "key":value
    std::unordered_map<std::string, std::size_t> index_;
    std::size_t bytes_ = 0;
};

}  // namespace game
