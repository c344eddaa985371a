#pragma once
// Ciphers, digests and encodings over OpenSSL 3's EVP interface. Stateless; keys and plain texts
// passed here are never logged.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine::crypto {

using Bytes = std::vector<std::uint8_t>;

Bytes ToBytes(std::string_view s);
std::string ToString(const Bytes& b);

// AES-256-CBC with PKCS#7 padding. A key that is not 32 bytes or an IV that is not 16 gives an empty
// result (encrypt) or nullopt (decrypt); so does a cipher text whose padding does not check.
Bytes AesCbcEncrypt(const Bytes& key32, const Bytes& iv16, const Bytes& plain);
std::optional<Bytes> AesCbcDecrypt(const Bytes& key32, const Bytes& iv16, const Bytes& cipher);

// Empty on bad arguments (iterations or length below 1).
Bytes Pbkdf2HmacSha1(const Bytes& password, const Bytes& salt, int iterations, int length);

Bytes Sha256(const Bytes& data);
Bytes Md5(const Bytes& data);
std::string Md5Hex(std::string_view text);  // lower-case hex of the text's bytes
std::string Hex(const Bytes& data);         // lower-case hex

// Standard alphabet with "=" padding. Decoding skips ASCII white space, requires whole quanta and
// padding only at the end, and returns exactly the encoded bytes (the padding's zeros removed).
std::string Base64Encode(const Bytes& data);
std::optional<Bytes> Base64Decode(std::string_view text);

}  // namespace engine::crypto
