#pragma once
// A system library opened on first need instead of at start-up: libraries the first frame does not use
// (sound, network) would otherwise cost their loading, and their dependencies', in every start.
#include <string>

namespace engine {

class SharedLibrary {
public:
    // Opens `soname` (its ABI name, e.g. "libcurl.so.4"); a library that does not open is logged once
    // and every symbol then reads as null.
    explicit SharedLibrary(std::string soname);
    ~SharedLibrary();
    SharedLibrary(const SharedLibrary&) = delete;
    SharedLibrary& operator=(const SharedLibrary&) = delete;

    bool ok() const { return handle_ != nullptr; }
    // The address of `name`, null (logged) when the library lacks it.
    void* Symbol(const char* name) const;
    // `Bind(pointer, "name")` sets a typed function pointer; false when the symbol is missing.
    template <typename Fn>
    bool Bind(Fn*& fn, const char* name) const {
        fn = reinterpret_cast<Fn*>(Symbol(name));
        return fn != nullptr;
    }

private:
    std::string soname_;
    void* handle_ = nullptr;
};

}  // namespace engine
