/*
 * Checks AES-256-CBC, PBKDF2, the digests and Base64 against published vectors, then with round
 * trips and malformed input. Binary vectors are written as hex, and digests are turned back to hex
 * for comparison so that a failure prints readably. Failure is reported by an empty result when
 * encrypting or deriving a key and by an empty optional when decrypting or decoding.
 */
#include <gtest/gtest.h>

#include "engine/io/Crypto.h"

namespace engine::crypto {
namespace {

// Reads two digits per byte, so "6bc1" gives 0x6b and 0xc1. An odd last digit is dropped by the
// loop condition, and std::stoi throws on text that does not start with a hex digit.
Bytes FromHex(std::string_view hex) {
    Bytes out;
    for (size_t i = 0; i + 1 < hex.size(); i += 2)
        out.push_back(static_cast<std::uint8_t>(std::stoi(std::string(hex.substr(i, 2)), nullptr, 16)));
    return out;
}

// NIST SP 800-38A, F.2.5 (CBC-AES256.Encrypt).
const Bytes kNistKey = FromHex("603deb1015ca71be2b73aef0857d77811f352c073b6108d72d9810a30914dff4");
const Bytes kNistIv = FromHex("000102030405060708090a0b0c0d0e0f");
// 64 bytes, exactly four AES blocks, so the published cipher text needs no padding.
const Bytes kNistPlain = FromHex(
    "6bc1bee22e409f96e93d7e117393172aae2d8a571e03ac9c9eb76fac45af8e51"
    "30c81c46a35ce411e5fbc1191a0a52eff69f2445df4f9b17ad2b417be66c3710");
const Bytes kNistCipher = FromHex(
    "f58c4c04d6e5f1ba779eabfb5f7bfbd69cfc4e967edb808d679f777bc6702c7d"
    "39f23369a9d9bacfa530e26304231461b2eb05e2c39be9fcda6c19078c6a9d1b");

TEST(AesCbc, MatchesTheNistVectorThenAddsAFullPaddingBlock) {
    Bytes cipher = AesCbcEncrypt(kNistKey, kNistIv, kNistPlain);
    // Four blocks of data and one of padding: (64 / 16 + 1) * 16 = 80.
    ASSERT_EQ(cipher.size(), 80u);  // whole blocks still get a block of padding
    // The vector has no padding block, so just the first 64 bytes can be compared.
    EXPECT_EQ(Hex(Bytes(cipher.begin(), cipher.begin() + 64)), Hex(kNistCipher));
    auto plain = AesCbcDecrypt(kNistKey, kNistIv, cipher);
    ASSERT_TRUE(plain.has_value());
    EXPECT_EQ(*plain, kNistPlain);
}

TEST(AesCbc, RoundTripsEveryPaddingLength) {
    // 0 to 33 covers every remainder of 16 at least twice and both sides of the block boundaries
    // at 16 and 32.
    for (size_t size = 0; size <= 33; ++size) {
        // Filling with the size makes data look like padding: for size 8, eight bytes of 8 are
        // followed by eight padding bytes of 8, and decryption must strip just the latter.
        Bytes plain(size, static_cast<std::uint8_t>(size));
        Bytes cipher = AesCbcEncrypt(kNistKey, kNistIv, plain);
        // Size 15 fits in one block with one byte of padding, while size 16 needs a second block.
        EXPECT_EQ(cipher.size(), (size / 16 + 1) * 16) << size;
        EXPECT_EQ(AesCbcDecrypt(kNistKey, kNistIv, cipher), plain) << size;
    }
}

TEST(AesCbc, RefusesBadPaddingAndBadKeyOrIvSizes) {
    // The NIST cipher text alone ends in a block whose last byte (0x10) is not valid PKCS#7 padding.
    EXPECT_FALSE(AesCbcDecrypt(kNistKey, kNistIv, kNistCipher).has_value());
    EXPECT_FALSE(AesCbcDecrypt(kNistKey, kNistIv, Bytes(15, 0)).has_value());  // not whole blocks
    // 16 bytes would be a valid AES-128 key, but these functions accept the 32-byte size and
    // refuse this one.
    Bytes shortKey(16, 1);
    EXPECT_TRUE(AesCbcEncrypt(shortKey, kNistIv, kNistPlain).empty());
    EXPECT_FALSE(AesCbcDecrypt(shortKey, kNistIv, kNistCipher).has_value());
    // An empty result cannot be mistaken for success, since even empty plain text encrypts to 16
    // bytes.
    EXPECT_TRUE(AesCbcEncrypt(kNistKey, Bytes(8, 0), kNistPlain).empty());
}

TEST(Pbkdf2HmacSha1, MatchesRfc6070) {
    using namespace std::string_view_literals;
    struct Case {
        // Views with the sv suffix keep the zero byte in "pass\0word"; a conversion from a plain C
        // string would stop at "pass".
        std::string_view password, salt;
        int iterations, length;
        const char* hex;
    };
    // SHA-1 gives 20 bytes per derived block, so length 25 needs a second block cut to 5 bytes,
    // and length 16 cuts the first one short.
    const Case cases[] = {
        {"password", "salt", 1, 20, "0c0420aeb2698345cf5eac70bf2d83c965ad8ee6"},
        {"password", "salt", 2, 20, "ea600e44311f192490414fa62d3027f05da0c066"},
        {"password", "salt", 4096, 20, "4b26e5f19ecd8cad1b1bff6b7839d8b12183b633"},
        {"passwordPASSWORDpassword", "saltSALTsaltSALTsaltSALTsaltSALTsalt", 4096, 25,
         "3d2eec4fe41c849b80c8d83662c0e44a8b291a964cf2f07038"},
        {"pass\0word"sv, "sa\0lt"sv, 4096, 16, "56fa6aa75548099dcc37d7f03425e0c3"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Hex(Pbkdf2HmacSha1(ToBytes(c.password), ToBytes(c.salt), c.iterations, c.length)), c.hex)
            << c.hex;
    // Zero iterations is refused with an empty key.
    EXPECT_TRUE(Pbkdf2HmacSha1(ToBytes("p"), ToBytes("s"), 0, 20).empty());
}

TEST(Digests, MatchKnownAnswers) {
    EXPECT_EQ(Hex(Sha256(ToBytes("abc"))),
              "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad");
    EXPECT_EQ(Hex(Sha256({})), "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855");
    EXPECT_EQ(Hex(Md5(ToBytes("abc"))), "900150983cd24fb0d6963f7d28e17f72");
    EXPECT_EQ(Md5Hex("abc"), "900150983cd24fb0d6963f7d28e17f72");
    EXPECT_EQ(Md5Hex(""), "d41d8cd98f00b204e9800998ecf8427e");
}

TEST(Base64, EncodesAndDecodesRfc4648Vectors) {
    struct Case {
        const char* plain;
        const char* encoded;
    };
    const Case cases[] = {{"", ""},
                          {"f", "Zg=="},
                          {"fo", "Zm8="},
                          {"foo", "Zm9v"},
                          {"foob", "Zm9vYg=="},
                          {"fooba", "Zm9vYmE="},
                          {"foobar", "Zm9vYmFy"}};
    for (const auto& c : cases) {
        EXPECT_EQ(Base64Encode(ToBytes(c.plain)), c.encoded);
        auto decoded = Base64Decode(c.encoded);
        ASSERT_TRUE(decoded.has_value()) << c.encoded;
        EXPECT_EQ(ToString(*decoded), c.plain) << c.encoded;  // padding yields no extra zero bytes
    }
}

TEST(Base64, RoundTripsEveryByteValueAtEachPaddingLength) {
    Bytes all(256);
    for (int i = 0; i < 256; ++i) all[i] = static_cast<std::uint8_t>(i);
    // 256, 255 and 254 leave remainders 1, 0 and 2 when divided by 3, so the encodings end in two,
    // no and one padding characters.
    for (size_t cut : {256u, 255u, 254u}) {
        Bytes data(all.begin(), all.begin() + cut);
        EXPECT_EQ(Base64Decode(Base64Encode(data)), data) << cut;
    }
}

TEST(Base64, DecodeSkipsWhiteSpaceAndRefusesMalformedText) {
    EXPECT_EQ(Base64Decode(" Zm9v\nYmFy\r\n"), ToBytes("foobar"));
    // In turn: lengths that are not a multiple of four, too much padding, padding before data,
    // data after padding, a character outside the alphabet, and the URL-safe characters, which
    // this decoder does not take.
    for (const char* bad : {"Zg=", "Zg", "Z===", "Zg=a", "=Zg=", "Zg==Zg==", "Zm9v!A==", "Zm9v-_=="})
        EXPECT_FALSE(Base64Decode(bad).has_value()) << bad;
}

}  // namespace
}  // namespace engine::crypto
