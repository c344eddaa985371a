/*
 * Masks listed words and web domains in a text, tames its punctuation and capitals, and measures
 * text in UTF-16 units. Listed words are kept sorted in Canonical form, and each word of a text
 * goes through the same Canonical, so a binary search can match them. Init collects the sources
 * that Replace uses; it has to run again after UseSources or Reset, which empty that collection.
 * Without sources the other passes still work, but no word is masked.
 */
#include "game/social/WordFilterManager.h"

#include <algorithm>
#include <cctype>
#include <exception>
#include <optional>
#include <regex>

#include "engine/core/Log.h"
#include "engine/io/Json.h"
#include "game/core/ConnectDB.h"

namespace game {
namespace {

constexpr const char* kCategory = "social";

std::optional<std::vector<WordFilterManager::FilterSource>>& Override() {
    // No value means the built-in lists apply; a value holding an empty vector means there are no
    // lists at all.
    static std::optional<std::vector<WordFilterManager::FilterSource>> sources;
    return sources;
}

bool IsUpper(char c) { return c >= 'A' && c <= 'Z'; }
// The cast matters: UTF-8 bytes from 0x80 up are negative where char is signed, and std::isalnum
// is undefined for those.
bool IsAlnum(char c) { return std::isalnum(static_cast<unsigned char>(c)) != 0; }
// Characters that stand for letters inside a word ("sh!t", "@ss").
bool IsLookAlike(char c) { return c == '@' || c == '$' || c == '!' || c == '|' || c == '+'; }
bool IsWordChar(char c) { return IsAlnum(c) || IsLookAlike(c); }
bool IsPunctuation(char c) { return std::ispunct(static_cast<unsigned char>(c)) != 0; }

// A table's JSON object, or none (logged) when it is missing or unreadable.
std::optional<engine::Json> ReadTable(const std::string& name) {
    try {
        auto json = engine::ParseJson(ConnectDB::LoadFileJson(name));
        if (json && json->is_object()) return json;
        ENGINE_LOG_WARNING(kCategory, "word filter table \"{}\" is not a JSON object", name);
    } catch (const std::exception& e) {
        ENGINE_LOG_WARNING(kCategory, "word filter: {}", e.what());
    }
    return std::nullopt;
}

std::vector<WordFilterManager::FilterSource> LoadSources() {
    std::vector<WordFilterManager::FilterSource> sources;
    const auto index = ReadTable(WordFilterManager::kSourcesTable);
    if (!index) return sources;
    const auto names = index->find("Sources");
    if (names == index->end() || !names->is_array()) return sources;
    for (const auto& name : *names) {
        if (!name.is_string()) continue;
        const auto list = ReadTable(WordFilterManager::kListPrefix + name.get<std::string>());
        // A list that cannot be read is left out, and the other names in the index still load.
        if (!list) continue;
        WordFilterManager::FilterSource source{name.get<std::string>(), {}};
        if (auto words = list->find("Words"); words != list->end() && words->is_array())
            for (const auto& word : *words)
                if (word.is_string() && !word.get<std::string>().empty())
                    source.words.push_back(WordFilterManager::Canonical(word.get<std::string>()));
        // Sorted after the conversion because Listed searches canonical spellings: "a5" sorts
        // before "ab", but its canonical form "as" sorts after it.
        std::sort(source.words.begin(), source.words.end());
        sources.push_back(std::move(source));
    }
    return sources;
}

bool Listed(const std::string& canonical,
            const std::vector<const WordFilterManager::FilterSource*>& sources) {
    for (const auto* source : sources)
        if (std::binary_search(source->words.begin(), source->words.end(), canonical)) return true;
    return false;
}

}  // namespace

// Maps each byte to one byte, so spellings that look alike become equal: "H3ll0" and "hello" both
// give "heiio". The result is for comparing, not for display. Converting it a second time changes
// nothing.
std::string WordFilterManager::Canonical(std::string_view word) {
    std::string out;
    out.reserve(word.size());
    for (char c : word) {
        switch (c) {
            case '0':
                out += 'o';
                break;
            case '3':
                out += 'e';
                break;
            case '4':
            case '@':
                out += 'a';
                break;
            case '5':
            case '$':
                out += 's';
                break;
            case '7':
            case '+':
                out += 't';
                break;
            // "1", "l", "!" and "|" are told apart by no reader: one letter stands for all four.
            case '1':
            case '!':
            case '|':
            case 'l':
            case 'L':
                out += 'i';
                break;
            default:
                out += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        }
    }
    return out;
}

std::string WordFilterManager::PuncManager::Replace(std::string_view text) {
    std::string out;
    int run = 0;
    for (char c : text) {
        // Different marks count as one run, and any other character, a space included, ends it.
        // With a limit of 3, "wow!?!?!" would become "wow!?!".
        run = IsPunctuation(c) ? run + 1 : 0;
        if (run <= kMaxPunctuation) out += c;
    }
    return out;
}

std::string WordFilterManager::CapsManager::Replace(std::string_view text) {
    std::string out(text);
    for (std::size_t i = 0; i < out.size();) {
        std::size_t end = i;
        while (end < out.size() && IsUpper(out[end])) ++end;
        // The first capital of a long run stays: with a limit of 3, "HELLO" would become "Hello"
        // and "USA" would stay as it is.
        if (static_cast<int>(end - i) > kMaxCapitals)
            for (std::size_t k = i + 1; k < end; ++k) out[k] = static_cast<char>(out[k] - 'A' + 'a');
        // A character that is no capital gives an empty run, and the step of one keeps the loop
        // from standing still.
        i = end == i ? i + 1 : end;
    }
    return out;
}

std::string WordFilterManager::DomManager::Replace(std::string_view text) {
    // Static, so the costly building of the pattern happens once.
    static const std::regex kDomain(
        R"((https?://)?([a-z0-9-]+\.)+(com|net|org|io|gg|co|ly|me|info|biz|xyz|ru|cn|app|site|online|top|link|us|uk|de|fr|tv|to)\b(/[^ ]*)?)",
        std::regex::icase | std::regex::optimize);
    std::string out(text);
    // Stars replace characters one for one. The text keeps its length, so the iterator into `out`
    // stays valid while the part behind it is overwritten.
    for (std::sregex_iterator it(out.begin(), out.end(), kDomain), end; it != end; ++it)
        std::fill_n(out.begin() + it->position(), it->length(), '*');
    return out;
}

std::string WordFilterManager::BadwordManager::Replace(std::string_view text,
                                                       const std::vector<const FilterSource*>& sources) {
    std::string out(text);
    for (std::size_t i = 0; i < out.size();) {
        if (!IsWordChar(out[i])) {
            ++i;
            continue;
        }
        // With "damn" listed, the run "!d@mn!!" is trimmed to "d@mn", whose canonical form
        // matches, and the text becomes "!****!!". A leading "@" or "$" is kept as a letter, while
        // a trailing one is cut off.
        std::size_t end = i;
        while (end < out.size() && IsWordChar(out[end])) ++end;
        // Marks around a word are punctuation ("damn!"), marks inside it stand for letters.
        std::size_t first = i, last = end;
        while (first < last && !IsAlnum(out[first]) && out[first] != '@' && out[first] != '$') ++first;
        while (last > first && !IsAlnum(out[last - 1])) --last;
        // A neighbouring byte of 0x80 or more belongs to a non-ASCII character, so the run may be
        // only a piece of a longer word and is left alone: in "damné" the run "damn" is followed
        // by such a byte.
        const bool whole = (i == 0 || static_cast<unsigned char>(out[i - 1]) < 0x80) &&
                           (end == out.size() || static_cast<unsigned char>(out[end]) < 0x80);
        // A run made only of marks, such as "!!!", trims to nothing and is skipped.
        if (whole && last > first &&
            Listed(Canonical(std::string_view(out).substr(first, last - first)), sources))
            std::fill(out.begin() + first, out.begin() + last, '*');
        i = end;
    }
    return out;
}

const std::vector<WordFilterManager::FilterSource>& WordFilterManager::BadwordManager::GetSources() {
    if (Override()) return *Override();
    // Read on the first call that finds no override and kept from then on; a table that failed to
    // load is not tried again.
    static const std::vector<FilterSource> builtIn = LoadSources();
    return builtIn;
}

void WordFilterManager::Init() {
    listFilterSources.clear();
    for (const FilterSource& source : BadwordManager::GetSources()) {
        // Stores a pointer into the vector GetSources returned, so that vector must outlive the
        // entry.
        listFilterSources.push_back(&source);
        // The names are added to, not rebuilt, so repeated calls do not duplicate them.
        if (std::find(listFilterWords.begin(), listFilterWords.end(), source.name) == listFilterWords.end())
            listFilterWords.push_back(source.name);
    }
}

std::string WordFilterManager::Replace(std::string_view text) {
    std::vector<const FilterSource*> named;
    for (const FilterSource* source : listFilterSources)
        if (std::find(listFilterWords.begin(), listFilterWords.end(), source->name) != listFilterWords.end())
            named.push_back(source);
    std::string out = PuncManager::Replace(text);
    out = CapsManager::Replace(out);
    // Runs before the word pass, because a listed word inside a domain would by then be stars,
    // which the domain pattern does not accept.
    out = DomManager::Replace(out);
    return BadwordManager::Replace(out, named);
}

void WordFilterManager::UseSources(std::vector<FilterSource> sources) {
    for (FilterSource& source : sources) {
        for (std::string& word : source.words) word = Canonical(word);
        std::sort(source.words.begin(), source.words.end());
    }
    // Destroys any earlier override that listFilterSources may point into, which is why the
    // pointers are cleared at once.
    Override() = std::move(sources);
    listFilterSources.clear();
    listFilterWords.clear();
}

void WordFilterManager::Reset() {
    // Frees the override, so pointers into it must go too. The next Init takes the built-in lists.
    Override().reset();
    listFilterSources.clear();
    listFilterWords.clear();
}

int Utf16Length(std::string_view text) {
    int units = 0;
    for (std::size_t i = 0; i < text.size();) {
        const auto c = static_cast<unsigned char>(text[i]);
        // The lead byte tells how long the UTF-8 sequence is; a stray continuation byte counts as
        // a character of its own.
        std::size_t length = c < 0x80           ? 1
                             : (c >> 5) == 0x6  ? 2
                             : (c >> 4) == 0xE  ? 3
                             : (c >> 3) == 0x1E ? 4
                                                : 1;
        // A sequence cut off by the end of the text is counted byte by byte, which also keeps the
        // next loop within bounds.
        if (i + length > text.size()) length = 1;
        for (std::size_t k = 1; k < length; ++k)
            if ((static_cast<unsigned char>(text[i + k]) & 0xC0) != 0x80) length = 1;
        // Four-byte sequences lie above U+FFFF and take a surrogate pair: "a", "é" and an emoji
        // give 1 + 1 + 2 = 4.
        units += length == 4 ? 2 : 1;
        i += length;
    }
    return units;
}

}  // namespace game
