#include "game/core/Md5Utils.h"

#include "engine/io/Crypto.h"

namespace game {

namespace {

// Length of the UTF-8 sequence led by this byte, or 0 when it cannot lead one.
int SequenceLength(unsigned char lead) {
    if (lead < 0x80) return 1;
    if (lead >= 0xC2 && lead <= 0xDF) return 2;
    if (lead >= 0xE0 && lead <= 0xEF) return 3;
    if (lead >= 0xF0 && lead <= 0xF4) return 4;
    return 0;
}

// The text as one byte per UTF-16 unit: ASCII as itself, anything else "?" (two for a character
// outside the basic plane, which takes two units). A byte that is not valid UTF-8 stands as one "?".
std::string AsciiUnits(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size();) {
        const auto lead = static_cast<unsigned char>(text[i]);
        const int length = SequenceLength(lead);
        bool valid = length > 0 && i + length <= text.size();
        for (int k = 1; valid && k < length; ++k)
            valid = (static_cast<unsigned char>(text[i + k]) & 0xC0) == 0x80;
        if (!valid) {
            out += '?';
            ++i;
            continue;
        }
        if (length == 1)
            out += static_cast<char>(lead);
        else
            out.append(length == 4 ? 2 : 1, '?');
        i += length;
    }
    return out;
}

}  // namespace

std::string Md5Utils::CreateMD5Hash(std::string_view input) {
    return engine::crypto::Md5Hex(AsciiUnits(input));
}

}  // namespace game
