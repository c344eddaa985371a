/*
 * Checks the stored device id, the mapping from locale variables to language names, and the small
 * static records that Device keeps for opened URLs, quitting and the app version. The id tests
 * redirect the persistent data folder to a temporary one. The language test changes the process
 * environment through a guard object that restores it. Since all of this is process-wide state,
 * the tests put back the values they need to borrow.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>

#include "engine/core/Log.h"
#include "engine/io/Device.h"
#include "engine/io/Files.h"
#include "tests/engine/io/TempDir.h"

namespace engine {
namespace {

using test::TempDir;

class DeviceIdTest : public testing::Test {
protected:
    void SetUp() override {
        previous_ = Files::PersistentDataPath();
        Files::SetPersistentDataPath(dir_.Path());
    }
    void TearDown() override { Files::SetPersistentDataPath(previous_); }

    TempDir dir_;
    std::string previous_;
};

TEST_F(DeviceIdTest, IsMadeOnceAndKeptInThePersistentFolder) {
    std::string id = Device::DeviceId();
    // The id is 32 lower-case hex digits, and the file holds exactly that text, with no line break
    // after it.
    EXPECT_EQ(id.size(), 32u);
    EXPECT_EQ(id.find_first_not_of("0123456789abcdef"), std::string::npos);
    EXPECT_EQ(Files::ReadText(dir_ / Device::kDeviceIdFile), id);

    // An empty folder stands for a second installation. It must get an id of its own, so the id
    // cannot be a constant or come from the machine alone.
    TempDir otherInstall;
    Files::SetPersistentDataPath(otherInstall.Path());
    EXPECT_NE(Device::DeviceId(), id);
    Files::SetPersistentDataPath(dir_.Path());  // read back from the file, not remembered
    EXPECT_EQ(Device::DeviceId(), id);
}

TEST_F(DeviceIdTest, ADamagedIdFileIsReplaced) {
    ASSERT_TRUE(Files::WriteText(dir_ / Device::kDeviceIdFile, "not an id"));
    std::string id = Device::DeviceId();
    EXPECT_EQ(id.size(), 32u);
    // The replacement is written back, so later calls find a well-formed id and keep it.
    EXPECT_EQ(Files::ReadText(dir_ / Device::kDeviceIdFile), id);
}

// Sets the locale variables for one test and puts the old values back.
class LocaleEnv {
public:
    // Copies the text rather than keeping the pointer from getenv, which a later setenv may
    // invalidate. An empty optional records that the variable was not set.
    LocaleEnv() {
        for (int i = 0; i < 3; ++i)
            if (const char* v = std::getenv(kNames[i])) saved_[i] = v;
    }
    // A variable that was unset before is unset again rather than set to an empty string.
    ~LocaleEnv() {
        for (int i = 0; i < 3; ++i)
            saved_[i] ? setenv(kNames[i], saved_[i]->c_str(), 1) : unsetenv(kNames[i]);
    }
    // A null argument unsets the variable, while "" sets it to empty; the cases below need both.
    // The order of values must match kNames, as the two are paired by index.
    void Set(const char* all, const char* messages, const char* lang) {
        const char* values[] = {all, messages, lang};
        for (int i = 0; i < 3; ++i) values[i] ? setenv(kNames[i], values[i], 1) : unsetenv(kNames[i]);
    }

private:
    static constexpr const char* kNames[3] = {"LC_ALL", "LC_MESSAGES", "LANG"};
    std::optional<std::string> saved_[3];
};

TEST(Device, SystemLanguageNamesTheLocaleLanguage) {
    LocaleEnv env;
    struct Case {
        const char *all, *messages, *lang, *expected;
    };
    // LC_ALL wins over LC_MESSAGES, which wins over LANG, and an empty LC_ALL counts as unset, so
    // the last case gives French. For Chinese the region picks the script. No locale at all gives
    // English, but an unrecognised language gives Unknown.
    const Case cases[] = {
        {nullptr, nullptr, "pt_BR.UTF-8", "Portuguese"},
        {nullptr, nullptr, "en_US.UTF-8", "English"},
        {nullptr, nullptr, "hi_IN", "Hindi"},
        {nullptr, nullptr, "zh_TW.UTF-8", "ChineseTraditional"},
        {nullptr, nullptr, "zh_CN.UTF-8", "ChineseSimplified"},
        {nullptr, nullptr, "nb_NO.UTF-8", "Norwegian"},
        {nullptr, nullptr, "C.UTF-8", "English"},
        {nullptr, nullptr, nullptr, "English"},
        {nullptr, nullptr, "xx_YY", "Unknown"},
        {"de_DE.UTF-8", "fr_FR", "it_IT", "German"},
        {"", "fr_FR", "it_IT", "French"},
    };
    for (const auto& c : cases) {
        env.Set(c.all, c.messages, c.lang);
        EXPECT_EQ(Device::SystemLanguage(), c.expected) << (c.lang ? c.lang : "(unset)");
    }
}

TEST(Device, OpenURLIsLoggedAndRecorded) {
    LogCapture log;
    Device::OpenURL("https://example.org/rate?id=1");
    EXPECT_EQ(Device::LastOpenedURL(), "https://example.org/rate?id=1");
    EXPECT_TRUE(log.Contains("https://example.org/rate?id=1"));
}

TEST(Device, QuitRaisesTheFlagUntilCleared) {
    // The flag is static, so it is cleared first in case something earlier in the process raised
    // it.
    Device::ClearQuitRequest();
    EXPECT_FALSE(Device::QuitRequested());
    Device::Quit();
    EXPECT_TRUE(Device::QuitRequested());
    Device::ClearQuitRequest();
    EXPECT_FALSE(Device::QuitRequested());
}

TEST(Device, ReportsThisPlatform) {
    // Kept so that the version set for this test does not carry over into later ones.
    std::string version = Device::AppVersion();
    Device::SetAppVersion("1.7.2");
    EXPECT_EQ(Device::AppVersion(), "1.7.2");
    Device::SetAppVersion(version);
    EXPECT_EQ(Device::Platform(), "Linux");
    EXPECT_GT(Device::OsLevel(), 0);
    EXPECT_FALSE(Device::DeviceName().empty());
}

}  // namespace
}  // namespace engine
