#include "platform/curl_http_client.h"

#include <curl/curl.h>

#include <vector>

#include "engine/core/error.h"
#include "platform/url.h"

namespace lantern {
namespace {

constexpr std::size_t kLargestReply = 16 << 20;
/// Handles of ended transfers kept for the next ones, since making one costs more than a request to this machine.
constexpr std::size_t kSpareHandles = 4;

using Handle = std::unique_ptr<CURL, decltype(&curl_easy_cleanup)>;

std::size_t Receive(char* bytes, std::size_t, std::size_t count, void* target) {
    auto& body = *static_cast<std::string*>(target);
    if (body.size() + count > kLargestReply) return 0;
    body.append(bytes, count);
    return count;
}

/// One request from its start to its answer. The library keeps pointers into it, so it never moves.
struct Transfer {
    HttpRequest request;
    HttpClient::Callback onDone;
    HttpResponse response;
    bool ended = false;
    std::unique_ptr<curl_slist, decltype(&curl_slist_free_all)> headers{nullptr, curl_slist_free_all};
    std::unique_ptr<curl_mime, decltype(&curl_mime_free)> form{nullptr, curl_mime_free};
    /// None for a request that was refused before it was sent.
    Handle handle{nullptr, curl_easy_cleanup};

    template <class Value>
    void Set(CURLoption option, Value value) {
        curl_easy_setopt(handle.get(), option, value);
    }

    void AddHeader(const std::string& line) { headers.reset(curl_slist_append(headers.release(), line.c_str())); }

    void Prepare(std::chrono::milliseconds timeout) {
        Set(CURLOPT_URL, request.url.c_str());
        Set(CURLOPT_TIMEOUT_MS, static_cast<long>(timeout.count()));
        Set(CURLOPT_NOSIGNAL, 1L);
        Set(CURLOPT_WRITEFUNCTION, &Receive);
        Set(CURLOPT_WRITEDATA, &response.body);
        // A proxy would carry plain text off this machine.
        if (!request.url.starts_with("https://")) Set(CURLOPT_PROXY, "");

        for (const auto& [name, value] : request.headers) AddHeader(fmt::format("{}: {}", name, value));
        AddHeader("Expect:");
        Set(CURLOPT_HTTPHEADER, headers.get());

        if (!request.uploadName.empty()) {
            form.reset(curl_mime_init(handle.get()));
            curl_mimepart* part = curl_mime_addpart(form.get());
            curl_mime_name(part, request.uploadName.c_str());
            curl_mime_filename(part, request.uploadName.c_str());
            curl_mime_type(part, "multipart/form-data");
            curl_mime_data(part, request.body.data(), request.body.size());
            Set(CURLOPT_MIMEPOST, form.get());
        } else if (request.method == HttpRequest::Method::Post) {
            Set(CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(request.body.size()));
            Set(CURLOPT_POSTFIELDS, request.body.data());
        }
    }

    void End(CURLcode result) {
        long status = 0;
        curl_easy_getinfo(handle.get(), CURLINFO_RESPONSE_CODE, &status);
        if (result != CURLE_OK)
            response.error = curl_easy_strerror(result);
        else if (status / 100 != 2)
            response.error = fmt::format("HTTP status {}", status);
        ended = true;
    }
};

}  // namespace

struct CurlHttpClient::State {
    std::chrono::milliseconds timeout;
    std::unique_ptr<CURLM, decltype(&curl_multi_cleanup)> multi{curl_multi_init(), curl_multi_cleanup};
    std::list<Transfer> transfers;
    /// Set back to their defaults. Open connections belong to `multi`, so a spare holds none of them.
    std::vector<Handle> spares;

    Handle TakeHandle() {
        if (spares.empty()) return {curl_easy_init(), curl_easy_cleanup};
        Handle handle = std::move(spares.back());
        spares.pop_back();
        return handle;
    }

    void GiveBack(Handle handle) {
        if (!handle || spares.size() >= kSpareHandles) return;
        curl_easy_reset(handle.get());
        spares.push_back(std::move(handle));
    }
};

CurlHttpClient::CurlHttpClient(std::chrono::milliseconds timeout) {
    static const CURLcode started = curl_global_init(CURL_GLOBAL_DEFAULT);
    if (started != CURLE_OK) throw Error("HTTP cannot start: {}", curl_easy_strerror(started));
    state_ = std::make_unique<State>();
    state_->timeout = timeout;
}

CurlHttpClient::~CurlHttpClient() {
    for (Transfer& transfer : state_->transfers) {
        if (transfer.handle) curl_multi_remove_handle(state_->multi.get(), transfer.handle.get());
    }
}

void CurlHttpClient::Send(HttpRequest request, Callback onDone) {
    Transfer& transfer = state_->transfers.emplace_back();
    transfer.request = std::move(request);
    transfer.onDone = std::move(onDone);
    if (const auto problem = ServerUrlProblem(transfer.request.url)) {
        transfer.response.error = *problem;
        transfer.ended = true;
        return;
    }
    transfer.handle = state_->TakeHandle();
    transfer.Prepare(state_->timeout);
    curl_multi_add_handle(state_->multi.get(), transfer.handle.get());
}

void CurlHttpClient::Poll() {
    auto& multi = state_->multi;
    auto& transfers = state_->transfers;
    if (transfers.empty()) return;
    int count = 0;
    curl_multi_perform(multi.get(), &count);
    while (const CURLMsg* message = curl_multi_info_read(multi.get(), &count)) {
        CURL* handle = message->easy_handle;
        std::ranges::find(transfers, handle, [](Transfer& each) {
            return each.handle.get();
        })->End(message->data.result);
        curl_multi_remove_handle(multi.get(), handle);
    }

    // Taken out first, because a callback may send the next request.
    std::list<Transfer> ended;
    for (auto next = transfers.begin(); next != transfers.end();) {
        if (const auto transfer = next++; transfer->ended) ended.splice(ended.end(), transfers, transfer);
    }
    for (Transfer& transfer : ended) {
        Contain("HTTP reply", [&] { transfer.onDone(transfer.response); });
        state_->GiveBack(std::move(transfer.handle));
    }
}

void CurlHttpClient::Finish() {
    for (Poll(); !state_->transfers.empty(); Poll()) curl_multi_poll(state_->multi.get(), nullptr, 0, 50, nullptr);
}

}  // namespace lantern
