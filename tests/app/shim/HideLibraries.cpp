// Preloaded into the game by tests to stand for a machine that lacks some libraries: every dlopen of a
// name containing one of the comma-separated parts of CORVENNA_TEST_HIDE fails as a missing file does.
#include <dlfcn.h>

#include <cstdlib>
#include <string_view>

extern "C" void* dlopen(const char* file, int mode) noexcept {
    using Open = void* (*)(const char*, int);
    static const Open real = reinterpret_cast<Open>(dlsym(RTLD_NEXT, "dlopen"));
    const char* hide = std::getenv("CORVENNA_TEST_HIDE");
    if (file && hide) {
        for (std::string_view rest = hide; !rest.empty();) {
            const std::size_t comma = rest.find(',');
            const std::string_view part = rest.substr(0, comma);
            if (!part.empty() && std::string_view(file).find(part) != std::string_view::npos)
                return real("/nonexistent/hidden-by-test.so", mode);
            rest = comma == std::string_view::npos ? std::string_view() : rest.substr(comma + 1);
        }
    }
    return real(file, mode);
}
