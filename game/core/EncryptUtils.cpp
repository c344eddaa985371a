/*
 * Enciphers and deciphers text with AES in CBC mode, carrying the result as Base64. A password is
 * hashed with SHA-256, then stretched with the shared salt into both key and IV, so the two
 * directions agree only if password and salt are the same. Both come from one process-wide
 * setting, given through SetSettings or loaded on first need from the environment, a named file or
 * a bundled resource. Loading reports failure by returning false; the methods that need the
 * settings turn that into an EncryptError.
 */
#include "game/core/EncryptUtils.h"

#include <cstdlib>
#include <optional>

#include "engine/core/Log.h"
#include "engine/io/Files.h"

namespace game {
namespace {

constexpr const char* kCategory = "EncryptUtils";

// Filled only by SetSettings, so when set is true the password is not empty and the salt has the
// required size.
struct CipherSettings {
    std::string password;
    EncryptUtils::Bytes salt;
    bool set = false;
};

// A function-local static is built on first use, so it is ready even for code that runs during
// static initialisation.
CipherSettings& Settings() {
    static CipherSettings settings;
    return settings;
}

// Strips '\r' so that files with Windows line ends parse the same. The result is a view into the
// caller's text and must not outlive it.
std::string_view Trim(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t' || s.front() == '\r')) s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r')) s.remove_suffix(1);
    return s;
}

// Takes bare digit pairs in either case: "1F" gives 1 * 16 + 15 = 31. An odd length or any other
// character gives nullopt, but empty text gives an empty list, which callers have to tell apart
// themselves.
std::optional<EncryptUtils::Bytes> FromHex(std::string_view hex) {
    if (hex.size() % 2 != 0) return std::nullopt;
    EncryptUtils::Bytes out;
    for (std::size_t i = 0; i < hex.size(); i += 2) {
        auto digit = [](char c) -> int {
            if (c >= '0' && c <= '9') return c - '0';
            if (c >= 'a' && c <= 'f') return c - 'a' + 10;
            if (c >= 'A' && c <= 'F') return c - 'A' + 10;
            return -1;
        };
        int hi = digit(hex[i]), lo = digit(hex[i + 1]);
        if (hi < 0 || lo < 0) return std::nullopt;
        out.push_back(static_cast<std::uint8_t>(hi * 16 + lo));
    }
    return out;
}

// An unset variable and an empty one look the same to the caller.
std::string EnvText(const char* name) {
    const char* v = std::getenv(name);
    return v ? std::string(v) : std::string();
}

}  // namespace

// Derives one run of bytes and cuts it: key first, IV after it. The sizes are held in bits, hence
// the division by 8; a 256-bit key and a 128-bit block would need 32 + 16 = 48 bytes. Changing the
// order, the iterations or the salt makes existing cipher text unreadable.
void EncryptUtils::DeriveKeyIv(const Bytes& passwordBytes, Bytes& key, Bytes& iv) {
    const int keyBytes = kKeySize / 8, ivBytes = kBlockSize / 8;
    Bytes material = engine::crypto::Pbkdf2HmacSha1(passwordBytes, Salt(), kIterations, keyBytes + ivBytes);
    // Checked before the cuts below, which would run past the end of a shorter result.
    if (material.size() != static_cast<std::size_t>(keyBytes + ivBytes))
        throw EncryptError("key derivation failed");
    key.assign(material.begin(), material.begin() + keyBytes);
    iv.assign(material.begin() + keyBytes, material.end());
}

EncryptUtils::Bytes EncryptUtils::AES_Encrypt(const Bytes& plain, const Bytes& passwordBytes) {
    Bytes key, iv;
    DeriveKeyIv(passwordBytes, key, iv);
    Bytes out = engine::crypto::AesCbcEncrypt(key, iv, plain);
    // Padded CBC output has at least one block even for empty plain text, so an empty result can
    // only mean failure.
    if (out.empty()) throw EncryptError("encipherment failed");
    return out;
}

EncryptUtils::Bytes EncryptUtils::AES_Decrypt(const Bytes& cipher, const Bytes& passwordBytes) {
    Bytes key, iv;
    DeriveKeyIv(passwordBytes, key, iv);
    auto out = engine::crypto::AesCbcDecrypt(key, iv, cipher);
    // A wrong password or salt usually shows up here, since the deciphered padding then rarely
    // comes out valid.
    if (!out) throw EncryptError("the text does not decipher with the data-file key (padding check failed)");
    return *out;
}

// DecryptText undoes these steps in reverse order, so a change to the hash or the encoding has to
// be made in both.
std::string EncryptUtils::EncryptText(std::string_view plain, std::string_view password) {
    Bytes passwordBytes = engine::crypto::Sha256(engine::crypto::ToBytes(password));
    return engine::crypto::Base64Encode(AES_Encrypt(engine::crypto::ToBytes(plain), passwordBytes));
}

std::string EncryptUtils::DecryptText(std::string_view cipherText, std::string_view password) {
    auto cipher = engine::crypto::Base64Decode(cipherText);
    if (!cipher) throw EncryptError("the text is not valid Base64");
    // Empty input gives empty text without deriving a key, so on this path the salt is not needed.
    if (cipher->empty()) return std::string();
    Bytes passwordBytes = engine::crypto::Sha256(engine::crypto::ToBytes(password));
    return engine::crypto::ToString(AES_Decrypt(*cipher, passwordBytes));
}

