#include "engine/analytics/JsonLinesFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <filesystem>

#include "engine/core/Log.h"

namespace engine {
namespace {
constexpr const char* kCategory = "Analytics";
}

JsonLinesFile::JsonLinesFile(std::string path, std::uint64_t maxBytes)
    : path_(std::move(path)), maxBytes_(maxBytes) {}

JsonLinesFile::~JsonLinesFile() { Close(); }

void JsonLinesFile::Close() {
    if (fd_ >= 0) ::close(fd_);
    fd_ = -1;
}

bool JsonLinesFile::Open(std::uint64_t& size) {
    Close();
    const std::filesystem::path file(path_);
    std::error_code ec;
    if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path(), ec);
    fd_ = ::open(path_.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, 0666);
    struct stat st {};
    if (fd_ < 0 || ::fstat(fd_, &st) != 0 || !S_ISREG(st.st_mode)) {
        Close();
        return false;
    }
    device_ = st.st_dev;
    inode_ = st.st_ino;
    size = static_cast<std::uint64_t>(st.st_size);
    return true;
}

// The file stays open between lines. One status call per line tells whether the path still names the
// held file (not moved, deleted or replaced under it) and gives its size for the bound.
bool JsonLinesFile::Append(const OrderedJson& line) {
    // Invalid UTF-8 in a caller's text is replaced rather than losing the line.
    const std::string text = line.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) + "\n";
    std::lock_guard lock(mutex_);
    std::uint64_t size = 0;
    struct stat st {};
    const bool held =
        fd_ >= 0 && ::stat(path_.c_str(), &st) == 0 && st.st_dev == device_ && st.st_ino == inode_;
    bool ok = held ? (size = static_cast<std::uint64_t>(st.st_size), true) : Open(size);
    if (ok && size > 0 && size + text.size() > maxBytes_ &&
        std::rename(path_.c_str(), (path_ + ".1").c_str()) == 0)
        ok = Open(size);
    for (std::size_t done = 0; ok && done < text.size();) {
        const ssize_t n = ::write(fd_, text.data() + done, text.size() - done);
        if (n < 0 && errno == EINTR) continue;
        ok = n > 0;
        if (ok) done += static_cast<std::size_t>(n);
    }
    if (!ok) {
        Close();
        ENGINE_LOG_WARNING(kCategory, "could not write {}", path_);
    }
    return ok;
}

}  // namespace engine
