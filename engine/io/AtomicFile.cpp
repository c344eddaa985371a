/*
 * Collects the bytes in a temporary file and swaps it in at Commit. A descriptor of -1 marks a
 * file that failed or was committed, and Write and Commit then return false. A non-empty tempPath_
 * marks a file the destructor must still unlink.
 */
#include "engine/io/AtomicFile.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <system_error>

namespace engine {

AtomicFile::AtomicFile(std::string path) : path_(std::move(path)) {
    std::filesystem::path parent = std::filesystem::path(path_).parent_path();
    std::error_code ec;
    if (!parent.empty()) std::filesystem::create_directories(parent, ec);
    tempPath_ = path_ + ".tmp-XXXXXX";
    // mkostemp replaces the six X's in place, so tempPath_ then holds the real name.
    fd_ = mkostemp(tempPath_.data(), O_CLOEXEC);
    if (fd_ < 0) {
        Fail("cannot create a temporary file");
        tempPath_.clear();
    }
}

AtomicFile::~AtomicFile() {
    if (fd_ >= 0) close(fd_);
    if (!tempPath_.empty()) unlink(tempPath_.c_str());
}

bool AtomicFile::Write(const void* data, std::size_t size) {
    if (fd_ < 0) return false;
    const char* p = static_cast<const char*>(data);
    while (size > 0) {
        // write may take fewer bytes than asked, so p and size move on by n.
        ssize_t n = ::write(fd_, p, size);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            Fail("write failed");
            return false;
        }
        p += n;
        size -= static_cast<std::size_t>(n);
    }
    return true;
}

bool AtomicFile::Commit() {
    if (fd_ < 0) return false;
    if (fsync(fd_) != 0) {
        Fail("sync failed");
        return false;
    }
    int fd = fd_;
    // Given up before close, so that Fail cannot close the same descriptor twice.
    fd_ = -1;
    if (close(fd) != 0) {
        Fail("close failed");
        return false;
    }
    if (std::rename(tempPath_.c_str(), path_.c_str()) != 0) {
        Fail("rename failed");
        return false;
    }
    tempPath_.clear();
    return true;
}

void AtomicFile::Fail(const char* what) {
    // Reads errno before close can overwrite it.
    error_ = std::string(what) + ": " + std::strerror(errno);
    if (fd_ >= 0) close(fd_);
    fd_ = -1;
}

}  // namespace engine
