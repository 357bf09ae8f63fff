#include "platform/url.h"

#include <SDL.h>
#include <arpa/inet.h>
#include <curl/curl.h>

#include "engine/core/log.h"

namespace lantern {
namespace {

std::string Piece(CURLU* url, CURLUPart which) {
    char* text = nullptr;
    curl_url_get(url, which, &text, 0);
    const std::unique_ptr<char, decltype(&curl_free)> owned(text, curl_free);
    return text ? text : "";
}

bool IsLoopback(const std::string& host) {
    in_addr address{};
    if (inet_pton(AF_INET, host.c_str(), &address) == 1) return ntohl(address.s_addr) >> 24 == IN_LOOPBACKNET;
    return host == "localhost" || host == "[::1]";
}

}  // namespace

std::optional<std::string> ServerUrlProblem(const std::string& url) {
    // The parser that will make the connection decides what the host is.
    const std::unique_ptr<CURLU, decltype(&curl_url_cleanup)> parsed(curl_url(), curl_url_cleanup);
    if (curl_url_set(parsed.get(), CURLUPART_URL, url.c_str(), 0) != CURLUE_OK)
        return fmt::format("'{}' is not an address such as https://host:443", url);
    const std::string scheme = Piece(parsed.get(), CURLUPART_SCHEME);
    if (scheme == "https" || (scheme == "http" && IsLoopback(Piece(parsed.get(), CURLUPART_HOST)))) return std::nullopt;
    return fmt::format("'{}' must use https://; plain http:// is for this machine only", url);
}

bool IsOpenableLink(const std::string& url) {
    return url.starts_with("https://") || url.starts_with("mailto:") || url.starts_with("market://");
}

void OpenLink(const std::string& url) {
    if (!IsOpenableLink(url))
        LogWarning("'{}' is not a link that the game opens", url);
    else if (SDL_OpenURL(url.c_str()) != 0)
        LogWarning("{} cannot be opened: {}", url, SDL_GetError());
}

}  // namespace lantern
