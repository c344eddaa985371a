#include "engine/core/SharedLibrary.h"

#include <dlfcn.h>

#include "engine/core/Log.h"

namespace engine {

namespace {
constexpr const char* kCategory = "Library";
}

SharedLibrary::SharedLibrary(std::string soname) : soname_(std::move(soname)) {
    handle_ = dlopen(soname_.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!handle_) {
        const char* why = dlerror();
        ENGINE_LOG_ERROR(kCategory, "{} did not open: {}", soname_, why ? why : "no reason given");
    }
}

// Never closed: callbacks and handles the library gave out may outlive any owner here.
SharedLibrary::~SharedLibrary() = default;

void* SharedLibrary::Symbol(const char* name) const {
    if (!handle_) return nullptr;
    void* address = dlsym(handle_, name);
    if (!address) ENGINE_LOG_ERROR(kCategory, "{} has no {}", soname_, name);
    return address;
}

}  // namespace engine
