#pragma once
// The checks a downloaded bundle archive passes before anything of it is unpacked: it must be a whole
// zip (a truncated file or an error page saved in its place is not), every entry a plain file of data
// (JSON, PNG, text, or a bundle's manifest) under a safe relative name. Stateless.
#include <string>

namespace game {

class BundleArchive {
public:
    // Empty when the archive may be unpacked, else what is wrong with it.
    static std::string Check(const std::string& zipPath);
    // Checks, then writes every entry into `folder`; empty when all were written.
    static std::string Unpack(const std::string& zipPath, const std::string& folder);
};

}  // namespace game
