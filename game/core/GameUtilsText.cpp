// GameUtils' text helpers: emoji removal from device names, offer auto-show step paths and the
// per-language popup header.
#include <algorithm>
#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/i18n/LocalizationManager.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/GameUtils.h"

namespace game {
namespace {

#include "game/core/RemoveEmojiRanges.inc"

constexpr char32_t kEnclosingKeycap = 0x20E3;
// Lies above U+10FFFF, the highest value DecodeUtf8 accepts, so it cannot be mistaken for a
// decoded character.
constexpr char32_t kInvalid = 0xFFFFFFFF;

// Decodes the code point at `at` and moves past it; an invalid or overlong sequence, an encoded
// surrogate or a value past U+10FFFF gives kInvalid and moves one byte.
char32_t DecodeUtf8(std::string_view text, std::size_t& at) {
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    const unsigned char lead = byte(at);
    int length = lead < 0x80           ? 1
                 : (lead >> 5) == 0x6  ? 2
                 : (lead >> 4) == 0xE  ? 3
                 : (lead >> 3) == 0x1E ? 4
                                       : 0;
    // Covers a stray continuation byte, an impossible lead byte and a sequence cut off by the end
    // of the text. The length test also keeps the loop below from reading past the end.
    if (length == 0 || at + length > text.size()) {
        ++at;
        return kInvalid;
    }
    // The shift leaves just the payload bits of the lead byte: 0x1F for two bytes, 0x0F for three,
    // 0x07 for four. For C3 A9 that gives 0x03, and the loop then makes (0x03 << 6) | 0x29 = 0xE9.
    char32_t cp = length == 1 ? lead : lead & (0x7F >> length);
    for (int i = 1; i < length; ++i) {
        if ((byte(at + i) & 0xC0) != 0x80) {
            // Moves one byte, not the whole length, because the byte that broke the sequence may
            // itself begin a valid character.
            ++at;
            return kInvalid;
        }
        cp = (cp << 6) | (byte(at + i) & 0x3F);
    }
    // Indexed by sequence length: the smallest code point that needs that many bytes. C0 80
    // decodes to 0, below the 0x80 required of two bytes, and is refused as overlong.
    static constexpr std::array<char32_t, 5> kMinimum = {0, 0, 0x80, 0x800, 0x10000};
    if (cp < kMinimum[length] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) {
        ++at;
        return kInvalid;
    }
    at += length;
    return cp;
}

bool Removed(char32_t cp) {
    // Outside the Basic Multilingual Plane a character is a surrogate pair in the game's UTF-16 texts,
    // and surrogates go with the other characters: every emoji there, skin tones and tags included.
    if (cp == kInvalid || cp > 0xFFFF || cp == kEnclosingKeycap) return true;
    const auto c = static_cast<char16_t>(cp);
    // Finds the first range that starts after c, so only the range before it can contain c. This
    // needs kRemoveEmojiRanges sorted by start and without overlaps; an entry out of order could
    // make characters slip through.
    auto it = std::upper_bound(std::begin(kRemoveEmojiRanges), std::end(kRemoveEmojiRanges), c,
                               [](char16_t value, const auto& range) { return value < range.first; });
    return it != std::begin(kRemoveEmojiRanges) && c <= std::prev(it)->second;
}

// Joins the first count entries with ">" between them. A count past the end is cut to the list's
// size, and 0 gives an empty string.
std::string Join(const std::vector<std::string>& list, std::size_t count) {
    std::string path;
    for (std::size_t i = 0; i < count && i < list.size(); ++i) path += (i ? ">" : "") + list[i];
    return path;
}

}  // namespace

// Copies the original bytes of each character that is kept, so nothing is re-encoded. Malformed
// bytes are dropped one at a time. The loop ends because DecodeUtf8 moves forward by at least one
// byte on every path.
std::string GameUtils::RemoveEmoji(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t at = 0; at < text.size();) {
        const std::size_t start = at;
        if (!Removed(DecodeUtf8(text, at))) out.append(text.substr(start, at - start));
    }
    return out;
}

// Returns the path after taking the given step (counted from 1), or an empty string if that step
// is not due. With A, B, C and current "A", step 2 gives "A>B", while step 3 gives nothing because
// current is not "A>B". Step 1 starts the path over, whatever current holds.
std::string GameUtils::AddStepAutoShowPopup(const std::vector<std::string>& list, const std::string& current,
                                            int step) {
    if (step > 1 && current.empty()) return {};
    if (step == 1) return list.empty() ? std::string() : list.front();
    if (step < 1 || step > static_cast<int>(list.size())) return {};
    const std::string prefix = Join(list, static_cast<std::size_t>(step - 1));
    return current == prefix ? prefix + ">" + list[step - 1] : std::string();
}

// True once current is the complete path, "A>B>C" for the list A, B, C. For an empty list the
// empty path already counts as complete.
bool GameUtils::CheckStepAutoShowPopup(const std::vector<std::string>& list, const std::string& current) {
    return current == Join(list, list.size());
}

void GameUtils::LoadImageHeaderPopup(const std::vector<engine::Sprite>& images, engine::Image* image,
                                     engine::Text* text) {
    static constexpr std::array<std::string_view, 5> kImageLanguages = {"English", "Japanese", "Korean",
                                                                        "Chinese", "Thai"};
    const std::string& language = engine::LocalizationManager::CurrentLanguage();
    const auto found = std::find(kImageLanguages.begin(), kImageLanguages.end(), language);
    // The position in kImageLanguages is also the position in images, so callers must supply the
    // sprites in that order. A language that is not listed, or one whose sprite is not in a
    // shorter list, falls back to the text.
    const auto index = static_cast<std::size_t>(found - kImageLanguages.begin());
    const bool useImage = found != kImageLanguages.end() && index < images.size() && image;
    if (useImage) {
        image->SetSprite(images[index]);
        image->SetNativeSize();
    }
    // The two widgets are switched oppositely so that the header does not show twice. Without an
    // image widget useImage is false and the text is shown.
    if (image && image->gameObject()) image->gameObject()->SetActive(useImage);
    if (text && text->gameObject()) text->gameObject()->SetActive(!useImage);
}

}  // namespace game
