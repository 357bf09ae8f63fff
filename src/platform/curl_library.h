#pragma once

#include <curl/curl.h>

#include <vector>

namespace lantern {

/// The HTTP library's functions, taken from it the first time that one is needed rather than as the program starts:
/// the library and the score of others that it brings took a quarter of the game's loading (8 of 30 ms), and the
/// game makes its first request only once the player has tapped the title.
struct CurlLibrary {
    decltype(&curl_global_init) globalInit;
    decltype(&curl_free) free;
    decltype(&curl_easy_strerror) easyStrerror;
    decltype(&curl_easy_init) easyInit;
    decltype(&curl_easy_cleanup) easyCleanup;
    decltype(&curl_easy_reset) easyReset;
    decltype(&curl_easy_setopt) easySetopt;
    decltype(&curl_easy_getinfo) easyGetinfo;
    decltype(&curl_slist_append) slistAppend;
    decltype(&curl_slist_free_all) slistFreeAll;
    decltype(&curl_mime_init) mimeInit;
    decltype(&curl_mime_free) mimeFree;
    decltype(&curl_mime_addpart) mimeAddpart;
    decltype(&curl_mime_name) mimeName;
    decltype(&curl_mime_filename) mimeFilename;
    decltype(&curl_mime_type) mimeType;
    decltype(&curl_mime_data) mimeData;
    decltype(&curl_multi_init) multiInit;
    decltype(&curl_multi_cleanup) multiCleanup;
    decltype(&curl_multi_add_handle) multiAddHandle;
    decltype(&curl_multi_remove_handle) multiRemoveHandle;
    decltype(&curl_multi_perform) multiPerform;
    decltype(&curl_multi_info_read) multiInfoRead;
    decltype(&curl_multi_poll) multiPoll;
    decltype(&curl_url) url;
    decltype(&curl_url_cleanup) urlCleanup;
    decltype(&curl_url_set) urlSet;
    decltype(&curl_url_get) urlGet;

    /// Loads the library on the first call, from whichever thread, and keeps it for as long as the process lives.
    /// Throws, on every call, where it cannot be loaded.
    static const CurlLibrary& Get();

    /// Asks the libraries that this one brings not to start what the game never uses, unless the user has chosen.
    /// It sets variables of the environment, so it is called while the process has a single thread.
    static void TuneProcess();
    /// The process's environment without what `TuneProcess` set, ended by a null, for a program that the game starts.
    static std::vector<char*> EnvironmentForOthers();
};

}  // namespace lantern
