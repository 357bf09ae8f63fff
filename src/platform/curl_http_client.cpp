/*
 * Runs HTTP requests side by side through libcurl's multi interface. `Send` stores each request in
 * a `Transfer` and adds its handle to the multi handle; `Poll` then moves the data, marks the
 * transfers that ended, takes them off the list and calls back. Requests that are refused, or made
 * where the library cannot be loaded, wait for `Poll` too, so no callback runs inside `Send`.
 * Handles return to a small stock after their answer.
 */
#include "platform/curl_http_client.h"

#include <curl/curl.h>

#include <vector>

#include "engine/core/error.h"
#include "platform/curl_library.h"
#include "platform/url.h"

namespace lantern {
namespace {

constexpr std::size_t kLargestReply = 16 << 20;
/// Handles of ended transfers kept for the next ones, since making one costs more than a request to this machine.
constexpr std::size_t kSpareHandles = 4;

using Handle = std::unique_ptr<CURL, decltype(&curl_easy_cleanup)>;

const CurlLibrary& Curl() {
    return CurlLibrary::Get();
}

// The library passes sizes in single bytes, so `count` is the whole length. Returning less than
// that makes it end the transfer with a write error: 16,777,000 bytes held and 300 more offered
// pass the limit of 16,777,216.
std::size_t Receive(char* bytes, std::size_t, std::size_t count, void* target) {
    auto& body = *static_cast<std::string*>(target);
    if (body.size() + count > kLargestReply) return 0;
    body.append(bytes, count);
    return count;
}

/// One request from its start to its answer. The library keeps pointers into it, so it never moves.
struct Transfer {
    // Members go in reverse order, so the handle is cleaned up before the form, headers and body
    // that it points to.
    HttpRequest request;
    HttpClient::Callback onDone;
    HttpResponse response;
    bool ended = false;
    std::unique_ptr<curl_slist, decltype(&curl_slist_free_all)> headers{nullptr, Curl().slistFreeAll};
    std::unique_ptr<curl_mime, decltype(&curl_mime_free)> form{nullptr, Curl().mimeFree};
    /// None for a request that was refused before it was sent.
    Handle handle{nullptr, Curl().easyCleanup};

    // The library's function takes variable arguments and cannot convert them, so `Value` must be
    // exactly the type that the option expects, hence `1L` and the casts.
    template <class Value>
    void Set(CURLoption option, Value value) {
        Curl().easySetopt(handle.get(), option, value);
    }

    // Appending returns the head of the same list, so ownership is released first; `reset` would
    // otherwise free the list that it is given.
    void AddHeader(const std::string& line) { headers.reset(Curl().slistAppend(headers.release(), line.c_str())); }

    void Prepare(std::chrono::milliseconds timeout) {
        Set(CURLOPT_URL, request.url.c_str());
        Set(CURLOPT_TIMEOUT_MS, static_cast<long>(timeout.count()));
        Set(CURLOPT_NOSIGNAL, 1L);
        Set(CURLOPT_WRITEFUNCTION, &Receive);
        Set(CURLOPT_WRITEDATA, &response.body);
        // A proxy would carry plain text off this machine.
        if (!request.url.starts_with("https://")) Set(CURLOPT_PROXY, "");

        for (const auto& [name, value] : request.headers) AddHeader(fmt::format("{}: {}", name, value));
        // A header without a value removes the library's own, here the `Expect: 100-continue` that
        // can make a large post wait for the server.
        AddHeader("Expect:");
        Set(CURLOPT_HTTPHEADER, headers.get());

        // An upload name wins over the method; a plain Get takes neither branch and keeps the
        // library's default.
        if (!request.uploadName.empty()) {
            form.reset(Curl().mimeInit(handle.get()));
            curl_mimepart* part = Curl().mimeAddpart(form.get());
            Curl().mimeName(part, request.uploadName.c_str());
            Curl().mimeFilename(part, request.uploadName.c_str());
            Curl().mimeType(part, "multipart/form-data");
            Curl().mimeData(part, request.body.data(), request.body.size());
            Set(CURLOPT_MIMEPOST, form.get());
        } else if (request.method == HttpRequest::Method::Post) {
            // The library does not copy this body, so `request` must outlive the transfer. The
            // explicit size lets it hold zero bytes.
            Set(CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(request.body.size()));
            Set(CURLOPT_POSTFIELDS, request.body.data());
        }
    }