std::string EncryptUtils::DecryptText(std::string_view cipherText) {
    return DecryptText(cipherText, DefaultPassword());
}

std::string EncryptUtils::EncryptStringDefault(std::string_view plain) {
    return EncryptText(plain, DefaultPassword());
}

std::string EncryptUtils::DecryptStringDefault(std::string_view cipherText) {
    return DecryptText(cipherText, DefaultPassword());
}

// Does the same as DecryptStringDefault, with the same password.
std::string EncryptUtils::DecryptStringEditor(std::string_view cipherText) {
    return DecryptText(cipherText, DefaultPassword());
}

// Tests twice because LoadSettings returns false on failure and does not throw. The reference
// points into the shared settings, so a later SetSettings changes what it shows.
const EncryptUtils::Bytes& EncryptUtils::Salt() {
    if (!HasSettings()) LoadSettings();
    if (!HasSettings()) throw EncryptError("the data-file cipher has no password and salt settings");
    return Settings().salt;
}

// Loads on demand as Salt does, but returns a copy.
std::string EncryptUtils::DefaultPassword() {
    if (!HasSettings()) LoadSettings();
    if (!HasSettings()) throw EncryptError("the data-file cipher has no password and salt settings");
    return Settings().password;
}

bool EncryptUtils::HasSettings() { return Settings().set; }

// Both checks come before the assignment, so refused values leave earlier settings in force. Eight
// bytes of salt are 16 hex digits in text form.
void EncryptUtils::SetSettings(std::string password, Bytes salt) {
    if (password.empty()) throw std::invalid_argument("the data-file password is empty");
    if (salt.size() != kSaltSize) throw std::invalid_argument("the data-file salt must be 8 bytes");
    Settings() = CipherSettings{std::move(password), std::move(salt), true};
}

// Reads "name = value" lines and skips blank ones and those starting with '#'. An output is
// written only when its name appears, and a repeated name overwrites the earlier value.
void EncryptUtils::ParseSettings(std::string_view text, std::string& password, Bytes& salt) {
    std::size_t lineNo = 0;
    while (!text.empty()) {
        std::size_t end = text.find('\n');
        // On a last line without '\n', end is npos and substr takes all that is left.
        std::string_view line = Trim(text.substr(0, end));
        text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
        // Counts skipped lines too, so error messages match the line numbers of the file.
        ++lineNo;
        if (line.empty() || line.front() == '#') continue;
        // Splits at the first '=', so a password may contain that sign. Spaces around it are
        // trimmed, so it cannot begin or end with one.
        std::size_t eq = line.find('=');
        if (eq == std::string_view::npos)
            throw std::invalid_argument("cipher settings line " + std::to_string(lineNo) + " has no '='");
        std::string_view name = Trim(line.substr(0, eq)), value = Trim(line.substr(eq + 1));
        if (name == "password") {
            password = std::string(value);
        } else if (name == "salt") {
            auto bytes = FromHex(value);
            if (!bytes)
                throw std::invalid_argument("cipher settings line " + std::to_string(lineNo) +
                                            ": salt is not hex");
            salt = *bytes;
        } else {
            throw std::invalid_argument("cipher settings line " + std::to_string(lineNo) +
                                        ": unknown setting");
        }
    }
}

// Tries the environment pair first, then the file named there, or the bundled resource if none is
// named. A named file that cannot be read does not fall back to the resource.
bool EncryptUtils::LoadSettings() {
    try {
        std::string password = EnvText("CORVENNA_DATA_PASSWORD");
        const std::string saltHex = EnvText("CORVENNA_DATA_SALT");
        // Half a setting must not quietly fall back to another source's other half.
        if (password.empty() != saltHex.empty())
            throw std::invalid_argument(password.empty()
                                            ? "CORVENNA_DATA_SALT is set without CORVENNA_DATA_PASSWORD"
                                            : "CORVENNA_DATA_PASSWORD is set without CORVENNA_DATA_SALT");
        if (!password.empty()) {
            auto salt = FromHex(saltHex);
            if (!salt) throw std::invalid_argument("CORVENNA_DATA_SALT is not hex");
            SetSettings(std::move(password), *salt);
            return true;
        }
        std::string file = EnvText("CORVENNA_DATA_CIPHER_FILE");
        auto text =
            file.empty() ? engine::Resources::LoadText(kSettingsResource) : engine::Files::ReadText(file);
        if (!text) {
            engine::Log::Error(kCategory,
                               "no cipher settings: neither the environment nor the settings file has them");
            return false;
        }
        Bytes salt;
        // The password is still empty here, because a non-empty one has already returned above.
        ParseSettings(*text, password, salt);
        // A file with neither setting gets past this test and is refused by SetSettings for its
        // empty password.
        if (password.empty() != salt.empty())
            throw std::invalid_argument(password.empty() ? "the settings file has a salt but no password"
                                                         : "the settings file has a password but no salt");
        SetSettings(std::move(password), std::move(salt));
        return true;
    } catch (const std::invalid_argument& e) {
        // Every refusal above arrives here as invalid_argument. The messages name the setting or
        // the line and not its value, which keeps the password and salt out of the log.
        ENGINE_LOG_ERROR(kCategory, "cipher settings refused: {}", e.what());
        return false;
    }
}

}  // namespace game
