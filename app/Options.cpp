/*
 * Turns the command line into an Options value, a help flag and an error text, and prints nothing
 * itself. ParseOptions reads the arguments once from left to right and stops at the first error.
 * Numbers go through ParseWhole and the server and chat addresses through the engine's own URL
 * checks. The screenshot path is judged after the loop, since its rules also depend on --headless,
 * which may come later on the line.
 */
#include "app/Options.h"

#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <cstring>
#include <filesystem>
#include <limits>
#include <string_view>
#include <system_error>

#include "engine/net/Http.h"
#include "engine/net/SocketIO.h"

namespace app {
namespace {

// Accepts text only if all of it is one decimal number within low and high, both included. "12"
// passes; an empty text, "12x", " 12", "+12" and a number too big for int are refused. On refusal
// out is left alone, so the option keeps its default.
bool ParseWhole(std::string_view text, int low, int high, int& out) {
    int value = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec != std::errc{} || end != text.data() + text.size() || value < low || value > high) return false;
    out = value;
    return true;
}

// Usage and the --hospital error spell this limit out as 7, so they have to change along with it.
constexpr int kHospitals = 7;
// The help text and the --minigame error also name 14 by hand.
constexpr int kCareScenes = 14;

// Checked before the run, so a long run does not end in a file that cannot be written.
std::string ScreenshotError(const std::string& path) {
    if (path.empty()) return "--screenshot needs a file name";
    const std::filesystem::path file(path);
    // The comparison is case-sensitive, so "shot.PNG" is refused. So is a file named just ".png",
    // because a leading dot does not start an extension.
    if (file.extension() != ".png") return "--screenshot '" + path + "' must be a .png file";
    std::error_code ec;
    // The error_code overload does not throw; a path that does not exist yet simply counts as no
    // folder.
    if (std::filesystem::is_directory(file, ec)) return "cannot write '" + path + "': it is a folder";
    // A bare "shot.png" has an empty parent path, which access could not look up, so the current
    // folder stands in.
    const std::filesystem::path folder = file.has_parent_path() ? file.parent_path() : ".";
    // Creating a file takes both write and search permission on its folder. A folder that does not
    // exist fails here too, with errno giving the reason.
    if (::access(folder.c_str(), W_OK | X_OK) != 0)
        return "cannot write '" + path + "': " + folder.string() + ": " + std::strerror(errno);
    // A file that is not there yet is fine; one that exists must be writable, as it will be
    // overwritten.
    if (::access(file.c_str(), F_OK) == 0 && ::access(file.c_str(), W_OK) != 0)
        return "cannot write '" + path + "': " + std::strerror(errno);
    return {};
}

}  // namespace

const char* Usage() {
    return "usage: corvenna [--headless] [--frames N] [--screenshot FILE.png] [--autoplay] [--wait]\n"
           "               [--server URL] [--chat URL] [--hospital N] [--level N] [--minigame "
           "pullpin:N|care:N|draw:N]\n"
           "               [--campaign NAME] [--qa] [--seed N]\n"
           "  --headless         run without a window, at a fixed step of 1/60 s\n"
           "  --frames N         stop after N frames (headless default: 60)\n"
           "  --screenshot FILE  with --headless: write the last frame to FILE (a .png)\n"
           "  --autoplay         enter the current level and play it through taps\n"
           "  --hospital N       play in hospital N (1 to 7), as a player who reached it\n"
           "  --level N          play that hospital's Nth level, as a player who reached it\n"
           "  --minigame pullpin:N  start row N of the pull-pin table once the map is reached\n"
           "  --minigame care:N     start care-scene template N (1 to 14) once the map is reached\n"
           "  --minigame draw:N     start drawing puzzle N once the map is reached\n"
           "  --minigame runner     start the ambulance runner once the map is reached\n"
           "  --server URL       play online against the game server at URL (https, or http on this "
           "machine)\n"
           "  --chat URL         the team chat server at URL (https, or http on this machine)\n"
           "  --campaign NAME    the install came from this attribution campaign (default: organic)\n"
           "  --wait             if another copy runs on the same save, wait for it to exit\n"
           "  --open-notification  start as if the latest reminder already due had been tapped\n"
           "  --qa               show the QA panel (developer builds only)\n"
           "  --seed N           seed the random source: a headless run from the same save repeats\n"
           "  -h, --help         show this help\n";
}

