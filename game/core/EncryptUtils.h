#pragma once
// The data-file cipher: AES-256-CBC (PKCS#7) under a key and IV derived once from a password, stored
// as one line of Base64. The table loader deciphers every table with the default password in the
// enciphered data mode; the authoring tool enciphers the built-in data folder with the same settings.
// Static; the settings are process-wide and set once at start-up (or by a test). Main thread only.
//
// The password and salt are settings, never literals in code: `LoadSettings` reads them from the
// environment (CORVENNA_DATA_PASSWORD, CORVENNA_DATA_SALT as 16 hex digits) or from the settings file
// named by CORVENNA_DATA_CIPHER_FILE, else the built-in "Data/DataCipher.cfg". Neither is ever logged.
#include <stdexcept>
#include <string>
#include <string_view>

#include "engine/io/Crypto.h"

namespace game {

// A text that is not Base64, or that does not decipher under the password and salt in force.
class EncryptError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class EncryptUtils {
public:
    using Bytes = engine::crypto::Bytes;

    static constexpr int kIterations = 1000;
    static constexpr int kKeySize = 256;
    static constexpr int kBlockSize = 128;
    static constexpr std::size_t kSaltSize = 8;
    static constexpr const char* kSettingsResource = "Data/DataCipher.cfg";

    static std::string EncryptText(std::string_view plain, std::string_view password);
    // Throws EncryptError. The empty text deciphers to the empty text (there is nothing to decipher).
    static std::string DecryptText(std::string_view cipherText, std::string_view password);
    // With the default password; the caller's text is left as it is.
    static std::string DecryptText(std::string_view cipherText);

    static std::string EncryptStringDefault(std::string_view plain);
    static std::string DecryptStringDefault(std::string_view cipherText);
    static std::string DecryptStringEditor(std::string_view cipherText);

    // passwordBytes is the SHA-256 of the password; key then IV come from one PBKDF2 derivation.
    static Bytes AES_Encrypt(const Bytes& plain, const Bytes& passwordBytes);
    static Bytes AES_Decrypt(const Bytes& cipher, const Bytes& passwordBytes);

    // Settings. `SetSettings` throws std::invalid_argument for an empty password or a salt that is not
    // 8 bytes. `LoadSettings` returns false (and keeps the settings in force) when no source is
    // complete; the reason goes to the log without the values.
    static void SetSettings(std::string password, Bytes salt);
    static bool LoadSettings();
    static bool HasSettings();
    static std::string DefaultPassword();

    // "password=..." and "salt=<16 hex digits>" lines; '#' starts a comment. Throws
    // std::invalid_argument naming the bad line.
    static void ParseSettings(std::string_view text, std::string& password, Bytes& salt);

private:
    static void DeriveKeyIv(const Bytes& passwordBytes, Bytes& key, Bytes& iv);
    static const Bytes& Salt();
};

}  // namespace game
