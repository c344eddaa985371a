/*
 * Keeps credentials as separate files and replaces them through a temporary file, so a failed
 * write leaves the previous value in place. Write prepares the folder, fills and flushes the
 * temporary file, then renames it over the final path that Read opens. An empty value goes to
 * Remove instead.
 */
#include "game/data/CredentialStore.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

#include "engine/core/Log.h"
#include "engine/io/Files.h"

namespace game {
namespace {

constexpr std::string_view kLogCategory = "data";

std::string Folder() { return engine::Files::Combine(engine::Files::PersistentDataPath(), "credentials"); }

bool EnsureFolder(const std::string& folder) {
    if (!engine::Files::CreateDirectory(folder)) return false;
    // The mode is set on each write, because the folder may already exist with wider permissions.
    return ::chmod(folder.c_str(), 0700) == 0;
}

bool WriteAll(int fd, std::string_view value) {
    const char* p = value.data();
    std::size_t left = value.size();
    while (left > 0) {
        // One write call may take fewer bytes than asked, so the loop advances by what was
        // accepted; a call interrupted by a signal is simply repeated.
        ssize_t n = ::write(fd, p, left);
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        p += n;
        left -= static_cast<std::size_t>(n);
    }
    return true;
}

}  // namespace

std::string CredentialStore::PathOf(std::string_view name) { return engine::Files::Combine(Folder(), name); }

std::string CredentialStore::Read(std::string_view name) {
    auto text = engine::Files::ReadText(PathOf(name));
    return text ? *text : std::string();
}

bool CredentialStore::Write(std::string_view name, std::string_view value) {
    if (value.empty()) {
        Remove(name);
        return true;
    }
    const std::string folder = Folder();
    if (!EnsureFolder(folder)) {
        engine::Log::Error(kLogCategory, "credential folder cannot be made private");
        return false;
    }
    const std::string path = PathOf(name);
    // Same folder as the target, which lets rename swap it in atomically. A leftover from an
    // interrupted write is unlinked first, as O_EXCL refuses an existing file.
    const std::string temp = path + ".tmp";
    ::unlink(temp.c_str());
    // Created owner-only from the start, so the secret is never readable by others, not even briefly.
    int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    if (fd < 0) {
        engine::Log::Error(kLogCategory,
                           std::string("credential cannot be written: ") + std::strerror(errno));
        return false;
    }
    // Flushed before the rename, so the final name does not come to point at data that has not
    // reached the disk.
    bool ok = WriteAll(fd, value) && ::fsync(fd) == 0;
    // close stands on the left of the && so the descriptor is closed even when the write failed.
    ok = (::close(fd) == 0) && ok;
    if (ok) ok = std::rename(temp.c_str(), path.c_str()) == 0;
    if (!ok) {
        ::unlink(temp.c_str());
        engine::Log::Error(kLogCategory, "credential cannot be written");
    }
    return ok;
}

void CredentialStore::Remove(std::string_view name) { ::unlink(PathOf(name).c_str()); }

}  // namespace game
