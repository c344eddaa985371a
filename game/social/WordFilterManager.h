#pragma once
// The chat's word filter: bad words from named word lists (tables "WordFilter" naming the lists and
// "WordFilter_<name>" holding each list's words), domain names, runs of capital letters and runs of
// punctuation. Bad words match whole words in any case, also when written with look-alike characters
// ("5h1t"), and are starred out letter for letter; domains are starred out; a run of capitals keeps
// its first letter and is lowered; a run of punctuation is cut to three marks. Static: the lists are
// read once, on the first Init; main thread only.
#include <string>
#include <string_view>
#include <vector>

namespace game {

class WordFilterManager {
public:
    static constexpr const char* kSourcesTable = "WordFilter";
    static constexpr const char* kListPrefix = "WordFilter_";
    static constexpr int kMaxCapitals = 4;     // longer runs are lowered
    static constexpr int kMaxPunctuation = 3;  // longer runs are cut

    struct FilterSource {
        std::string name;
        std::vector<std::string> words;  // in the matching form (see Canonical)
    };

    // Each kind of filtering on its own, in the order Replace applies them.
    class PuncManager {
    public:
        static std::string Replace(std::string_view text);
    };
    class CapsManager {
    public:
        static std::string Replace(std::string_view text);
    };
    class DomManager {
    public:
        static std::string Replace(std::string_view text);
    };
    class BadwordManager {
    public:
        static std::string Replace(std::string_view text, const std::vector<const FilterSource*>& sources);
        // The built-in sources; a list that cannot be read is skipped with a warning.
        static const std::vector<FilterSource>& GetSources();
    };

    static inline std::vector<const FilterSource*> listFilterSources;
    static inline std::vector<std::string> listFilterWords;

    static void Init();
    static std::string Replace(std::string_view text);
    // Lower case with look-alike characters read as the letters they stand for.
    static std::string Canonical(std::string_view word);
    // For tests: lists given here replace the built-in ones until Reset.
    static void UseSources(std::vector<FilterSource> sources);
    static void Reset();
};

// The length of a UTF-8 text in UTF-16 code units (a character outside the basic plane counts 2);
// malformed bytes count one unit each.
int Utf16Length(std::string_view text);

}  // namespace game
