#pragma once
// Names cached avatar files by the MD5 digest of their address. The digest is taken over one byte per
// UTF-16 unit of the text, non-ASCII units standing as "?", so names match those already cached on
// players' devices; two addresses that differ only in non-ASCII characters share a name. Stateless.
#include <string>
#include <string_view>

namespace game {

class Md5Utils {
public:
    // 32 lower-case hexadecimal digits.
    static std::string CreateMD5Hash(std::string_view input);
};

}  // namespace game
