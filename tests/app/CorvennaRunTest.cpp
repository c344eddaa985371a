// The corvenna executable as a script or a new player meets it: its options, a headless run, a first
// scene that cannot start, an interrupt and a damaged save. Each test runs the real binary.
#include <gtest/gtest.h>
#include <sched.h>
#include <signal.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "engine/io/SourceDir.h"
#include "engine/io/SqlitePrefsStore.h"
#include "tests/app/CorvennaProcess.h"
#include "tests/support/PngImage.h"

namespace {

namespace fs = std::filesystem;
using testsupport::PngImage;
using testsupport::Process;
using testsupport::Rgb;
using testsupport::RunResult;

class CorvennaRunTest : public testing::Test {
protected:
    void SetUp() override {
        std::string pattern = (fs::temp_directory_path() / "corvenna-app-XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        dir_ = pattern;
        fs::create_directories(dir_ / "data");
    }
    void TearDown() override {
        std::error_code ec;
        fs::remove_all(dir_, ec);
    }

    std::map<std::string, std::string> Env() const {
        std::map<std::string, std::string> env{{"SDL_VIDEODRIVER", "dummy"},
                                               {"SDL_AUDIODRIVER", "dummy"},
                                               {"XDG_DATA_HOME", (dir_ / "data").string()}};
        if (!assets_.empty()) env["CORVENNA_ASSETS"] = assets_.string();
        return env;
    }
    RunResult Corvenna(const std::vector<std::string>& args) { return Process(args, Env()).Finish(); }

    // Runs the game with the dynamic loader's file trace on; `loaded` gets every trace it wrote.
    RunResult TracedRun(const std::vector<std::string>& args, std::string& loaded) {
        std::map<std::string, std::string> env = Env();
        env["LD_DEBUG"] = "files";
        env["LD_DEBUG_OUTPUT"] = (dir_ / "loader").string();
        RunResult run = Process(args, env).Finish();
        for (const auto& entry : fs::directory_iterator(dir_))
            if (entry.path().filename().string().rfind("loader", 0) == 0) {
                std::ifstream in(entry.path());
                loaded.append(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
            }
        return run;
    }

    // A copy of the built-in assets made of links, whose tables the test may replace.
    fs::path AssetsCopy() {
        const fs::path source = fs::path(engine::SourceDir()) / "assets/Resources";
        assets_ = dir_ / "assets";
        fs::create_directories(assets_ / "Resources/Data");
        for (const auto& entry : fs::directory_iterator(source))
            if (entry.path().filename() != "Data")
                fs::create_symlink(entry.path(), assets_ / "Resources" / entry.path().filename());
        for (const auto& entry : fs::directory_iterator(source / "Data"))
            fs::create_symlink(entry.path(), assets_ / "Resources/Data" / entry.path().filename());
        return assets_ / "Resources/Data";
    }

    std::string Shot() const { return (dir_ / "shot.png").string(); }
    fs::path SaveFolder() const { return dir_ / "data/corvenna"; }

    fs::path dir_;
    fs::path assets_;
};

TEST_F(CorvennaRunTest, HelpPrintsTheUsageAndSucceeds) {
    for (const char* flag : {"--help", "-h"}) {
        RunResult run = Corvenna({flag});
        EXPECT_EQ(run.exitCode, 0) << flag;
        EXPECT_NE(run.output.find("usage: corvenna"), std::string::npos) << run.output;
        EXPECT_NE(run.output.find("--screenshot"), std::string::npos);
    }
}

TEST_F(CorvennaRunTest, BadOptionsAreRefusedWithTheirReason) {
    struct Case {
        std::vector<std::string> args;
        const char* message;
    };
    const std::string missingFolder = (dir_ / "none/shot.png").string();
    const std::vector<Case> cases = {
        {{"--frames", "-1"}, "must be a whole number of at least 1"},
        {{"--frames", "0"}, "must be a whole number of at least 1"},
        {{"--frames", "ten"}, "must be a whole number of at least 1"},
        {{"--headless", "--frames"}, "--frames needs a value"},
        {{"--headless", "--screenshot", ""}, "needs a file name"},
        {{"--headless", "--screenshot", "shot.jpg"}, "must be a .png file"},
        {{"--headless", "--screenshot", missingFolder}, "No such file or directory"},
        {{"--headless", "--screenshot", dir_.string() + "/"}, "must be a .png file"},
        {{"--screenshot", Shot()}, "--screenshot needs --headless"},
        {{"--fast"}, "unknown option '--fast'"},
        {{"--hospital", "8"}, "must be a hospital number from 1 to 7"},
        {{"--hospital", "0"}, "must be a hospital number from 1 to 7"},
        {{"--level", "0"}, "must be a whole number of at least 1"},
        {{"--level", "two"}, "must be a whole number of at least 1"},
        {{"--headless", "--level"}, "--level needs a value"},
        {{"--seed", "-1"}, "must be a whole number of at least 0"},
        {{"--seed", "x"}, "must be a whole number of at least 0"},
        {{"--minigame", "draw:0"}, "must be pullpin:N or draw:N"},
        {{"--minigame", "drawing:2"}, "must be pullpin:N or draw:N"},
        {{"--minigame", "runner:1"}, "or runner"},
    };
    for (const Case& c : cases) {
        RunResult run = Corvenna(c.args);
        std::string shown;
        for (const std::string& a : c.args) shown += "[" + a + "] ";
        EXPECT_EQ(run.exitCode, 2) << shown << run.output;
        EXPECT_NE(run.output.find(c.message), std::string::npos) << shown << run.output;
        EXPECT_EQ(run.output.find("starting scene"), std::string::npos) << shown << "the game must not start";
    }
    EXPECT_FALSE(fs::exists(Shot()));
}

// Glyphs in the middle of the screen, where the first scene puts its title: many sharp steps between
// neighbouring pixels, which neither a flat fill nor a smooth backdrop has (the art may change both).
bool TitleShown(const PngImage& image) {
    const int x0 = image.width() * 3 / 10, x1 = image.width() * 7 / 10;
    const int y0 = image.height() / 4, y1 = image.height() * 3 / 4;
    int steps = 0;
    for (int y = y0; y < y1; y += 2)
        for (int x = x0; x + 1 < x1; ++x) {
            const Rgb a = image.At(x, y), b = image.At(x + 1, y);
            steps += std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b) > 96;
        }
    return steps > 100;
}

TEST_F(CorvennaRunTest, AHeadlessRunShowsTheFirstScenesTitle) {
    RunResult run = Corvenna({"--headless", "--frames", "5", "--screenshot", Shot()});
    ASSERT_EQ(run.exitCode, 0) << run.output;
    PngImage image(Shot());
    ASSERT_TRUE(image.ok());
    EXPECT_TRUE(TitleShown(image));
    EXPECT_TRUE(fs::exists(SaveFolder() / "prefs.sqlite"));
}

// The first frame loads only what it uses: the game is inside the executable, and the sound, network,
// archive, cipher, image and font libraries are opened when first needed (a headless first frame reads
// image sizes from headers and draws nothing).
TEST_F(CorvennaRunTest, AFirstFrameLoadsNoLibraryItDoesNotUse) {
    std::string loaded;
    RunResult run = TracedRun({"--headless", "--frames", "1"}, loaded);
    ASSERT_EQ(run.exitCode, 0) << run.output;
    ASSERT_NE(loaded.find("libc.so.6"), std::string::npos) << "no loader trace";
    std::vector<const char*> unused = {"libgame.so", "libengine_", "libSDL2_mixer", "libcurl",
                                       "libzip",     "libcrypto",  "libSDL2_image", "libSDL2_ttf",
                                       "libpng",     "libfreetype"};
#ifndef __SANITIZE_ADDRESS__
    // Opened at their first call; a headless frame that draws nothing makes none.
    unused.insert(unused.end(), {"libSDL2-2.0.so", "libX11.so", "libpulse", "libwayland"});
#endif
    for (const char* library : unused) EXPECT_EQ(loaded.find(library), std::string::npos) << library;
}

#ifndef __SANITIZE_ADDRESS__
// SDL and Xlib open at their first call: without them a headless first frame still runs, and a run that
// needs SDL (a screenshot) says which library it lacks and ends as a missing library ends a start.
TEST_F(CorvennaRunTest, SdlOpensAtItsFirstCallAndARunThatNeedsItEndsWithoutIt) {
    std::map<std::string, std::string> env = Env();
    env["LD_PRELOAD"] = HIDE_LIBRARIES_SHIM;
    env["CORVENNA_TEST_HIDE"] = "libSDL2-2.0,libX11";
    RunResult first = Process({"--headless", "--frames", "1"}, env).Finish();
    EXPECT_EQ(first.exitCode, 0) << first.output;
    EXPECT_NE(first.output.find("starting scene"), std::string::npos) << first.output;

    RunResult shot = Process({"--headless", "--frames", "1", "--screenshot", Shot()}, env).Finish();
    EXPECT_EQ(shot.exitCode, 127) << shot.output;
    EXPECT_NE(shot.output.find("libSDL2-2.0.so.0 did not open"), std::string::npos) << shot.output;
    EXPECT_NE(shot.output.find("corvenna: libSDL2-2.0.so.0 is needed for SDL_"), std::string::npos)
        << shot.output;
    EXPECT_FALSE(fs::exists(Shot()));

    env.erase("CORVENNA_TEST_HIDE");
    RunResult drawn = Process({"--headless", "--frames", "1", "--screenshot", Shot()}, env).Finish();
    EXPECT_EQ(drawn.exitCode, 0) << drawn.output;
    EXPECT_TRUE(fs::exists(Shot()));
}
#endif

// A fresh start to the map unpacks the built-in bundles without libcurl, and decodes no image and opens no
// mixer while nothing is drawn or heard; its save goes through the SQLite built into the program.
TEST_F(CorvennaRunTest, AStartToTheMapLoadsNoLibraryItDoesNotUse) {
    std::string loaded;
    RunResult run = TracedRun({"--headless", "--frames", "90", "--hospital", "1"}, loaded);
    ASSERT_EQ(run.exitCode, 0) << run.output;
    EXPECT_NE(run.output.find("arrival queue of hospital 1 starts"), std::string::npos) << run.output;
    EXPECT_GT(fs::file_size(SaveFolder() / "hos100.zip"), 0u);
    EXPECT_FALSE(fs::exists(SaveFolder() / "hos100.zip.part"));
    ASSERT_NE(loaded.find("libzip.so"), std::string::npos) << "no loader trace";
    std::vector<const char*> unused = {"libcurl", "libSDL2_mixer", "libSDL2_image"};
#ifndef __SANITIZE_ADDRESS__
    // Linked in from its archive: a second copy loaded beside it would not see the first one's file locks.
    unused.push_back("libsqlite3");
#endif
    for (const char* library : unused) EXPECT_EQ(loaded.find(library), std::string::npos) << library;
}

// The processors the kernel list gives as "Cpus_allowed_list" ("0-3,8"), one by one.
std::vector<int> ProcessorList(const std::string& list) {
    std::vector<int> cpus;
    std::istringstream in(list);
    for (std::string range; std::getline(in, range, ',');) {
        const auto dash = range.find('-');
        const int first = std::stoi(range.substr(0, dash));
        const int last = dash == std::string::npos ? first : std::stoi(range.substr(dash + 1));
        for (int cpu = first; cpu <= last; ++cpu) cpus.push_back(cpu);
    }
    return cpus;
}

std::vector<int> AllowedProcessorsOf(pid_t pid) {
    std::ifstream in("/proc/" + std::to_string(pid) + "/task/" + std::to_string(pid) + "/status");
    for (std::string line; std::getline(in, line);)
        if (line.rfind("Cpus_allowed_list:", 0) == 0) return ProcessorList(line.substr(line.find(':') + 1));
    return {};
}

// The libraries are opened ahead on a second thread kept off the frame loop's processor. On one, two or
// every processor the test may use, a start reaches the same map, and the frame loop keeps every
// processor it was given.
TEST_F(CorvennaRunTest, AStartToTheMapOnOneTwoOrEveryProcessorShowsTheSameMap) {
    cpu_set_t own;
    ASSERT_EQ(sched_getaffinity(0, sizeof own, &own), 0);
    std::vector<int> mine;
    for (int cpu = 0; cpu < CPU_SETSIZE; ++cpu)
        if (CPU_ISSET(cpu, &own)) mine.push_back(cpu);
    std::string firstShot;
    for (const std::size_t count : {mine.size(), std::size_t{1}, std::size_t{2}}) {
        if (count > mine.size()) continue;
        SCOPED_TRACE(std::to_string(count) + " processors");
        const std::vector<int> given(mine.begin(), mine.begin() + static_cast<std::ptrdiff_t>(count));
        cpu_set_t set;
        CPU_ZERO(&set);
        for (int cpu : given) CPU_SET(cpu, &set);
        ASSERT_EQ(sched_setaffinity(0, sizeof set, &set), 0);  // a spawned game inherits it
        fs::remove_all(SaveFolder());
        RunResult run = Corvenna({"--headless", "--hospital", "1", "--frames", "85", "--screenshot", Shot()});
        fs::remove_all(SaveFolder());
        Process game({"--headless", "--hospital", "1", "--frames", "100000000"}, Env());
        const bool mapped = game.WaitFor("arrival queue of hospital 1 starts", 20000);
        const std::vector<int> loop = AllowedProcessorsOf(game.pid());
        game.Signal(SIGINT);
        RunResult longer = game.Finish();
        ASSERT_EQ(sched_setaffinity(0, sizeof own, &own), 0);

        ASSERT_EQ(run.exitCode, 0) << run;
        EXPECT_NE(run.output.find("arrival queue of hospital 1 starts"), std::string::npos) << run;
        std::ifstream in(Shot(), std::ios::binary);
        const std::string shot((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        ASSERT_FALSE(shot.empty());
        if (firstShot.empty()) firstShot = shot;
        EXPECT_TRUE(shot == firstShot) << "the map differs from the one drawn on every processor";
        EXPECT_TRUE(mapped) << longer;
        EXPECT_EQ(loop, given);
        EXPECT_EQ(longer.exitCode, 0) << longer;
    }
}

// Without the image and font libraries a run still plays: it says once which library is missing,
// shows no picture or text, and fails only the screenshot it was asked for.
TEST_F(CorvennaRunTest, WithoutTheImageAndFontLibrariesARunSaysSoAndFailsOnlyItsScreenshot) {
    std::map<std::string, std::string> env = Env();
    env["LD_PRELOAD"] = HIDE_LIBRARIES_SHIM;
    env["CORVENNA_TEST_HIDE"] = "libSDL2_image,libSDL2_ttf";
    // The sanitizer build wants its runtime loaded first, before any preloaded library.
    const char* asan = std::getenv("ASAN_OPTIONS");
    env["ASAN_OPTIONS"] =
        std::string(asan ? asan : "") + (asan && *asan ? ":" : "") + "verify_asan_link_order=0";
    RunResult run = Process({"--headless", "--frames", "60", "--screenshot", Shot()}, env).Finish();
    EXPECT_EQ(run.exitCode, 1) << run.output;
    EXPECT_NE(run.output.find("starting scene"), std::string::npos) << run.output;
    const std::string lines[] = {"libSDL2_image-2.0.so.0 did not open", "libSDL2_ttf-2.0.so.0 did not open",
                                 "no font library; text is not drawn",
                                 "Sprites/Loading/backdrop.png is not a readable image: no image library",
                                 "Cannot write " + Shot() + ": no image library"};
    for (const std::string& line : lines) {
        const std::size_t first = run.output.find(line);
        EXPECT_NE(first, std::string::npos) << line << "\n" << run.output;
        EXPECT_EQ(run.output.find(line, first + 1), std::string::npos) << "said once: " << line;
    }
    EXPECT_FALSE(fs::exists(Shot()));
}

TEST_F(CorvennaRunTest, AFirstSceneThatCannotLoadItsTablesFailsTheRun) {
    struct Case {
        const char* name;
        const char* content;  // nullptr: the file is missing
    };
    const fs::path data = AssetsCopy();
    for (Case c : {Case{"missing", nullptr}, Case{"empty", ""}, Case{"broken", "[{\"id\": 1,"}}) {
        SCOPED_TRACE(c.name);
        fs::remove(data / "Avatar.json");
        if (c.content) std::ofstream(data / "Avatar.json") << c.content;
        fs::remove(Shot());
        RunResult run = Corvenna({"--headless", "--frames", "3", "--screenshot", Shot()});
        EXPECT_EQ(run.exitCode, 1) << run.output;
        EXPECT_NE(run.output.find("the game data could not be loaded"), std::string::npos) << run.output;
        EXPECT_NE(run.output.find("\"Avatar\""), std::string::npos) << run.output;
        EXPECT_TRUE(fs::exists(Shot()));  // written all the same
    }
}

TEST_F(CorvennaRunTest, AnInterruptEndsAHeadlessRunWithItsScreenshot) {
    Process game({"--headless", "--frames", "100000000", "--screenshot", Shot()}, Env());
    ASSERT_TRUE(game.WaitFor("starting scene"));
    game.Signal(SIGINT);
    RunResult run = game.Finish();
    EXPECT_EQ(run.exitCode, 0) << run.output;
    EXPECT_TRUE(fs::exists(Shot()));
}

TEST_F(CorvennaRunTest, ASecondCopyOnTheSameSaveRefusesOrWaitsUntilTheFirstExits) {
    Process first({"--headless", "--frames", "100000000"}, Env());
    ASSERT_TRUE(first.WaitFor("starting scene"));
    RunResult refused = Corvenna({"--headless", "--frames", "1"});
    EXPECT_EQ(refused.exitCode, 1);
    EXPECT_NE(refused.output.find("already running"), std::string::npos) << refused.output;
    EXPECT_EQ(refused.output.find("starting scene"), std::string::npos) << "the refused copy starts nothing";

    Process waiting({"--headless", "--frames", "1", "--wait"}, Env());
    ASSERT_TRUE(waiting.WaitFor("waiting for the copy"));
    first.Signal(SIGINT);
    EXPECT_EQ(first.Finish().exitCode, 0);
    RunResult waited = waiting.Finish();
    EXPECT_EQ(waited.exitCode, 0) << waited.output;
    EXPECT_NE(waited.output.find("starting scene"), std::string::npos);
    EXPECT_EQ(Corvenna({"--headless", "--frames", "1"}).exitCode, 0);
}

// A copy killed in play holds its save to itself until it dies: what it wrote is then in the file, which
// the next copy opens and plays on without a word of warning.
TEST_F(CorvennaRunTest, ACopyKilledInPlayLeavesEveryWriteForTheNext) {
    Process first({"--headless", "--autoplay", "--frames", "100000000"}, Env());
    ASSERT_TRUE(first.WaitFor("play level 1 of hospital 1"));
    first.Signal(SIGKILL);
    first.Finish();
    engine::PrefMap values;
    std::string error;
    ASSERT_TRUE(
        engine::SqlitePrefsStore::LoadReadOnly((SaveFolder() / "prefs.sqlite").string(), values, error))
        << error;
    const auto* achievement = std::get_if<engine::MemberText>(&values["achievement"]);
    ASSERT_TRUE(achievement) << "no achievement written";
    EXPECT_NE(achievement->Text().find("\"20\":{\"id\":20,\"sc\":"), std::string::npos)
        << achievement->Text();

    RunResult next = Corvenna({"--headless", "--frames", "5"});
    EXPECT_EQ(next.exitCode, 0) << next.output;
    for (const char* level : {"] warning ", "] error "})
        EXPECT_EQ(next.output.find(level), std::string::npos) << next.output;
}

TEST_F(CorvennaRunTest, ADamagedSaveIsSetAsideAndThePlayerIsTold) {
    fs::create_directories(SaveFolder());
    std::ofstream(SaveFolder() / "prefs.sqlite") << std::string(4096, 'x');
    RunResult run = Corvenna({"--headless", "--frames", "5", "--screenshot", Shot()});
    ASSERT_EQ(run.exitCode, 0) << run.output;
    int aside = 0;
    for (const auto& entry : fs::directory_iterator(SaveFolder()))
        aside += entry.path().filename().string().starts_with("prefs.sqlite.damaged-");
    EXPECT_EQ(aside, 1);
    PngImage image(Shot());
    ASSERT_TRUE(image.ok());
    // The notice's band across the top, in its own colour over the scene.
    const Rgb band = image.At(image.width() / 50, image.height() - 10);
    EXPECT_GT(band.r, band.g + 60) << band.r << "," << band.g << "," << band.b;
    EXPECT_TRUE(TitleShown(image));  // the game goes on
}

// 25 s into level 1 of hospital 1 played with --autoplay: the drugstore's shelf stands in its wood,
// patients wait on the slots at the right, and the nurse in her pink uniform is on
// the floor. Which patients came varies from run to run. Boxes are in pixels from the top left.
TEST_F(CorvennaRunTest, AnAutoplayedLevelShowsTheDevicesThePatientsAndTheNurse) {
    RunResult run = Corvenna({"--headless", "--autoplay", "--frames", "1500", "--screenshot", Shot()});
    ASSERT_EQ(run.exitCode, 0) << run.output;
    PngImage image(Shot());
    ASSERT_TRUE(image.ok());
    ASSERT_EQ(image.width(), 1920);
    ASSERT_EQ(image.height(), 1080);
    const auto count = [&](int x0, int y0, int x1, int y1, auto test) {
        return image.Count(x0, image.height() - y1, x1, image.height() - y0, test);
    };
    const auto wood = [](Rgb p) {
        return p.r >= 140 && p.r <= 215 && p.g >= 100 && p.g <= 160 && p.b >= 70 && p.b <= 110 &&
               p.r - p.b > 60;
    };
    const auto pink = [](Rgb p) {
        return std::abs(p.r - 247) <= 15 && std::abs(p.g - 168) <= 15 && std::abs(p.b - 192) <= 15;
    };
    // Figures are drawn with dark outlines, hair and clothes; the floor, beds and slot rings are light.
    const auto dark = [](Rgb p) { return p.r + p.g + p.b < 400; };
    EXPECT_GT(count(523, 305, 584, 384, wood), 1700) << "shelf 1";
    EXPECT_EQ(count(810, 436, 904, 530, wood), 0) << "bare floor";
    EXPECT_GT(count(190, 173, 1730, 1056, pink), 130) << "the nurse";
    EXPECT_GT(count(1587, 342, 1637, 906, dark), 260) << "waiting patients";
    // Whether a patient lies on a bed at this moment depends on when the level started after the map's
    // popups; a lying figure inside its bed is checked from the render list by the level view tests.
}

// A person asks for a hospital and a level: the save is set as a player who reached it has it, so the
// map's Play starts it now and in the next run; a level the hospital does not have stops the run.
TEST_F(CorvennaRunTest, TheCommandLinePicksAHospitalAndALevelAndTheSaveKeepsThem) {
    // Such a player agreed to the privacy policy long ago, even on a fresh save: the map is reached without a
    // tap.
    RunResult untouched = Corvenna({"--headless", "--frames", "300", "--hospital", "2", "--level", "5"});
    EXPECT_NE(untouched.output.find("arrival queue of hospital 2 starts"), std::string::npos)
        << untouched.output;

    // Long enough for the arrival's decoration teaser and offer before the map's Play.
    RunResult asked =
        Corvenna({"--headless", "--autoplay", "--frames", "1200", "--hospital", "3", "--level", "2"});
    ASSERT_EQ(asked.exitCode, 0) << asked.output;
    EXPECT_NE(asked.output.find("play level 82 of hospital 3"), std::string::npos) << asked.output;
    // The second launch also opens the login calendar on arrival.
    RunResult next = Corvenna({"--headless", "--autoplay", "--frames", "600"});
    ASSERT_EQ(next.exitCode, 0) << next.output;
    EXPECT_NE(next.output.find("play level 82 of hospital 3"), std::string::npos) << next.output;
    RunResult hospitalOnly = Corvenna({"--headless", "--autoplay", "--frames", "1200", "--hospital", "2"});
    EXPECT_NE(hospitalOnly.output.find("play level 41 of hospital 2"), std::string::npos)
        << hospitalOnly.output;

    // The coins are what the earlier levels' goals paid (hospital 3's first asks 130), more than the least
    // a level is taken to pay.
    RunResult late = Corvenna({"--headless", "--frames", "60", "--hospital", "6", "--level", "30"});
    const std::size_t at = late.output.find("its level 30) with ");
    ASSERT_NE(at, std::string::npos) << late.output;
    EXPECT_GT(std::stoi(late.output.substr(at + 19)), 29 * 100) << late.output;
    EXPECT_NE(asked.output.find("its level 2) with 130 coins"), std::string::npos) << asked.output;

    RunResult tooFar = Corvenna({"--headless", "--frames", "300", "--hospital", "1", "--level", "99"});
    EXPECT_EQ(tooFar.exitCode, 2) << tooFar.output;
    EXPECT_NE(tooFar.output.find("--level 99: hospital 1 has 40 levels"), std::string::npos) << tooFar.output;
    EXPECT_EQ(tooFar.output.find("play level"), std::string::npos) << "no level may start";
}

// The seed is a headless run's one source of chance: two fresh saves given the same seed play a level the
// same, patient for patient, to the same result, score, game time and taps.
TEST_F(CorvennaRunTest, TheSameSeedPlaysTheSameLevel) {
    const auto results = [&](const std::string& save) {
        std::map<std::string, std::string> env = Env();
        env["XDG_DATA_HOME"] = (dir_ / save).string();
        RunResult run = Process({"--headless", "--autoplay", "--frames", "9000", "--hospital", "6", "--level",
                                 "6", "--seed", "3"},
                                env)
                            .Finish();
        EXPECT_EQ(run.exitCode, 0) << run.output;
        std::string lines;
        for (std::size_t at = run.output.find("result level="); at != std::string::npos;
             at = run.output.find("result level=", at + 1))
            lines += run.output.substr(at, run.output.find('\n', at) - at) + "\n";
        return lines;
    };
    const std::string first = results("first");
    EXPECT_NE(first.find("hospital=6"), std::string::npos) << "no level result: " << first;
    EXPECT_EQ(results("second"), first);
}

// A new player's start and a whole level played by the autoplayer: nothing a log reader must act on.
TEST_F(CorvennaRunTest, ANormalStartAndAnAutoplayedLevelLogNoWarningOrError) {
    RunResult run = Corvenna({"--headless", "--autoplay", "--frames", "9000"});
    ASSERT_EQ(run.exitCode, 0) << run.output;
    EXPECT_NE(run.output.find("play level 1 of hospital 1"), std::string::npos) << run.output;
    EXPECT_NE(run.output.find("level 1 won"), std::string::npos) << "the level did not end: " << run.output;
    for (const char* level : {"] warning ", "] error "})
        EXPECT_EQ(run.output.find(level), std::string::npos) << run.output;
}

// A run's exit skips freeing its memory; everything it wrote before must be whole for the next start.
TEST_F(CorvennaRunTest, EverythingARunWroteIsWholeForTheNextStart) {
    const auto text = [&](const char* name) {
        std::ifstream in(SaveFolder() / name, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    };
    RunResult first = Corvenna({"--headless", "--autoplay", "--frames", "9000", "--seed", "7"});
    ASSERT_EQ(first.exitCode, 0) << first;
    ASSERT_NE(first.output.find("level 1 won"), std::string::npos) << first;
    // The save was closed, not left for the next start to recover.
    for (const char* leftover : {"prefs.sqlite-wal", "prefs.sqlite-shm", "prefs.sqlite-journal"})
        EXPECT_FALSE(fs::exists(SaveFolder() / leftover)) << leftover;
    const std::string events = text("Analytics/events.jsonl");
    ASSERT_FALSE(events.empty());
    EXPECT_EQ(events.back(), '\n') << "the last event was cut off";
    std::istringstream lines(events);
    for (std::string line; std::getline(lines, line);)
        EXPECT_TRUE(line.size() > 1 && line.front() == '{' && line.back() == '}') << line;
    const std::string deviceId = text("device_id");
    const std::string schedule = text("Notifications/schedule.json");
    EXPECT_FALSE(deviceId.empty());
    EXPECT_FALSE(schedule.empty());

    RunResult next = Corvenna({"--headless", "--autoplay", "--frames", "600", "--seed", "7"});
    ASSERT_EQ(next.exitCode, 0) << next;
    EXPECT_NE(next.output.find("play level 2 of hospital 1"), std::string::npos)
        << "the won level was lost: " << next;
    EXPECT_EQ(text("device_id"), deviceId);
    EXPECT_EQ(text("Analytics/events.jsonl").rfind(events, 0), 0u) << "the first run's events were not kept";
    for (const char* level : {"] warning ", "] error "})
        EXPECT_EQ(next.output.find(level), std::string::npos) << next;
}

}  // namespace
