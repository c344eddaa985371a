/*
 * Opens libcurl at run time and hands out one shared table of its functions. The language runs the
 * static initialiser once, even when several threads make the first call together, so a failed
 * load is not tried again.
 */
#include "engine/net/Curl.h"

#include "engine/core/SharedLibrary.h"

namespace engine {

const CurlApi& Curl() {
    static const CurlApi api = [] {
        static const SharedLibrary library("libcurl.so.4");
        CurlApi a;
        if (!library.ok()) return a;
        const SharedLibrary& l = library;
        // Binding runs left to right and ends at the first missing name. If curl_url is not found,
        // for instance, the multi functions are already bound, but url_set, url_get and
        // url_cleanup stay null and ok is false.
        a.ok = l.Bind(a.global_init, "curl_global_init") && l.Bind(a.easy_init, "curl_easy_init") &&
               l.Bind(a.easy_cleanup, "curl_easy_cleanup") && l.Bind(a.easy_reset, "curl_easy_reset") &&
               l.Bind(a.easy_setopt, "curl_easy_setopt") && l.Bind(a.easy_getinfo, "curl_easy_getinfo") &&
               l.Bind(a.easy_strerror, "curl_easy_strerror") && l.Bind(a.easy_escape, "curl_easy_escape") &&
               l.Bind(a.free, "curl_free") && l.Bind(a.slist_append, "curl_slist_append") &&
               l.Bind(a.slist_free_all, "curl_slist_free_all") && l.Bind(a.multi_init, "curl_multi_init") &&
               l.Bind(a.multi_add_handle, "curl_multi_add_handle") &&
               l.Bind(a.multi_remove_handle, "curl_multi_remove_handle") &&
               l.Bind(a.multi_perform, "curl_multi_perform") &&
               l.Bind(a.multi_info_read, "curl_multi_info_read") && l.Bind(a.url, "curl_url") &&
               l.Bind(a.url_set, "curl_url_set") && l.Bind(a.url_get, "curl_url_get") &&
               l.Bind(a.url_cleanup, "curl_url_cleanup");
        return a;
    }();
    return api;
}

}  // namespace engine
