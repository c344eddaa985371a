/*
 * Turns a table's name into parsed JSON and supplies the helpers that turn its rows into typed
 * data. Load gets the text from ConnectDB and passes it to Parse; failures in either come out as a
 * TableLoadError carrying the table name. Only when parsing fails does Parse scan the text again
 * with BadValueFinder, to name the row and field at fault. ParseKey, Members and BuildRewards work
 * on data already loaded and keep no state.
 */
#include "game/core/TableReader.h"

#include <cctype>
#include <cmath>
#include <cstdlib>
#include <optional>

#include "game/core/ConnectDB.h"
#include "game/core/GameRewardItem.h"

namespace game {

namespace {

// Finds the first bare value of a table text that is neither a JSON number, true, false nor null (or a
// number too large for a double), and says where it is in the table's terms: the row, then the field
// and any list positions under it. The JSON parser only gives a line and column for these, and none for
// an overflow. Nullopt when the fault is elsewhere (a bracket, a quote): the parser's message stands.
class BadValueFinder {
public:
    // Keeps a view, not a copy, so the text must outlive the finder.
    explicit BadValueFinder(std::string_view text) : text_(text) {}

    // Good for one call per object, since the scan moves at_ forward and never rewinds it.
    std::optional<std::string> Find() {
        SkipSpace();
        Value(0);
        return found_;
    }

private:
    // Value recurses once per nesting level, so this bounds stack use; deeper text counts as a
    // failure without a finding.
    static constexpr int kMaxDepth = 256;

    // The cast matters because std::isspace is undefined for negative char values, which UTF-8
    // bytes can be.
    void SkipSpace() {
        while (at_ < text_.size() && std::isspace(static_cast<unsigned char>(text_[at_]))) ++at_;
    }
    bool Take(char c) {
        SkipSpace();
        if (at_ < text_.size() && text_[at_] == c) {
            ++at_;
            return true;
        }
        return false;
    }
    bool Done() const { return found_ || failed_; }

    // A backslash is dropped and the character after it kept, so an escaped quote does not end the
    // string. The result serves only as a label in messages.
    std::optional<std::string> String() {
        if (at_ >= text_.size() || text_[at_] != '"') return std::nullopt;
        std::string out;
        for (++at_; at_ < text_.size(); ++at_) {
            if (text_[at_] == '\\') {
                ++at_;
                if (at_ < text_.size()) out += text_[at_];
            } else if (text_[at_] == '"') {
                ++at_;
                return out;
            } else {
                out += text_[at_];
            }
        }
        return std::nullopt;
    }

    // Follows the JSON number grammar: "-0.5e+3" passes, while "01", "+1", ".5" and "1." fail.
    static bool IsNumber(std::string_view t) {
        size_t i = 0;
        auto digits = [&] {
            size_t start = i;
            while (i < t.size() && std::isdigit(static_cast<unsigned char>(t[i]))) ++i;
            return i > start;
        };
        if (i < t.size() && t[i] == '-') ++i;
        if (i < t.size() && t[i] == '0')
            ++i;
        else if (!digits())
            return false;
        // The comma operator steps over the dot before digits are required.
        if (i < t.size() && t[i] == '.' && (++i, !digits())) return false;
        if (i < t.size() && (t[i] == 'e' || t[i] == 'E')) {
            ++i;
            if (i < t.size() && (t[i] == '+' || t[i] == '-')) ++i;
            if (!digits()) return false;
        }
        return i == t.size();
    }

    void Bare() {
        const size_t start = at_;
        while (at_ < text_.size() && !std::isspace(static_cast<unsigned char>(text_[at_])) &&
               text_[at_] != ',' && text_[at_] != ']' && text_[at_] != '}')
            ++at_;
        const std::string token(text_.substr(start, at_ - start));
        // Valid literals and numbers leave found_ unset, so the scan goes on.
        if (token == "true" || token == "false" || token == "null") return;
        std::string why;
        if (token.empty())
            why = "has no value";
        else if (!IsNumber(token))
            why = "'" + token + "' is not a number";
        else if (!std::isfinite(std::strtod(token.c_str(), nullptr)))
            why = "'" + token + "' is out of range for a number";
        if (!why.empty()) found_ = Where() + why;
    }

    // For {"3":{"Goal":[5,x]}} this gives: row "3": field "Goal": element 1:, and Bare appends the
    // reason.
    std::string Where() const {
        std::string out;
        for (size_t i = 0; i < path_.size(); ++i) {
            if (i == 0)
                out += "row \"" + path_[i].name + "\": ";
            else if (path_[i].element)
                out += "element " + path_[i].name + ": ";
            else
                out += "field \"" + path_[i].name + "\": ";
        }
        return out;
    }

