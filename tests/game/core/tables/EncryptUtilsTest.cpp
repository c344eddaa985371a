// The data-file cipher and the authoring pass over a data folder.
#include <gtest/gtest.h>
#include <stdlib.h>
#include <unistd.h>

#include <filesystem>

#include "engine/core/Log.h"
#include "engine/io/Files.h"
#include "engine/io/SourceDir.h"
#include "game/core/EncryptUtils.h"
#include "tests/game/core/tables/TableTestEnv.h"
#include "tools/EncryptEditor.h"

namespace game {
namespace {

using test::kTestPassword;

// Pins the data cipher to a known cipher text, then covers round trips, rejected input, the
// parsing and loading of settings, and the editor's conversion of whole folders. Password and salt
// are process-wide state: the Default calls use whatever is in force, so tests that encipher open
// a TableSandbox first. The editor tests build on the same calls, because a file's state is judged
// from its text alone: Base64 counts as enciphered, anything else as plain.
TEST(EncryptUtils, MatchesAnIndependentDerivationOfKeyAndIv) {
    // Computed outside the game: SHA-256 of the password, PBKDF2-HMAC-SHA1 (1000 rounds, salt
    // 01..08) giving the key then the IV, AES-256-CBC with PKCS#7, Base64.
    test::TableSandbox sandbox;
    // The text is 14 bytes, so PKCS#7 adds two and the single 16-byte block becomes 24 Base64
    // characters. A change to the derivation, mode or padding breaks this line even if round trips
    // still pass, and data files already enciphered would no longer open.
    EXPECT_EQ(EncryptUtils::EncryptText("{\"MaxHeart\":5}", kTestPassword), "S+oZHinE9EvJcl52FWhHDA==");
    EXPECT_EQ(EncryptUtils::DecryptText("S+oZHinE9EvJcl52FWhHDA==", kTestPassword), "{\"MaxHeart\":5}");
}

TEST(EncryptUtils, RoundTripsUtf8AndTheEmptyText) {
    test::TableSandbox sandbox;
    // The 1000-character text spans many blocks: it is padded to 1008 bytes, which give 1344
    // Base64 characters with no '=' at the end.
    const std::string texts[] = {
        "Tie\xcc\x82\xcc\x81ng Vie\xcc\xa3\xcc\x82t co\xcc\x81 da\xcc\x82\xcc\x81u",  // combining marks
                                                                                      // (decomposed)
        "Tiếng Việt có dấu: ắ ằ ẳ ẵ ặ",                                               // precomposed
        "",
        std::string(1000, 'x'),
    };
    for (const auto& text : texts) {
        const std::string cipher = EncryptUtils::EncryptStringDefault(text);
        EXPECT_TRUE(EncryptEditor::IsBase64Encoded(cipher)) << text;
        EXPECT_EQ(EncryptUtils::DecryptStringDefault(cipher), text);
    }
    // PKCS#7 pads even when nothing is left to fill, so the empty text becomes 16 bytes, and 16
    // bytes take six Base64 groups of four.
    EXPECT_EQ(EncryptUtils::EncryptText("", kTestPassword).size(), 24u);  // one block of padding
}

TEST(EncryptUtils, SameTextSameCipherAndOtherSettingsDiffer) {
    test::TableSandbox sandbox;
    const std::string a = EncryptUtils::EncryptStringDefault("{\"a\":1}");
    // Key and IV both come from password and salt, with nothing random added, so enciphering
    // unchanged data again gives an identical file.
    EXPECT_EQ(a, EncryptUtils::EncryptStringDefault("{\"a\":1}"));
    EXPECT_NE(a, EncryptUtils::EncryptText("{\"a\":1}", "OtherPass012"));
    // The password is the usual test one and only the salt is reversed, which shows that the salt
    // takes part in the result.
    EncryptUtils::SetSettings(kTestPassword, {8, 7, 6, 5, 4, 3, 2, 1});
    EXPECT_NE(a, EncryptUtils::EncryptStringDefault("{\"a\":1}"));
}

TEST(EncryptUtils, RefusesTextsItCannotDecipher) {
    test::TableSandbox sandbox;
    const std::string cipher = EncryptUtils::EncryptText("{\"a\":1}", kTestPassword);
    EXPECT_THROW(EncryptUtils::DecryptText("{\"a\":1}", kTestPassword), EncryptError);  // not Base64
    // The wrong key shows up only through the padding of the deciphered block. Some wrong keys
    // yield valid padding by chance, about one in 256, so the passwords and text here are fixed
    // values that matter.
    EXPECT_THROW(EncryptUtils::DecryptText(cipher, "WrongPass012"), EncryptError);      // padding check
    // Twelve characters are still well-formed Base64, but they decode to 9 bytes, less than one
    // 16-byte block.
    EXPECT_THROW(EncryptUtils::DecryptText(cipher.substr(0, 12), kTestPassword), EncryptError);  // cut short
}

TEST(EncryptUtils, SettingsFileAndItsFaults) {
    std::string password;
    EncryptUtils::Bytes salt;
    // One input covers a comment line, blanks around '=', a CRLF ending whose '\r' must not join
    // the password, and hex digits in both cases. Sixteen digits make the eight salt bytes.
    EncryptUtils::ParseSettings("# comment\npassword = Abc123\r\nsalt=0a0B0c0d0e0f1011\n", password, salt);
    EXPECT_EQ(password, "Abc123");
    EXPECT_EQ(salt, (EncryptUtils::Bytes{0x0a, 0x0b, 0x0c, 0x0d, 0x0e, 0x0f, 0x10, 0x11}));
    EXPECT_THROW(EncryptUtils::ParseSettings("salt=0x12", password, salt), std::invalid_argument);
    EXPECT_THROW(EncryptUtils::ParseSettings("key=1", password, salt), std::invalid_argument);
    EXPECT_THROW(EncryptUtils::SetSettings("", {1, 2, 3, 4, 5, 6, 7, 8}), std::invalid_argument);
    EXPECT_THROW(EncryptUtils::SetSettings("pw", {1, 2, 3}), std::invalid_argument);
}

// A password without its salt (or a salt without its password) is an error, never half of one source
// quietly completed by another.
TEST(EncryptUtils, PasswordAndSaltComeTogetherOrNotAtAll) {
    test::TableSandbox sandbox;
    // The settings can't be compared directly here, so the cipher of a fixed text stands for them:
    // it stays equal as long as password and salt do.
    const std::string before = EncryptUtils::EncryptStringDefault("{}");
    // The process id keeps test processes running at the same time out of each other's folder.
    const auto folder =
        std::filesystem::temp_directory_path() / ("cipher_settings_" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder);
    const std::string file = (folder / "cipher.cfg").string();
    struct Case {
        const char* password;  // null: unset
        const char* salt;
        const char* fileText;  // null: no CORVENNA_DATA_CIPHER_FILE
        const char* says;
    } cases[] = {
        {"OnlyPassword", nullptr, nullptr, "without CORVENNA_DATA_SALT"},
        {nullptr, "0102030405060708", nullptr, "without CORVENNA_DATA_PASSWORD"},
        {"OnlyPassword", nullptr, "password=Other\nsalt=0102030405060708\n", "without CORVENNA_DATA_SALT"},
        {nullptr, nullptr, "password=NoSaltHere\n", "password but no salt"},
        {nullptr, nullptr, "salt=0102030405060708\n", "salt but no password"},
    };
    // The third case matters most: the file is complete, yet the lone password in the environment
    // still fails the load instead of falling back to the file.
    for (const auto& c : cases) {
        // A null value removes the variable, so nothing set by the previous case leaks into this
        // one.
        auto set = [](const char* name, const char* value) {
            if (value)
                ::setenv(name, value, 1);
            else
                ::unsetenv(name);
        };
        set("CORVENNA_DATA_PASSWORD", c.password);
        set("CORVENNA_DATA_SALT", c.salt);
        if (c.fileText) engine::Files::WriteText(file, c.fileText);
        set("CORVENNA_DATA_CIPHER_FILE", c.fileText ? file.c_str() : nullptr);
        engine::LogCapture log;
        EXPECT_FALSE(EncryptUtils::LoadSettings()) << c.says;
        EXPECT_TRUE(log.Contains(c.says)) << c.says;
        EXPECT_EQ(EncryptUtils::EncryptStringDefault("{}"), before)
            << "the settings in force are kept: " << c.says;
    }
    // Environment variables outlive the test and would steer later loads in this process. The loop
    // uses EXPECT, not ASSERT, so a failed check still reaches this cleanup.
    for (const char* name : {"CORVENNA_DATA_PASSWORD", "CORVENNA_DATA_SALT", "CORVENNA_DATA_CIPHER_FILE"})
        ::unsetenv(name);
    std::filesystem::remove_all(folder);
}

TEST(EncryptUtils, ShippedSettingsFileIsComplete) {
    // The game and the authoring tool read the same file; it must give a usable password and salt.
    auto text = engine::Files::ReadText(std::string(engine::SourceDir()) + "/assets/Resources/" +
                                        EncryptUtils::kSettingsResource);
    ASSERT_TRUE(text);
    std::string password;
    EncryptUtils::Bytes salt;
    EncryptUtils::ParseSettings(*text, password, salt);
    EXPECT_EQ(password.size(), 12u);
    EXPECT_EQ(salt.size(), EncryptUtils::kSaltSize);
}

TEST(EncryptEditor, IsBase64Encoded) {
    struct Case {
        const char* text;
        bool expected;
    } cases[] = {
        {"{\"MaxHeart\":5}", false},  // JSON is never taken for cipher text
        {"", true},                   // empty: decodes to nothing, length 0
        {"S+oZHinE9EvJcl52FWhHDA==", true},
        {"S+gY OcnB 6QdO qp67 IJlW GA==", true},  // blanks are not counted
        {"S+gYOcnB6QdOqp67\nIJlWGA==", false},    // a line break counts towards the length
        {"S+gYOcnB6QdOqp67IJlWGA=", false},       // not a whole quantum
        {"S+gYOcnB6QdO*p67IJlWGA==", false},      // not the Base64 alphabet
    };
    // Length is taken without blanks and must be a multiple of four: the spaced text still counts
    // 24, the line break makes it 25, and the text with one '=' has 23.
    for (const auto& c : cases) EXPECT_EQ(EncryptEditor::IsBase64Encoded(c.text), c.expected) << c.text;
}

TEST(EncryptEditor, PassesOverAFolderOnlyTouchJsonFilesInTheOtherState) {
    test::TableSandbox sandbox;
    const std::string folder = sandbox.Path("data");
    const std::string plain = "{\"Hosp\": 1}";
    engine::Files::WriteText(folder + "/A.json", plain);
    engine::Files::WriteText(folder + "/sub/B.json", "[1, 2]");
    engine::Files::WriteText(folder + "/Upper.JSON", plain);
    engine::Files::WriteText(folder + "/notes.txt", plain);
    engine::Files::WriteText(folder + "/Empty.json", "");

    engine::LogCapture log;
    // The two are A.json and sub/B.json, so subfolders are included and files passed over are not
    // counted.
    EXPECT_EQ(EncryptEditor::EncryptAllFilesInFolder(folder), 2);
    EXPECT_TRUE(log.Contains("A.json đã được mã hóa thành công!!!"));
    EXPECT_EQ(EncryptUtils::DecryptStringDefault(*engine::Files::ReadText(folder + "/A.json")), plain);
    EXPECT_EQ(*engine::Files::ReadText(folder + "/Upper.JSON"), plain);  // the extension test is exact
    EXPECT_EQ(*engine::Files::ReadText(folder + "/notes.txt"), plain);
    EXPECT_EQ(*engine::Files::ReadText(folder + "/Empty.json"), "");  // counts as enciphered already
    EXPECT_EQ(EncryptEditor::EncryptAllFilesInFolder(folder), 0);     // a second pass changes nothing

    // Empty.json passes the Base64 test as well, yet it is neither counted nor altered on the way
    // back.
    EXPECT_EQ(EncryptEditor::DecryptAllFilesInFolder(folder), 2);
    EXPECT_TRUE(log.Contains("B.json đã được DENCRYPT thành công!!!"));
    EXPECT_EQ(*engine::Files::ReadText(folder + "/A.json"), plain);
    EXPECT_EQ(*engine::Files::ReadText(folder + "/sub/B.json"), "[1, 2]");
    EXPECT_EQ(*engine::Files::ReadText(folder + "/Empty.json"), "");
}

TEST(EncryptEditor, StopsAtTheFirstFileThatDoesNotDecipher) {
    test::TableSandbox sandbox;
    const std::string folder = sandbox.Path("data");
    engine::Files::WriteText(folder + "/A.json", EncryptUtils::EncryptStringDefault("{}"));
    engine::Files::WriteText(folder + "/B.json", EncryptUtils::EncryptText("{}", "AnotherPass1"));
    // There is no rollback, so a failed pass leaves the folder mixed. A.json is now plain JSON,
    // which a repeated pass would skip.
    EXPECT_THROW(EncryptEditor::DecryptAllFilesInFolder(folder), std::runtime_error);
    EXPECT_EQ(*engine::Files::ReadText(folder + "/A.json"), "{}");  // converted before the failure
}

}  // namespace
}  // namespace game
