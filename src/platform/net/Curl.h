#pragma once

#include <curl/curl.h>

namespace platform::curl {

/// The functions of the transfer library, which is loaded at run time: it and the libraries that it needs are a third
/// of the client's, and nothing needs them before the first request.
struct Library {
    decltype(&curl_easy_init) easyInit;
    decltype(&curl_easy_cleanup) easyCleanup;
    decltype(&curl_easy_setopt) easySetopt;
    decltype(&curl_easy_getinfo) easyGetinfo;
    decltype(&curl_easy_strerror) easyStrerror;
    decltype(&curl_easy_escape) easyEscape;
    decltype(&curl_free) free;
    decltype(&curl_slist_append) slistAppend;
    decltype(&curl_slist_free_all) slistFreeAll;
    decltype(&curl_share_init) shareInit;
    decltype(&curl_share_cleanup) shareCleanup;
    decltype(&curl_share_setopt) shareSetopt;
    decltype(&curl_multi_init) multiInit;
    decltype(&curl_multi_cleanup) multiCleanup;
    decltype(&curl_multi_add_handle) multiAddHandle;
    decltype(&curl_multi_remove_handle) multiRemoveHandle;
    decltype(&curl_multi_perform) multiPerform;
    decltype(&curl_multi_info_read) multiInfoRead;
};

/// Loaded and set up on first use, or waited for when `loadAhead` has begun it. Throws `std::runtime_error` when the
/// library cannot be loaded or set up.
const Library& library();

/// Begins loading the library on another thread, for a client that has time to spare before its first request.
void loadAhead();

}  // namespace platform::curl
