#pragma once
// Writes one file so that readers see either the old content or the whole new one: the bytes go to a
// temporary file beside the target, are synced, and replace the target by rename. Owned by the writer
// on the stack; an unfinished write is removed by the destructor.
#include <cstddef>
#include <string>

namespace engine {

class AtomicFile {
public:
    explicit AtomicFile(std::string path);  // creates missing parent folders
    ~AtomicFile();
    AtomicFile(const AtomicFile&) = delete;
    AtomicFile& operator=(const AtomicFile&) = delete;

    bool IsOpen() const { return fd_ >= 0; }
    bool Write(const void* data, std::size_t size);
    bool Commit();  // sync and rename over the target; false leaves the target untouched
    const std::string& Error() const { return error_; }

private:
    void Fail(const char* what);

    std::string path_;
    std::string tempPath_;
    std::string error_;
    int fd_ = -1;
};

}  // namespace engine
