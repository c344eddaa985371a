/*
 * Wraps the EVP functions in calls that take and return byte vectors. Calls into OpenSSL go
 * through Api(), which opens the library and binds the functions once; if that fails, ok stays
 * false and the callers return empty or nullopt before using a null pointer. RunCipher serves both
 * AES directions, and Digest serves both hashes. Hex and the byte and string conversions need no
 * library, so they work either way.
 */
#include "engine/io/Crypto.h"

#include <openssl/evp.h>

#include <memory>

#include "engine/core/Log.h"
#include "engine/core/SharedLibrary.h"

namespace engine::crypto {
namespace {

constexpr const char* kCategory = "Crypto";

// OpenSSL's functions, from the library opened at the first use: most starts need none of them.
struct CryptoApi {
    bool ok = false;  // every function below was found
    decltype(&::EVP_CIPHER_CTX_new) CipherCtxNew = nullptr;
    decltype(&::EVP_CIPHER_CTX_free) CipherCtxFree = nullptr;
    decltype(&::EVP_CipherInit_ex2) CipherInit = nullptr;
    decltype(&::EVP_CipherUpdate) CipherUpdate = nullptr;
    decltype(&::EVP_CipherFinal_ex) CipherFinal = nullptr;
    decltype(&::EVP_aes_256_cbc) Aes256Cbc = nullptr;
    decltype(&::EVP_Digest) Digest = nullptr;
    decltype(&::EVP_sha1) Sha1 = nullptr;
    decltype(&::EVP_sha256) Sha256 = nullptr;
    decltype(&::EVP_md5) Md5 = nullptr;
    decltype(&::PKCS5_PBKDF2_HMAC) Pbkdf2Hmac = nullptr;
    decltype(&::EVP_EncodeBlock) EncodeBlock = nullptr;
    decltype(&::EVP_DecodeBlock) DecodeBlock = nullptr;
};

// The static's initialiser runs once, even with several threads calling, so a missing library is
// not tried again. The && chain stops at the first name not found, which leaves ok false though
// earlier pointers are set: test ok, not a single pointer.
const CryptoApi& Api() {
    static const CryptoApi api = [] {
        // Static, so that the library object is not destroyed when this lambda returns, while the
        // bound pointers stay in use.
        static const SharedLibrary library("libcrypto.so.3");
        CryptoApi a;
        if (!library.ok()) return a;
        a.ok = library.Bind(a.CipherCtxNew, "EVP_CIPHER_CTX_new") &&
               library.Bind(a.CipherCtxFree, "EVP_CIPHER_CTX_free") &&
               library.Bind(a.CipherInit, "EVP_CipherInit_ex2") &&
               library.Bind(a.CipherUpdate, "EVP_CipherUpdate") &&
               library.Bind(a.CipherFinal, "EVP_CipherFinal_ex") &&
               library.Bind(a.Aes256Cbc, "EVP_aes_256_cbc") && library.Bind(a.Digest, "EVP_Digest") &&
               library.Bind(a.Sha1, "EVP_sha1") && library.Bind(a.Sha256, "EVP_sha256") &&
               library.Bind(a.Md5, "EVP_md5") && library.Bind(a.Pbkdf2Hmac, "PKCS5_PBKDF2_HMAC") &&
               library.Bind(a.EncodeBlock, "EVP_EncodeBlock") &&
               library.Bind(a.DecodeBlock, "EVP_DecodeBlock");
        if (!a.ok) Log::Error(kCategory, "no cipher library: ciphers, digests and base64 fail");
        return a;
    }();
    return api;
}

struct CipherCtxFree {
    void operator()(EVP_CIPHER_CTX* ctx) const { Api().CipherCtxFree(ctx); }
};
using CipherCtx = std::unique_ptr<EVP_CIPHER_CTX, CipherCtxFree>;

// One pass of AES-256-CBC; nullopt when OpenSSL refuses (for decryption: bad padding).
std::optional<Bytes> RunCipher(bool encrypt, const Bytes& key, const Bytes& iv, const Bytes& input) {
    // OpenSSL gets bare pointers for these and reads 32 and 16 bytes whatever the vectors hold, so
    // a shorter one would be read past its end.
    if (key.size() != 32 || iv.size() != 16) {
        Log::Error(kCategory, "AES-256-CBC needs a 32-byte key and a 16-byte IV");
        return std::nullopt;
    }
    const CryptoApi& api = Api();
    if (!api.ok) return std::nullopt;
    CipherCtx ctx(api.CipherCtxNew());
    if (!ctx) return std::nullopt;
    if (api.CipherInit(ctx.get(), api.Aes256Cbc(), key.data(), iv.data(), encrypt ? 1 : 0, nullptr) != 1)
        return std::nullopt;
    // Room for one block more than the input, as padding adds 1 to 16 bytes: 20 bytes encrypt to
    // 32, and 16 bytes also to 32.
    Bytes out(input.size() + 16);
    int written = 0;
    if (api.CipherUpdate(ctx.get(), out.data(), &written, input.data(), static_cast<int>(input.size())) != 1)
        return std::nullopt;
    int last = 0;
    // Final writes after what Update wrote. For decryption it also checks the padding, which a
    // wrong key mostly fails but can pass by chance.
    if (api.CipherFinal(ctx.get(), out.data() + written, &last) != 1) return std::nullopt;
    out.resize(static_cast<size_t>(written + last));
    return out;
}

// Takes the getter, not its result, so that md is called only after the ok check; without the
// library it may be null.
Bytes Digest(const EVP_MD* (*md)(), const Bytes& data) {
    if (!Api().ok) return {};
    Bytes out(EVP_MAX_MD_SIZE);
    unsigned int size = 0;
    if (Api().Digest(data.data(), data.size(), out.data(), &size, md(), nullptr) != 1) {
        Log::Error(kCategory, "digest failed");
        return {};
    }
    out.resize(size);
    return out;
}

// The URL-safe '-' and '_' are not in this set, so Base64Decode refuses text that uses them.
bool IsBase64Char(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '+' || c == '/';
}

bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\f' || c == '\v'; }

}  // namespace

Bytes ToBytes(std::string_view s) { return Bytes(s.begin(), s.end()); }

std::string ToString(const Bytes& b) { return std::string(b.begin(), b.end()); }

Bytes AesCbcEncrypt(const Bytes& key32, const Bytes& iv16, const Bytes& plain) {
    // Padding makes even an empty plain text 16 bytes long, so an empty result means failure.
    return RunCipher(true, key32, iv16, plain).value_or(Bytes{});
}

std::optional<Bytes> AesCbcDecrypt(const Bytes& key32, const Bytes& iv16, const Bytes& cipher) {
    // Here nullopt is failure, while an empty vector is a valid text of no bytes.
    return RunCipher(false, key32, iv16, cipher);
}

Bytes Pbkdf2HmacSha1(const Bytes& password, const Bytes& salt, int iterations, int length) {
    if (iterations < 1 || length < 1 || !Api().ok) return {};
    Bytes out(static_cast<size_t>(length));
    // An empty vector's data() may be null; OpenSSL wants a valid pointer even for zero length.
    static const unsigned char empty = 0;
    const char* pass = password.empty() ? reinterpret_cast<const char*>(&empty)
                                        : reinterpret_cast<const char*>(password.data());
    const unsigned char* saltData = salt.empty() ? &empty : salt.data();
    if (Api().Pbkdf2Hmac(pass, static_cast<int>(password.size()), saltData, static_cast<int>(salt.size()),
                         iterations, Api().Sha1(), length, out.data()) != 1) {
        Log::Error(kCategory, "PBKDF2 failed");
        return {};
    }
    return out;
}

Bytes Sha256(const Bytes& data) { return Digest(Api().Sha256, data); }

Bytes Md5(const Bytes& data) { return Digest(Api().Md5, data); }

std::string Md5Hex(std::string_view text) { return Hex(Md5(ToBytes(text))); }

std::string Hex(const Bytes& data) {
    static constexpr char kDigits[] = "0123456789abcdef";
    std::string out;
    out.reserve(data.size() * 2);
    for (std::uint8_t b : data) {
        // High half first: 0x3c gives "3c".
        out.push_back(kDigits[b >> 4]);
        out.push_back(kDigits[b & 0x0f]);
    }
    return out;
}

std::string Base64Encode(const Bytes& data) {
    if (data.empty() || !Api().ok) return {};
    // Four characters for each started group of three bytes, plus one for the zero that
    // EVP_EncodeBlock appends: 5 bytes need 8 + 1, and the resize below drops the last.
    std::string out(4 * ((data.size() + 2) / 3) + 1, '\0');
    int n = Api().EncodeBlock(reinterpret_cast<unsigned char*>(out.data()), data.data(),
                              static_cast<int>(data.size()));
    out.resize(static_cast<size_t>(n));
    return out;
}

std::optional<Bytes> Base64Decode(std::string_view text) {
    std::string clean;
    clean.reserve(text.size());
    for (char c : text)
        if (!IsSpace(c)) clean.push_back(c);
    // Unpadded text such as "TWE" is refused, not completed.
    if (clean.size() % 4 != 0) return std::nullopt;
    // Tested before the library, so empty or blank text decodes without it.
    if (clean.empty()) return Bytes{};
    if (!Api().ok) return std::nullopt;
    // EVP_DecodeBlock turns padding into zero bytes and keeps them, so count the padding ourselves,
    // and refuse "=" anywhere but the last two places.
    size_t padding = 0;
    while (padding < 2 && clean[clean.size() - 1 - padding] == '=') ++padding;
    for (size_t i = 0; i < clean.size() - padding; ++i)
        if (!IsBase64Char(clean[i])) return std::nullopt;
    Bytes out(clean.size() / 4 * 3);
    int n = Api().DecodeBlock(out.data(), reinterpret_cast<const unsigned char*>(clean.data()),
                              static_cast<int>(clean.size()));
    if (n < 0 || static_cast<size_t>(n) != out.size()) return std::nullopt;
    // "TQ==" decodes to 3 bytes with 2 of padding, leaving the single byte "M".
    out.resize(out.size() - padding);
    return out;
}

}  // namespace engine::crypto
