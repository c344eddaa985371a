#pragma once
// Stand-in for the platform's protected credential storage: one owner-only file (mode 0600, in an
// owner-only folder) per credential under the persistent folder's "credentials". Kept apart from the
// preference store, so no credential is ever synchronised, logged or replaced by a server snapshot.
// Static; main thread only.
#include <string>
#include <string_view>

namespace game {

class CredentialStore {
public:
    // "" when none is held or it cannot be read.
    static std::string Read(std::string_view name);
    // An empty value removes the credential. False when it could not be written.
    static bool Write(std::string_view name, std::string_view value);
    static void Remove(std::string_view name);
    static std::string PathOf(std::string_view name);
};

}  // namespace game
