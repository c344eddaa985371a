#pragma once
// Seeded, repeatable hostile inputs for the parsers that read outside data: each case is a valid sample
// changed by a few random edits (bytes flipped, cut, doubled, spliced with tokens that parsers treat
// specially). The same seed gives the same cases on every machine, so a failure names its case.
#include <cstdint>
#include <random>
#include <string>
#include <string_view>
#include <vector>

namespace testsupport {

class RandomInput {
public:
    explicit RandomInput(std::uint32_t seed) : rng_(seed) {}

    // One edited copy of `sample`, never longer than `maxBytes`.
    std::string Mutate(std::string_view sample, std::size_t maxBytes = 1 << 16) {
        std::string out(sample);
        const int edits = 1 + Below(4);
        for (int i = 0; i < edits; ++i) Edit(out);
        if (out.size() > maxBytes) out.resize(maxBytes);
        return out;
    }

    // Bytes of no shape at all.
    std::string Noise(std::size_t maxBytes) {
        std::string out(Below(static_cast<int>(maxBytes) + 1), '\0');
        for (char& c : out) c = static_cast<char>(Below(256));
        return out;
    }

    int Below(int n) { return n <= 0 ? 0 : static_cast<int>(rng_() % static_cast<std::uint32_t>(n)); }

private:
    void Edit(std::string& s) {
        static const std::vector<std::string_view> kTokens = {"{",
                                                              "}",
                                                              "[",
                                                              "]",
                                                              "\"",
                                                              ",",
                                                              ":",
                                                              "\\",
                                                              "\\u",
                                                              "\\ud800",
                                                              "null",
                                                              "-1",
                                                              "1e30",
                                                              "NaN",
                                                              "1e400",
                                                              "0x7f",
                                                              "\0",
                                                              "\xff\xfe",
                                                              "\xc3",
                                                              "../",
                                                              "/",
                                                              "%00",
                                                              "2147483648",
                                                              "-0.0",
                                                              "true",
                                                              "{}",
                                                              "[[[[",
                                                              "\"\":",
                                                              "9999999999999999999"};
        const int at = s.empty() ? 0 : Below(static_cast<int>(s.size()) + 1);
        switch (Below(6)) {
            case 0:  // flip one byte
                if (!s.empty()) s[Below(static_cast<int>(s.size()))] ^= static_cast<char>(1 + Below(255));
                break;
            case 1:  // cut the tail
                s.resize(at);
                break;
            case 2:  // drop a run
                s.erase(at, Below(16));
                break;
            case 3:  // double a run
                s.insert(at, s.substr(at, Below(64)));
                break;
            default: {  // a token that parsers treat specially
                const auto& token = kTokens[Below(static_cast<int>(kTokens.size()))];
                s.insert(at, token.data(), token.size());
            }
        }
    }

    std::mt19937 rng_;
};

}  // namespace testsupport
