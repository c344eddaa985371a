// Damaged and hostile copies of what the game reads from outside (JSON, Base64 and cipher text, zip
// archives) are refused or read without a crash, and an archive never writes outside its target.
// Seeded: a failure names its seed and case, and repeats.
#include <gtest/gtest.h>
#include <zip.h>

#include <filesystem>
#include <fstream>

#include "engine/io/Crypto.h"
#include "engine/io/Json.h"
#include "engine/io/Zip.h"
#include "tests/engine/io/TempDir.h"
#include "tests/support/RandomInput.h"

namespace engine {
namespace {

namespace fs = std::filesystem;
using namespace crypto;
using testsupport::RandomInput;

constexpr std::uint32_t kSeed = 20261228;

TEST(RandomInput, JsonTextIsParsedOrRefusedWhole) {
    const std::string samples[] = {
        R"({"status":"0","data":{"user_id":12,"list":[1,2.5,-3,"x",null,true]},"msg":"ok"})",
        R"([{"1":{"Name":"A","Value":[1,2,3]}},{"2":{"Name":"B\u00e9","Value":[]}}])",
        R"({"a":{"b":{"c":{"d":[[[["deep"]]]]}}},"n":1e-7,"big":18446744073709551615})"};
    RandomInput random(kSeed);
    int parsed = 0;
    for (int i = 0; i < 3000; ++i) {
        const std::string text = random.Mutate(samples[i % 3]);
        std::string error;
        auto ordered = ParseOrderedJson(text, &error);
        auto plain = ParseJson(text);
        EXPECT_EQ(ordered.has_value(), plain.has_value()) << "case " << i;
        if (!ordered) {
            EXPECT_FALSE(error.empty()) << "case " << i;
        }
        parsed += ordered.has_value();
        if (ordered) ordered->dump();  // what was read can be written back
    }
    EXPECT_GT(parsed, 0);  // the edits leave some documents whole
}

TEST(RandomInput, Base64AndCipherTextAreDecodedOrRefused) {
    const Bytes key = Sha256(ToBytes("key")), iv(16, 7);
    const std::string sample =
        Base64Encode(AesCbcEncrypt(key, iv, ToBytes("{\"coins\":120,\"name\":\"Ana\"}")));
    RandomInput random(kSeed);
    for (int i = 0; i < 3000; ++i) {
        const std::string text = i % 4 ? random.Mutate(sample) : random.Noise(96);
        auto bytes = Base64Decode(text);
        if (!bytes) continue;
        auto plain = AesCbcDecrypt(key, iv, *bytes);
        if (plain) {
            EXPECT_LE(plain->size(), bytes->size()) << "case " << i;
        }
    }
}

std::string ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

void WriteFile(const std::string& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
}

// A real archive with a folder, a text and a compressed run, as the bundles carry.
std::string SampleZip(const std::string& path) {
    zip_t* archive = zip_open(path.c_str(), ZIP_CREATE | ZIP_TRUNCATE, nullptr);
    static const std::string text = "{\"name\":\"Hospital4\"}", run(4096, 'a');
    zip_dir_add(archive, "Prefabs", ZIP_FL_ENC_UTF_8);
    zip_file_add(archive, "Prefabs/Hospital4.json", zip_source_buffer(archive, text.data(), text.size(), 0),
                 ZIP_FL_ENC_UTF_8);
    zip_file_add(archive, "Data/run.txt", zip_source_buffer(archive, run.data(), run.size(), 0),
                 ZIP_FL_ENC_UTF_8);
    zip_close(archive);
    return ReadFile(path);
}

TEST(RandomInput, DamagedArchivesWriteNothingOutsideTheirTarget) {
    test::TempDir dir;
    const std::string archive = dir / "in.zip", target = dir / "out/target";
    const std::string sample = SampleZip(archive);
    ASSERT_FALSE(sample.empty());
    RandomInput random(kSeed);
    ZipLimits limits;
    limits.maxTotalBytes = 1 << 20;  // a lying size cannot fill the disk
    for (int i = 0; i < 400; ++i) {
        WriteFile(archive, random.Mutate(sample, 1 << 14));
        const ZipResult result = ExtractZip(archive, target, limits);
        if (!result.ok) {
            EXPECT_FALSE(result.error.empty()) << "case " << i;
        }
        for (const auto& item : fs::recursive_directory_iterator(dir.Path())) {
            const std::string path = item.path().string();
            const bool inside = path == archive || path == dir / "out" || path.rfind(target, 0) == 0;
            EXPECT_TRUE(inside) << "case " << i << " wrote " << path;
        }
        std::error_code ec;
        fs::remove_all(target, ec);
    }
}

}  // namespace
}  // namespace engine
