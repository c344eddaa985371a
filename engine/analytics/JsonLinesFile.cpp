/*
 * Appends JSON objects to a file one per line, creating its folder and moving a full file aside
 * first, with a mutex around the file work so that concurrent calls on one object do not
 * interleave.
 */
#include "engine/analytics/JsonLinesFile.h"

#include <filesystem>
#include <fstream>

#include "engine/core/Log.h"

namespace engine {
namespace {
constexpr const char* kCategory = "Analytics";
}

JsonLinesFile::JsonLinesFile(std::string path, std::uint64_t maxBytes)
    : path_(std::move(path)), maxBytes_(maxBytes) {}

bool JsonLinesFile::Append(const OrderedJson& line) {
    namespace fs = std::filesystem;
    // Invalid UTF-8 in a caller's text is replaced rather than losing the line.
    const std::string text = line.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) + "\n";
    std::lock_guard lock(mutex_);
    std::error_code ec;
    const fs::path file(path_);
    if (file.has_parent_path()) fs::create_directories(file.parent_path(), ec);
    const auto size = fs::file_size(file, ec);
    // A missing file sets ec and an empty one is not moved, so a line longer than the bound still
    // gets written. At the default bound, 1048500 bytes plus a 100-byte line exceeds 1048576, so
    // the file moves.
    if (!ec && size > 0 && size + text.size() > maxBytes_) fs::rename(file, path_ + ".1", ec);
    std::ofstream out(path_, std::ios::app | std::ios::binary);
    out << text;
    out.flush();
    if (!out) {
        ENGINE_LOG_WARNING(kCategory, "could not write {}", path_);
        return false;
    }
    return true;
}

}  // namespace engine
