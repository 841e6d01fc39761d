/*
 * Resolves the libcurl functions by name at run time and hands them out as one filled-in table, so
 * callers write `library().easyInit()` instead of calling a linked symbol. `load` builds the
 * table, and both public functions reach it through the same `Late` type, so a load begun ahead
 * and a first use end in one shared result.
 */
#include "platform/net/Curl.h"

#include "platform/device/LateLibrary.h"

namespace platform::curl {
namespace {

Library load() {
    const LibraryFile file("libcurl.so.4");
    Library library{};
    file.bind(library.easyInit, "curl_easy_init");
    file.bind(library.easyCleanup, "curl_easy_cleanup");
    file.bind(library.easySetopt, "curl_easy_setopt");
    file.bind(library.easyGetinfo, "curl_easy_getinfo");
    file.bind(library.easyStrerror, "curl_easy_strerror");
    file.bind(library.easyEscape, "curl_easy_escape");
    file.bind(library.free, "curl_free");
    file.bind(library.slistAppend, "curl_slist_append");
    file.bind(library.slistFreeAll, "curl_slist_free_all");
    file.bind(library.shareInit, "curl_share_init");
    file.bind(library.shareCleanup, "curl_share_cleanup");
    file.bind(library.shareSetopt, "curl_share_setopt");
    file.bind(library.multiInit, "curl_multi_init");
    file.bind(library.multiCleanup, "curl_multi_cleanup");
    file.bind(library.multiAddHandle, "curl_multi_add_handle");
    file.bind(library.multiRemoveHandle, "curl_multi_remove_handle");
    file.bind(library.multiPerform, "curl_multi_perform");
    file.bind(library.multiInfoRead, "curl_multi_info_read");
    // Kept out of the table because it is needed once. It has to succeed before any other libcurl
    // function is called, so doing it here means no caller can hold a table that is not set up.
    decltype(&curl_global_init) globalInit = nullptr;
    file.bind(globalInit, "curl_global_init");
    if (globalInit(CURL_GLOBAL_DEFAULT) != CURLE_OK) throw std::runtime_error("cannot set up the transfer library");
    return library;
}

using Late = LateLibrary<Library, load>;

}  // namespace

const Library& library() {
    return Late::get();
}

void loadAhead() {
    Late::loadAhead();
}

}  // namespace platform::curl
