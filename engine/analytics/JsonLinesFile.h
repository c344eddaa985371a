#pragma once
// An append-only file of one JSON object per line, kept under a size bound: a line that would take the
// file past it first moves the file to "<path>.1" (replacing the older one), so at most two files'
// worth is kept. Safe to call from any thread; each line is written whole to the file before `Append`
// returns, so a killed process loses none.
#include <sys/types.h>

#include <cstdint>
#include <mutex>
#include <string>

#include "engine/io/Json.h"

namespace engine {

class JsonLinesFile {
public:
    static constexpr std::uint64_t kDefaultMaxBytes = 1u << 20;

    explicit JsonLinesFile(std::string path, std::uint64_t maxBytes = kDefaultMaxBytes);
    ~JsonLinesFile();
    JsonLinesFile(const JsonLinesFile&) = delete;
    JsonLinesFile& operator=(const JsonLinesFile&) = delete;

    // False (and logged) when the line could not be written.
    bool Append(const OrderedJson& line);
    const std::string& path() const { return path_; }

private:
    bool Open(std::uint64_t& size);  // the file at the path, made when missing; its size
    void Close();

    std::string path_;
    std::uint64_t maxBytes_;
    std::mutex mutex_;
    int fd_ = -1;
    dev_t device_ = 0;
    ino_t inode_ = 0;
};

}  // namespace engine