    void Value(int depth) {
        if (depth > kMaxDepth) {
            failed_ = true;
            return;
        }
        SkipSpace();
        if (at_ >= text_.size()) {
            failed_ = true;
        } else if (text_[at_] == '{') {
            ++at_;
            // An empty object must leave here, because the loop below demands at least one key.
            if (Take('}')) return;
            do {
                SkipSpace();
                auto key = String();
                if (!key || !Take(':')) {
                    failed_ = true;
                    return;
                }
                // Pushed before the value is read because Bare builds its message from path_ at
                // that moment.
                path_.push_back({*key, false});
                Value(depth + 1);
                path_.pop_back();
            } while (!Done() && Take(','));
            // After a finding the scan has stopped midway, so a missing bracket is no longer
            // tested.
            if (!Done() && !Take('}')) failed_ = true;
        } else if (text_[at_] == '[') {
            ++at_;
            if (Take(']')) return;
            int index = 0;
            do {
                // Positions in a top-level list stand for rows, hence the flag is false while the
                // path is empty.
                path_.push_back({std::to_string(index++), !path_.empty()});
                Value(depth + 1);
                path_.pop_back();
            } while (!Done() && Take(','));
            if (!Done() && !Take(']')) failed_ = true;
        } else if (text_[at_] == '"') {
            if (!String()) failed_ = true;
        } else {
            Bare();
        }
    }

    struct Step {
        std::string name;
        bool element;  // a position in a list under a row, not a field
    };
    std::string_view text_;
    size_t at_ = 0;
    std::vector<Step> path_;
    std::optional<std::string> found_;
    bool failed_ = false;
};

}  // namespace

// The whole key must be consumed: "12a", " 5", "+5" and values beyond int all throw, while "-3" is
// accepted and "007" gives 7.
int table::ParseKey(std::string_view key) {
    int value = 0;
    const char* first = key.data();
    const char* last = key.data() + key.size();
    auto [ptr, ec] = std::from_chars(first, last, value);
    if (key.empty() || ec != std::errc() || ptr != last)
        throw std::invalid_argument("row key \"" + std::string(key) + "\" is not a decimal integer");
    return value;
}

TableReader::Doc TableReader::Load(std::string_view name) {
    std::string text;
    try {
        text = ConnectDB::LoadFileJson(name);
    } catch (const TableLoadError&) {
        throw;
    } catch (const std::exception& e) {
        throw TableLoadError(std::string(name), e.what());
    }
    return Parse(name, text);
}

TableReader::Doc TableReader::Parse(std::string_view name, std::string_view text) {
    if (text.empty()) throw TableLoadError(std::string(name), "the table text is empty");
    try {
        return engine::ParseOrderedJsonOrThrow(text);
    } catch (const std::exception& e) {
        // The finder's message wins when it has one; otherwise the parser's own text is used.
        if (auto where = BadValueFinder(text).Find()) throw TableLoadError(std::string(name), *where);
        throw TableLoadError(std::string(name), std::string("not valid JSON: ") + e.what());
    }
}

// Keys are copied but values are references into doc, so doc must outlive the result and stay
// unmodified.
std::vector<std::pair<std::string, const TableReader::Doc&>> TableReader::Members(const Doc& doc) {
    if (!doc.is_object()) throw std::invalid_argument("expected a JSON object of rows");
    std::vector<std::pair<std::string, const Doc&>> out;
    out.reserve(doc.size());
    for (auto it = doc.begin(); it != doc.end(); ++it) out.emplace_back(it.key(), it.value());
    return out;
}

// Pairs by position. Surplus amounts are ignored: ids {1,2} with amounts {10,20,30} give two
// rewards, and empty ids give none.
std::vector<GameRewardItem> TableReader::BuildRewards(std::string_view name, const std::vector<int>& ids,
                                                      const std::vector<int>& amounts) {
    if (amounts.size() < ids.size())
        throw TableLoadError(std::string(name), "a row has " + std::to_string(ids.size()) +
                                                    " reward types but only " +
                                                    std::to_string(amounts.size()) + " amounts");
    std::vector<GameRewardItem> out;
    out.reserve(ids.size());
    for (std::size_t i = 0; i < ids.size(); ++i) out.push_back(GameRewardItem{ids[i], amounts[i], 0, 0});
    return out;
}

}  // namespace game
