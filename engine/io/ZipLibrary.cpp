/*
 * Opens libzip at run time and fills one table with its functions. The first call to ZipLib does
 * the work inside a static initialiser, and later calls return the same table, whether or not
 * loading succeeded.
 */
#include "engine/io/ZipLibrary.h"

#include "engine/core/SharedLibrary.h"

namespace engine {

const ZipApi& ZipLib() {
    static const ZipApi api = [] {
        // The table's pointers lead into this library, so its object is static rather than ending
        // with the lambda.
        static const SharedLibrary library("libzip.so.4");
        ZipApi a;
        if (!library.ok()) return a;
        // The chain stops at the first name not found: ok stays false and the pointers after it
        // stay null.
        a.ok = library.Bind(a.Open, "zip_open") && library.Bind(a.Close, "zip_close") &&
               library.Bind(a.Discard, "zip_discard") &&
               library.Bind(a.GetNumEntries, "zip_get_num_entries") &&
               library.Bind(a.GetName, "zip_get_name") && library.Bind(a.StatInit, "zip_stat_init") &&
               library.Bind(a.StatIndex, "zip_stat_index") &&
               library.Bind(a.FileGetExternalAttributes, "zip_file_get_external_attributes") &&
               library.Bind(a.FopenIndex, "zip_fopen_index") && library.Bind(a.Fread, "zip_fread") &&
               library.Bind(a.Fclose, "zip_fclose") && library.Bind(a.Strerror, "zip_strerror") &&
               library.Bind(a.FileStrerror, "zip_file_strerror") &&
               library.Bind(a.ErrorInitWithCode, "zip_error_init_with_code") &&
               library.Bind(a.ErrorStrerror, "zip_error_strerror") &&
               library.Bind(a.ErrorFini, "zip_error_fini");
        return a;
    }();
    return api;
}

}  // namespace engine
