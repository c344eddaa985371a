#include "engine/i18n/LocalizationManager.h"

#include <algorithm>
#include <filesystem>
#include <optional>
#include <set>
#include <system_error>

#include "engine/core/Log.h"
#include "engine/io/Device.h"
#include "engine/io/Files.h"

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

// The language's table, read on first use; empty (and logged) when its file is missing or not an
// object of texts.
TermTable& Table(std::string_view language) {
    State& s = S();
    if (auto it = s.tables.find(language); it != s.tables.end()) return it->second;
    TermTable& table = s.tables[std::string(language)];
    const std::string path = std::string(LocalizationManager::kFolder) + "/" +
                             LocalizationManager::kFilePrefix + std::string(language) + ".json";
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
        const std::string system = Device::SystemLanguage();
        s.current = HasLanguage(system) ? system : kDefaultLanguage;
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
