#pragma once
// The archive library's functions, from a library opened when an archive is first read: a start that
// reads none never loads it, nor the cipher and compression libraries it brings.
#include <zip.h>

namespace engine {

struct ZipApi {
    bool ok = false;  // every function below was found
    decltype(&::zip_open) Open = nullptr;
    decltype(&::zip_close) Close = nullptr;
    decltype(&::zip_discard) Discard = nullptr;
    decltype(&::zip_get_num_entries) GetNumEntries = nullptr;
    decltype(&::zip_get_name) GetName = nullptr;
    decltype(&::zip_stat_init) StatInit = nullptr;
    decltype(&::zip_stat_index) StatIndex = nullptr;
    decltype(&::zip_file_get_external_attributes) FileGetExternalAttributes = nullptr;
    decltype(&::zip_fopen_index) FopenIndex = nullptr;
    decltype(&::zip_fread) Fread = nullptr;
    decltype(&::zip_fclose) Fclose = nullptr;
    decltype(&::zip_strerror) Strerror = nullptr;
    decltype(&::zip_file_strerror) FileStrerror = nullptr;
    decltype(&::zip_error_init_with_code) ErrorInitWithCode = nullptr;
    decltype(&::zip_error_strerror) ErrorStrerror = nullptr;
    decltype(&::zip_error_fini) ErrorFini = nullptr;
};

// Loaded on the first call; check `ok` before opening an archive.
const ZipApi& ZipLib();

}  // namespace engine
