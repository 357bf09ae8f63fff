#include "platform/curl_library.h"

#include <dlfcn.h>
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <variant>

#include "engine/core/error.h"

namespace lantern {
namespace {

constexpr const char* kFile = "libcurl.so.4";
/// Set by `TuneProcess`, and then left out of the environment of programs that the game starts: a program that uses
/// GnuTLS without starting it, as GnuTLS allows, would fail with it.
constexpr std::string_view kUnstartedGnuTls = "GNUTLS_NO_IMPLICIT_INIT";
bool unstartedHere = false;

std::string LoadError() {
    const char* text = dlerror();
    return text ? text : "unknown";
}

/// The library's TLS comes from OpenSSL, which starts by reading the reason text of every error it has into tables:
/// 0.6 MB of pages, for texts that the game never shows or logs (a failed transfer is worded by the HTTP library's own
/// code). Told before the HTTP library starts it, OpenSSL leaves them out for good. This call also reads OpenSSL's
/// configuration file, with the same default settings as the HTTP library's own start would.
void LeaveOutTlsErrorTexts() {
    void* tls = dlopen("libssl.so.3", RTLD_NOW | RTLD_LOCAL | RTLD_NOLOAD);
    if (!tls) return;
    constexpr std::uint64_t kNoCryptoTexts = 0x1;    // OPENSSL_INIT_NO_LOAD_CRYPTO_STRINGS
    constexpr std::uint64_t kNoTlsTexts = 0x100000;  // OPENSSL_INIT_NO_LOAD_SSL_STRINGS
    using Start = int (*)(std::uint64_t, const void*);
    if (const auto start = reinterpret_cast<Start>(dlsym(tls, "OPENSSL_init_ssl")))
        start(kNoCryptoTexts | kNoTlsTexts, nullptr);
    dlclose(tls);
}

CurlLibrary Load() {
    void* handle = dlopen(kFile, RTLD_NOW | RTLD_LOCAL);
    if (!handle) throw Error("the HTTP library cannot be loaded: {}", LoadError());
    LeaveOutTlsErrorTexts();
    const auto take = [handle]<class Function>(Function& function, const char* name) {
        function = reinterpret_cast<Function>(dlsym(handle, name));
        if (!function) throw Error("the HTTP library has no {}: {}", name, LoadError());
    };
    CurlLibrary library{};
    take(library.globalInit, "curl_global_init");
    take(library.free, "curl_free");
    take(library.easyStrerror, "curl_easy_strerror");
    take(library.easyInit, "curl_easy_init");
    take(library.easyCleanup, "curl_easy_cleanup");
    take(library.easyReset, "curl_easy_reset");
    take(library.easySetopt, "curl_easy_setopt");
    take(library.easyGetinfo, "curl_easy_getinfo");
    take(library.slistAppend, "curl_slist_append");
    take(library.slistFreeAll, "curl_slist_free_all");
    take(library.mimeInit, "curl_mime_init");
    take(library.mimeFree, "curl_mime_free");
    take(library.mimeAddpart, "curl_mime_addpart");
    take(library.mimeName, "curl_mime_name");
    take(library.mimeFilename, "curl_mime_filename");
    take(library.mimeType, "curl_mime_type");
    take(library.mimeData, "curl_mime_data");
    take(library.multiInit, "curl_multi_init");
    take(library.multiCleanup, "curl_multi_cleanup");
    take(library.multiAddHandle, "curl_multi_add_handle");
    take(library.multiRemoveHandle, "curl_multi_remove_handle");
    take(library.multiPerform, "curl_multi_perform");
    take(library.multiInfoRead, "curl_multi_info_read");
    take(library.multiPoll, "curl_multi_poll");
    take(library.url, "curl_url");
    take(library.urlCleanup, "curl_url_cleanup");
    take(library.urlSet, "curl_url_set");
    take(library.urlGet, "curl_url_get");
    // Once for the process, before any handle, as the library asks; it is not safe to call from two threads at once.
    if (const CURLcode started = library.globalInit(CURL_GLOBAL_DEFAULT); started != CURLE_OK)
        throw Error("HTTP cannot start: {}", library.easyStrerror(started));
    return library;
}

}  // namespace

void CurlLibrary::TuneProcess() {
    // GnuTLS comes only with the libraries for streaming media and for directories, protocols that the game never
    // asks for. It starts itself as it is loaded, which takes 0.8 MB of pages; both libraries start it anyway before
    // they use it.
    if (std::getenv(kUnstartedGnuTls.data()) != nullptr) return;
    setenv(kUnstartedGnuTls.data(), "1", 1);
    unstartedHere = true;
}

std::vector<char*> CurlLibrary::EnvironmentForOthers() {
    std::vector<char*> kept;
    for (char** entry = environ; *entry != nullptr; ++entry) {
        const std::string_view text(*entry);
        if (unstartedHere && text.starts_with(kUnstartedGnuTls) &&
            text.substr(kUnstartedGnuTls.size()).starts_with('='))
            continue;
        kept.push_back(*entry);
    }
    kept.push_back(nullptr);
    return kept;
}

const CurlLibrary& CurlLibrary::Get() {
    // A failure is kept too, so that it is not tried again on every request.
    static const std::variant<CurlLibrary, Error> loaded = []() -> std::variant<CurlLibrary, Error> {
        try {
            return Load();
        } catch (const Error& error) {
            return error;
        }
    }();
    if (const auto* failed = std::get_if<Error>(&loaded)) throw *failed;
    return std::get<CurlLibrary>(loaded);
}

}  // namespace lantern