ParsedOptions ParseOptions(int argc, char** argv) {
    ParsedOptions out;
    bool screenshotGiven = false;
    for (int i = 1; i < argc && out.error.empty(); ++i) {
        const std::string_view arg = argv[i];
        // An option listed here is known to have a next argument, which is what lets its branch
        // read argv[++i] unchecked. A new option with a value needs both this list and a branch,
        // plus its line in Usage.
        const bool takesValue = arg == "--frames" || arg == "--screenshot" || arg == "--server" ||
                                arg == "--chat" || arg == "--hospital" || arg == "--level" ||
                                arg == "--minigame" || arg == "--campaign" || arg == "--seed";
        if (takesValue && i + 1 >= argc) {
            out.error = std::string(arg) + " needs a value";
        } else if (arg == "-h" || arg == "--help") {
            // Parsing goes on after help, so a bad option later on the line can still set the
            // error beside it.
            out.help = true;
        } else if (arg == "--autoplay") {
            out.options.autoplay = true;
        } else if (arg == "--wait") {
            out.options.wait = true;
        } else if (arg == "--qa") {
            out.options.qa = true;
        } else if (arg == "--open-notification") {
            out.options.openNotification = true;
        } else if (arg == "--headless") {
            out.options.headless = true;
        } else if (arg == "--frames") {
            const std::string_view value = argv[++i];
            if (!ParseWhole(value, 1, std::numeric_limits<int>::max(), out.options.frames))
                out.error = "--frames '" + std::string(value) + "' must be a whole number of at least 1";
        } else if (arg == "--hospital") {
            const std::string_view value = argv[++i];
            if (!ParseWhole(value, 1, kHospitals, out.options.hospital))
                out.error = "--hospital '" + std::string(value) + "' must be a hospital number from 1 to 7";
        } else if (arg == "--level") {
            const std::string_view value = argv[++i];
            // Only the lower bound can be checked now, as the level tables are not loaded;
            // StartAtDriver compares the number with the hospital's level count later.
            if (!ParseWhole(value, 1, std::numeric_limits<int>::max(), out.options.level))
                out.error = "--level '" + std::string(value) + "' must be a whole number of at least 1";
        } else if (arg == "--seed") {
            const std::string_view value = argv[++i];
            // 0 is a valid seed, because -1 is what marks the option as not given.
            if (!ParseWhole(value, 0, std::numeric_limits<int>::max(), out.options.seed))
                out.error = "--seed '" + std::string(value) + "' must be a whole number of at least 0";
        } else if (arg == "--minigame") {
            const std::string_view value = argv[++i];
            constexpr std::string_view kPullPin = "pullpin:", kCare = "care:", kDraw = "draw:";
            // substr stops at the end of the text, so a value shorter than the prefix compares
            // unequal and does not throw.
            auto starts = [&](std::string_view kind) { return value.substr(0, kind.size()) == kind; };
            bool ok = false;
            // The runner has no number, so this sets the option and ok together. The other kinds
            // parse what follows the colon: "care:3" gives scene 3, while "care:" leaves an empty
            // text that ParseWhole refuses.
            if (value == "runner")
                ok = out.options.runner = true;
            else if (starts(kCare))
                ok = ParseWhole(value.substr(kCare.size()), 1, kCareScenes, out.options.careScene);
            else if (starts(kDraw))
                ok = ParseWhole(value.substr(kDraw.size()), 1, std::numeric_limits<int>::max(),
                                out.options.drawRow);
            else if (starts(kPullPin))
                ok = ParseWhole(value.substr(kPullPin.size()), 1, std::numeric_limits<int>::max(),
                                out.options.pullPinRow);
            if (!ok)
                out.error = "--minigame '" + std::string(value) +
                            "' must be pullpin:N or draw:N with a row number N, care:N with a scene from 1 "
                            "to 14, or runner";
        } else if (arg == "--server") {
            out.options.server = argv[++i];
            if (const std::string why = engine::Http::CheckUrl(out.options.server); !why.empty())
                out.error = "--server '" + out.options.server + "': " + why;
        } else if (arg == "--chat") {
            out.options.chat = argv[++i];
            if (const std::string why = engine::SocketIOClient::CheckUrl(out.options.chat); !why.empty())
                out.error = "--chat '" + out.options.chat + "': " + why;
        } else if (arg == "--campaign") {
            out.options.campaign = argv[++i];
        } else if (arg == "--screenshot") {
            out.options.screenshot = argv[++i];
            // Remembered apart from the path, because an empty file name would otherwise look the
            // same as no --screenshot and escape the check.
            screenshotGiven = true;
        } else {
            out.error = "unknown option '" + std::string(arg) + "'";
        }
    }
    // Leaves before the file checks, so the first error is kept and a request for help does not
    // touch the disk.
    if (!out.error.empty() || out.help) return out;
    if (screenshotGiven) out.error = ScreenshotError(out.options.screenshot);
    // Tested after the whole line is read, so --headless may stand before or after --screenshot. A
    // problem with the path is reported ahead of this one.
    if (out.error.empty() && screenshotGiven && !out.options.headless)
        out.error = "--screenshot needs --headless";
    return out;
}

}  // namespace app
