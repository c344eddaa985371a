#include "app/SaveLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <system_error>

namespace app {

SaveLock::~SaveLock() {
    if (fd_ >= 0) close(fd_);
}

bool SaveLock::Take(const std::string& folder, bool wait, std::string& error) {
    std::error_code ec;
    std::filesystem::create_directories(std::filesystem::path(folder).parent_path(), ec);
    ::mkdir(folder.c_str(), 0700);  // the save folder is its owner's only; an existing one is kept as it is
    // The folder itself is locked, so no lock file is left behind.
    fd_ = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd_ < 0) {
        error = "cannot open the save folder " + folder + ": " + std::strerror(errno);
        return false;
    }
    if (flock(fd_, LOCK_EX | LOCK_NB) == 0) return true;
    if (errno == EWOULDBLOCK && wait) {
        std::fprintf(stderr, "corvenna: waiting for the copy of the game already running on %s\n",
                     folder.c_str());
        int rc = 0;
        while ((rc = flock(fd_, LOCK_EX)) != 0 && errno == EINTR) {
        }
        if (rc == 0) return true;
    }
    error = errno == EWOULDBLOCK ? "the game is already running on the save in " + folder +
                                       " (close it first, or pass --wait to wait for it)"
                                 : "cannot lock the save folder " + folder + ": " + std::strerror(errno);
    close(fd_);
    fd_ = -1;
    return false;
}

}  // namespace app
