#include "engine/i18n/LocalizationManager.h"

#include <algorithm>
#include <filesystem>
#include <optional>
#include <set>
#include <system_error>

#include "engine/core/Log.h"
#include "engine/io/Device.h"
#include "engine/io/Files.h"
#include "engine/io/Prefs.h"

namespace engine {
namespace {

using TermTable = std::map<std::string, std::string, std::less<>>;

struct State {
    std::map<std::string, TermTable, std::less<>> tables;  // read or added so far
    std::set<std::string, std::less<>> added;              // languages that exist only in memory
    std::optional<std::vector<std::string>> onDisk;        // languages with a file, scanned once
    std::string current;
    Signal<> changed;
};

State& S() {
    static State state;
    return state;
}

const std::vector<std::string>& LanguagesOnDisk() {
    State& s = S();
    if (s.onDisk) return *s.onDisk;
    s.onDisk.emplace();
    const std::filesystem::path folder =
        std::filesystem::path(Resources::Root()) / LocalizationManager::kFolder;
    std::error_code ec;
    for (std::filesystem::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        const std::string file = it->path().filename().string();
        const std::string prefix = LocalizationManager::kFilePrefix;
        if (file.size() > prefix.size() + 5 && file.starts_with(prefix) && file.ends_with(".json"))
            s.onDisk->push_back(file.substr(prefix.size(), file.size() - prefix.size() - 5));
    }
    std::sort(s.onDisk->begin(), s.onDisk->end());
    return *s.onDisk;
}

// The length of the well-formed UTF-8 sequence at `at` (no overlong form, surrogate or code point past
// U+10FFFF, as the full reader demands), or 0.
std::size_t Utf8Length(std::string_view text, std::size_t at) {
    auto byte = [&](std::size_t i) { return i < text.size() ? static_cast<unsigned char>(text[i]) : 0u; };
    const unsigned lead = byte(at);
    std::size_t length = 0;
    unsigned low = 0x80, high = 0xbf;  // the allowed range of the second byte
    if (lead >= 0xc2 && lead <= 0xdf) {
        length = 2;
    } else if (lead >= 0xe0 && lead <= 0xef) {
        length = 3;
        if (lead == 0xe0) low = 0xa0;
        if (lead == 0xed) high = 0x9f;
    } else if (lead >= 0xf0 && lead <= 0xf4) {
        length = 4;
        if (lead == 0xf0) low = 0x90;
        if (lead == 0xf4) high = 0x8f;
    } else {
        return 0;
    }
    if (byte(at + 1) < low || byte(at + 1) > high) return 0;
    for (std::size_t i = 2; i < length; ++i)
        if (byte(at + i) < 0x80 || byte(at + i) > 0xbf) return 0;
    return length;
}

// A JSON string at `at` (its opening quote) of plain text (well-formed UTF-8) with the short escapes,
// into `out`; false for anything else (\u escapes, other bytes), which the full reader then decides.
bool PlainString(std::string_view text, std::size_t& at, std::string& out) {
    if (at >= text.size() || text[at] != '"') return false;
    out.clear();
    for (std::size_t i = at + 1; i < text.size(); ++i) {
        const auto c = static_cast<unsigned char>(text[i]);
        if (c == '"') {
            at = i + 1;
            return true;
        }
        if (c < 0x20) return false;
        if (c >= 0x80) {
            const std::size_t length = Utf8Length(text, i);
            if (length == 0) return false;
            out.append(text.substr(i, length));
            i += length - 1;
            continue;
        }
        if (c != '\\') {
            out += static_cast<char>(c);
            continue;
        }
        static constexpr std::string_view kEscaped = "\"\\/bfnrt", kMeant = "\"\\/\b\f\n\r\t";
        const std::size_t kind = ++i < text.size() ? kEscaped.find(text[i]) : std::string_view::npos;
        if (kind == std::string_view::npos) return false;
        out += kMeant[kind];
    }
    return false;
}

void SkipSpace(std::string_view text, std::size_t& at) {
    while (at < text.size() && (text[at] == ' ' || text[at] == '\n' || text[at] == '\r' || text[at] == '\t'))
        ++at;
}

// A term file as it usually is, one flat object of plain texts, read straight into `out`: every start
// reads one, and the general JSON reader was the slow part of that. False, and `out` untouched, for
// any other text, which goes through the general reader instead.
bool ReadPlainTerms(std::string_view text, TermTable& out) {
    TermTable terms;
    std::string term, value;
    std::size_t at = 0;
    SkipSpace(text, at);
    if (at >= text.size() || text[at++] != '{') return false;
    SkipSpace(text, at);
    bool first = true;
    while (at < text.size() && text[at] != '}') {
        if (!first) {
            if (text[at++] != ',') return false;
            SkipSpace(text, at);
        }
        first = false;
        if (!PlainString(text, at, term)) return false;
        SkipSpace(text, at);
        if (at >= text.size() || text[at++] != ':') return false;
        SkipSpace(text, at);
        if (!PlainString(text, at, value)) return false;
        terms.insert_or_assign(term, value);  // a repeated term keeps its last text, as JSON objects do
        SkipSpace(text, at);
    }
    if (at >= text.size()) return false;
    ++at;
    SkipSpace(text, at);
    if (at != text.size()) return false;
    out = std::move(terms);
    return true;
}

// The language's table, read on first use; empty (and logged) when its file is missing or not an
// object of texts.
TermTable& Table(std::string_view language) {
    State& s = S();
    if (auto it = s.tables.find(language); it != s.tables.end()) return it->second;
    TermTable& table = s.tables[std::string(language)];
    const std::string path = std::string(LocalizationManager::kFolder) + "/" +
                             LocalizationManager::kFilePrefix + std::string(language) + ".json";
    if (const std::optional<std::string> text = Resources::LoadText(path);
        text && ReadPlainTerms(*text, table))
        return table;
    const std::optional<Json> json = Resources::LoadJson(path);
    if (!json || !json->is_object()) {
        if (!s.added.contains(language)) Log::Warning("i18n", "no readable term table \"" + path + "\"");
        return table;
    }
    for (const auto& [term, text] : json->items()) {
        if (text.is_string())
            table[term] = text.get<std::string>();
        else
            Log::Warning("i18n", "term \"" + term + "\" of \"" + path + "\" is not a text");
    }
    return table;
}

const std::string* Find(std::string_view language, std::string_view term) {
    const TermTable& table = Table(language);
    auto it = table.find(term);
    return it == table.end() ? nullptr : &it->second;
}

}  // namespace

std::vector<std::string> LocalizationManager::Languages() {
    std::set<std::string> all(LanguagesOnDisk().begin(), LanguagesOnDisk().end());
    all.insert(S().added.begin(), S().added.end());
    return {all.begin(), all.end()};
}

bool LocalizationManager::HasLanguage(std::string_view language) {
    const auto& disk = LanguagesOnDisk();
    return S().added.contains(language) || std::find(disk.begin(), disk.end(), language) != disk.end();
}

const std::string& LocalizationManager::CurrentLanguage() {
    State& s = S();
    if (s.current.empty()) {
        const std::string chosen = Prefs::GetString(kChosenLanguageKey, "");
        const std::string system = Device::SystemLanguage();
        s.current = !chosen.empty() && HasLanguage(chosen) ? chosen
                    : HasLanguage(system)                  ? system
                                                           : kDefaultLanguage;
    }
    return s.current;
}

bool LocalizationManager::SetCurrentLanguage(std::string_view language) {
    if (!HasLanguage(language)) {
        Log::Warning("i18n", "no term table for the language \"" + std::string(language) + "\"");
        return false;
    }
    if (CurrentLanguage() == language) return true;
    S().current = std::string(language);
    S().changed.Emit();
    return true;
}

bool LocalizationManager::ChooseLanguage(std::string_view language) {
    if (!SetCurrentLanguage(language)) return false;
    Prefs::SetString(kChosenLanguageKey, std::string(language));
    return true;
}

Signal<>& LocalizationManager::languageChanged() { return S().changed; }

bool LocalizationManager::HasTerm(std::string_view term) {
    if (term.empty()) return false;
    return Find(CurrentLanguage(), term) || Find(kDefaultLanguage, term);
}

std::string LocalizationManager::GetTranslation(std::string_view term) {
    if (term.empty()) return {};
    const std::string* text = Find(CurrentLanguage(), term);
    if (!text || text->empty()) text = Find(kDefaultLanguage, term);
    return text ? *text : std::string();
}

std::string LocalizationManager::ApplyParameters(std::string text, const TermParams& params) {
    for (const auto& [name, value] : params) {
        const std::string token = "{[" + name + "]}";
        // Search after each inserted value, so a value that itself reads "{[name]}" is left alone.
        for (std::size_t at = text.find(token); at != std::string::npos;
             at = text.find(token, at + value.size()))
            text.replace(at, token.size(), value);
    }
    return text;
}

void LocalizationManager::AddTerms(const std::string& language,
                                   const std::map<std::string, std::string>& terms) {
    State& s = S();
    s.added.insert(language);
    TermTable& table = Table(language);
    for (const auto& [term, text] : terms) table[term] = text;
}

void LocalizationManager::Reset() {
    State& s = S();
    s.tables.clear();
    s.added.clear();
    s.onDisk.reset();
    s.current.clear();
}

}  // namespace engine