    void End(CURLcode result) {
        long status = 0;
        Curl().easyGetinfo(handle.get(), CURLINFO_RESPONSE_CODE, &status);
        // A failed transfer is reported before any status. The division keeps the hundreds: 204
        // gives 2 and succeeds, 302 gives 3 and is an error.
        if (result != CURLE_OK)
            response.error = Curl().easyStrerror(result);
        else if (status / 100 != 2)
            response.error = fmt::format("HTTP status {}", status);
        ended = true;
    }
};

}  // namespace

struct CurlHttpClient::State {
    std::chrono::milliseconds timeout;
    // Declared before `transfers` and `spares`, so that it is destroyed after their handles.
    std::unique_ptr<CURLM, decltype(&curl_multi_cleanup)> multi{Curl().multiInit(), Curl().multiCleanup};
    std::list<Transfer> transfers;
    /// Set back to their defaults. Open connections belong to `multi`, so a spare holds none of them.
    std::vector<Handle> spares;

    Handle TakeHandle() {
        if (spares.empty()) return {Curl().easyInit(), Curl().easyCleanup};
        Handle handle = std::move(spares.back());
        spares.pop_back();
        return handle;
    }

    void GiveBack(Handle handle) {
        if (!handle || spares.size() >= kSpareHandles) return;
        Curl().easyReset(handle.get());
        spares.push_back(std::move(handle));
    }
};

CurlHttpClient::CurlHttpClient(std::chrono::milliseconds timeout) : timeout_(timeout) {}

CurlHttpClient::~CurlHttpClient() {
    if (!state_) return;
    for (Transfer& transfer : state_->transfers) {
        if (transfer.handle) Curl().multiRemoveHandle(state_->multi.get(), transfer.handle.get());
    }
}

void CurlHttpClient::Send(HttpRequest request, Callback onDone) {
    // The library is loaded for the first request; where it cannot be, each request fails, answered by `Poll`.
    if (!state_) {
        try {
            Curl();
        } catch (const Error& error) {
            failed_.push_back({std::move(onDone), error.what()});
            return;
        }
        // Made only once `Curl` has succeeded, since the initialisers of `State` and `Transfer`
        // call it.
        state_ = std::make_unique<State>();
        state_->timeout = timeout_;
    }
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
    Curl().multiAddHandle(state_->multi.get(), transfer.handle.get());
}

void CurlHttpClient::Poll() {
    // Swapped out first, since a callback may call `Send` and add to `failed_`; such entries wait
    // for the next `Poll`.
    for (auto failed = std::exchange(failed_, {}); auto& [onDone, error] : failed)
        Contain("HTTP reply", [&] { onDone(HttpResponse{.error = error}); });
    if (!state_) return;
    auto& multi = state_->multi;
    auto& transfers = state_->transfers;
    if (transfers.empty()) return;
    int count = 0;
    Curl().multiPerform(multi.get(), &count);
    while (const CURLMsg* message = Curl().multiInfoRead(multi.get(), &count)) {
        CURL* handle = message->easy_handle;
        std::ranges::find(transfers, handle, [](Transfer& each) {
            return each.handle.get();
        })->End(message->data.result);
        // Comes after `End` has been given the result, because removing the handle invalidates the
        // message.
        Curl().multiRemoveHandle(multi.get(), handle);
    }

    // Taken out first, because a callback may send the next request.
    std::list<Transfer> ended;
    // `next` steps on before the splice, which moves the node into the other list. Answers from
    // one `Poll` follow the order of sending, not of ending.
    for (auto next = transfers.begin(); next != transfers.end();) {
        if (const auto transfer = next++; transfer->ended) ended.splice(ended.end(), transfers, transfer);
    }
    for (Transfer& transfer : ended) {
        Contain("HTTP reply", [&] { transfer.onDone(transfer.response); });
        state_->GiveBack(std::move(transfer.handle));
    }
}

void CurlHttpClient::Finish() {
    for (Poll(); !IsIdle(); Poll()) Wait(std::chrono::milliseconds(50));
}

bool CurlHttpClient::IsIdle() const {
    return failed_.empty() && (!state_ || state_->transfers.empty());
}

void CurlHttpClient::Wait(std::chrono::milliseconds most) {
    if (state_ && !state_->transfers.empty())
        Curl().multiPoll(state_->multi.get(), nullptr, 0, static_cast<int>(most.count()), nullptr);
}

}  // namespace lantern
