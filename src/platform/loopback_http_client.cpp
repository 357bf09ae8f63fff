/*
 * Sends HTTP/1.1 requests over non-blocking IPv4 sockets to loopback addresses and reads the
 * replies, with no thread of its own. Send builds the whole request as text and starts a
 * connection; Poll then moves each unfinished transfer on as far as its socket allows and rereads
 * the bytes received so far until ReadHttpReply calls them whole. A reply, a failure or the
 * deadline sets the transfer's ended flag, and Poll alone hands the result to the callback.
 * Connections whose reply ended cleanly go to a short idle list, from which a later request to the
 * same address and port takes them.
 */
#include "platform/loopback_http_client.h"

#include <arpa/inet.h>
#include <fmt/format.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <charconv>
#include <cstring>
#include <random>

#include "engine/core/error.h"

namespace lantern {
namespace {

using Clock = std::chrono::steady_clock;

constexpr std::string_view kScheme = "http://";
// 16 MiB for a body, whether it comes with a length, in chunks or up to the close.
constexpr std::size_t kLargestReply = 16 << 20;
// 64 KiB, checked while the empty line that ends the header has not come.
constexpr std::size_t kLargestHeader = 64 << 10;
/// What the bytes of a reply may come to, with the framing of its chunks, which the body's limit leaves out.
constexpr std::size_t kLargestReceived = 2 * kLargestReply + kLargestHeader;
// A caller's header with one of these names fails the request, since it could contradict the
// framing that Send writes itself.
constexpr std::string_view kOwnHeaders[] = {"Host", "Content-Length", "Transfer-Encoding", "Connection", "Expect"};

// A space is refused too. Bytes above 0x7F fail whether char is signed or not: as negative numbers
// they fail the first comparison, as positive ones the second.
bool Printable(std::string_view text) {
    return std::ranges::all_of(text, [](char each) { return each > ' ' && each < '\x7f'; });
}

bool EqualsIgnoringCase(std::string_view one, std::string_view other) {
    // Without the cast, a byte above 0x7F could reach std::tolower as a negative number, for which
    // its behaviour is undefined.
    const auto lower = [](char each) { return std::tolower(static_cast<unsigned char>(each)); };
    return std::ranges::equal(one, other, [&](char a, char b) { return lower(a) == lower(b); });
}

// The result points into the caller's bytes and must not outlive them.
std::string_view Trimmed(std::string_view text) {
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) text.remove_suffix(1);
    return text;
}

// Takes the text only if all of it is one number that fits the type. "12x" stops before its end, "
// 12" does not start with a digit, and "70000" overflows a std::uint16_t, so all three give
// nothing.
template <class Number>
std::optional<Number> NumberIn(std::string_view text, int base = 10) {
    Number number{};
    const auto [end, problem] = std::from_chars(text.data(), text.data() + text.size(), number, base);
    if (problem != std::errc() || end != text.data() + text.size() || text.empty()) return std::nullopt;
    return number;
}

// A failure counts as whole because more bytes would not mend it, and it leaves `reusable` false,
// so the connection is not kept.
HttpReplyReading Failed(std::string why) {
    return {.whole = true, .response = {.error = std::move(why), .body = {}}};
}

/// A chunk's size line: the size, if it holds one, and where the chunk's bytes start.
struct ChunkLine {
    std::optional<std::size_t> size;
    std::size_t bytes = 0;
};

/// The size line that starts at `at`; nothing while the rest of it is to come.
std::optional<ChunkLine> ReadChunkLine(const std::string& received, std::size_t at) {
    const std::size_t lineEnd = received.find("\r\n", at);
    if (lineEnd == std::string::npos) return std::nullopt;
    const std::string_view line(received.data() + at, lineEnd - at);
    // Anything after a semicolon is an extension and is passed over. For "1a;x=1" at position 0,
    // the line ends at 6, the size is 26 and the chunk's bytes start at 8.
    return ChunkLine{.size = NumberIn<std::size_t>(Trimmed(line.substr(0, line.find(';'))), 16), .bytes = lineEnd + 2};
}

/// The body of a chunked reply whose chunks start at `at`, with where the reply ends; nothing while more is to come.
/// Since this is asked again each time more of a reply comes, the chunks are only walked until the last has come, and
/// then walked again to be copied once.
std::optional<std::pair<HttpReplyReading, std::size_t>> ReadChunks(const std::string& received, std::size_t at) {
    const std::size_t first = at;
    std::size_t bodySize = 0;
    while (true) {
        const auto line = ReadChunkLine(received, at);
        if (!line) return std::nullopt;
        if (!line->size) return std::pair(Failed("a chunk of the reply has no size"), received.size());
        const std::size_t size = *line->size;
        // The size is checked alone first so that the sum cannot wrap: `bodySize` is never above
        // the limit, so two numbers within it add up to 32 MiB at most.
        if (size > kLargestReply || bodySize + size > kLargestReply)
            return std::pair(Failed("the reply is too large"), received.size());
        at = line->bytes;
        if (size == 0) break;
        // The 2 is the line break that closes a chunk; nothing is decided about the chunk until
        // that has come as well.
        if (received.size() < at + size + 2) return std::nullopt;
        if (received.compare(at + size, 2, "\r\n") != 0)
            return std::pair(Failed("a chunk of the reply does not end as it should"), received.size());
        bodySize += size;
        at += size + 2;
    }
    // Trailers, if any, end with an empty line.
    const std::size_t end = received.compare(at, 2, "\r\n") == 0 ? at : received.find("\r\n\r\n", at);
    // A lone "\r" after the last size line matches neither form, so the reading waits for the
    // rest.
    if (end == std::string::npos) return std::nullopt;
    std::string body;
    body.reserve(bodySize);
    // The first walk has checked each of these lines, so both dereferences hold. An empty body
    // skips the loop.
    for (std::size_t chunk = first; body.size() < bodySize;) {
        const ChunkLine line = *ReadChunkLine(received, chunk);
        body.append(received, line.bytes, *line.size);
        chunk = line.bytes + *line.size + 2;
    }
    // Without trailers only the empty line is left, 2 bytes; with them `end` stands at the last
    // trailer's own line break, so 4 are. In "4\r\nabcd\r\n0\r\n\r\n" the second size line starts
    // at 9, `at` and `end` are 12, and the reply ends at 14.
    return std::pair(HttpReplyReading{.whole = true, .response = {.error = {}, .body = std::move(body)}},
                     end + (end == at ? 2 : 4));
}

}  // namespace

// Keeps nothing between calls: it starts from the first byte each time, and a reading with `whole`
// false asks the caller to come back with more. The loop goes round once for each interim reply,
// with `at` at the start of the reply being read.
HttpReplyReading ReadHttpReply(const std::string& received, HttpConnection connection) {
    // True for a broken connection too, since in both cases no more bytes will come.
    const bool closed = connection != HttpConnection::Open;
    std::size_t at = 0;
    while (true) {
        const std::size_t headerEnd = received.find("\r\n\r\n", at);
        const std::string_view start(received.data() + at, std::min<std::size_t>(received.size() - at, 9));
        // The literal is asked whether it starts with what came, not the other way round. So
        // "HTT", or nothing yet, passes and waits for more, while "SSH-" fails at once instead of
        // waiting for the end of a header.
        if (!std::string_view("HTTP/1.").starts_with(start.substr(0, 7))) return Failed("the reply is not HTTP");
        if (headerEnd == std::string::npos) {
            if (received.size() - at > kLargestHeader) return Failed("the reply's header is too long");
            if (!closed) return {};
            return Failed(received.empty() ? "the server closed the connection without a reply"
                                           : "the reply ended within its header");
        }
        // The view leaves out the last line break, so the last header line, or a status line that
        // stands alone, ends with the view and not with "\r\n".
        const std::string_view header(received.data() + at, headerEnd - at);
        const std::size_t statusEnd = header.find("\r\n");
        const std::string_view statusLine = header.substr(0, statusEnd);
        // "HTTP/1.1 200 OK": the version's last digit, a space, three digits and then a space or nothing.
        const bool shaped =
            statusLine.size() >= 12 && std::isdigit(static_cast<unsigned char>(statusLine[7])) && statusLine[8] == ' ';
        const auto code = shaped ? NumberIn<int>(statusLine.substr(9, 3)) : std::nullopt;
        // The lower bound also refuses "-12", which NumberIn reads as a number, and the look at
        // the thirteenth character refuses a longer code such as "2000".
        if (!code || *code < 100 || (statusLine.size() > 12 && statusLine[12] != ' '))
            return Failed("the reply's status line is not HTTP");
        const std::size_t bodyStart = headerEnd + 4;
        // Tested before the other codes below 200, because what follows a switch is no longer HTTP
        // and must not be read as the next reply.
        if (*code == 101) return Failed("the server would switch to another protocol");
        // An interim reply has no body, so the next reply starts right after its header.
        if (*code < 200) {
            at = bodyStart;
            continue;
        }

        std::optional<std::size_t> length;
        bool chunked = false;
        // HTTP/1.1 keeps a connection open unless told to close it, HTTP/1.0 only when told to keep it.
        bool toldToClose = false;
        bool toldToKeep = false;
        // A reply with a status line alone starts at the header's end and skips the loop.
        for (std::size_t lineStart = statusEnd == std::string_view::npos ? header.size() : statusEnd + 2;
             lineStart < header.size();) {
            std::size_t lineEnd = header.find("\r\n", lineStart);
            if (lineEnd == std::string_view::npos) lineEnd = header.size();
            const std::string_view line = header.substr(lineStart, lineEnd - lineStart);
            lineStart = lineEnd + 2;
            const std::size_t colon = line.find(':');
            if (colon == std::string_view::npos) return Failed("a line of the reply's header has no name");
            const std::string_view name = line.substr(0, colon);
            const std::string_view value = Trimmed(line.substr(colon + 1));
            if (EqualsIgnoringCase(name, "Content-Length")) {
                const auto given = NumberIn<std::size_t>(value);
                // The same length given twice is accepted; two different ones, or a list such as
                // "5, 5", are not.
                if (!given || (length && *length != *given)) return Failed("the reply's length is unclear");
                length = given;
            } else if (EqualsIgnoringCase(name, "Connection")) {
                // The value is a list with commas. In "keep-alive, close" the options span 0 to 10
                // and 11 to 17, and `from` then becomes 18, past the size of 17, which ends the
                // loop.
                for (std::size_t from = 0; from <= value.size();) {
                    const std::size_t comma = std::min(value.find(',', from), value.size());
                    const std::string_view option = Trimmed(value.substr(from, comma - from));
                    toldToClose = toldToClose || EqualsIgnoringCase(option, "close");
                    toldToKeep = toldToKeep || EqualsIgnoringCase(option, "keep-alive");
                    from = comma + 1;
                }
            } else if (EqualsIgnoringCase(name, "Transfer-Encoding")) {
                // The client asks for no coding, so chunks alone are taken.
                if (!EqualsIgnoringCase(value, "chunked") || chunked)
                    return Failed("the reply's body is in an unknown coding");
                chunked = true;
            }
        }
        // Both would leave it to the reader where the reply ends, which is how one reply is made to pass for two.
        if (chunked && length) return Failed("the reply's length is unclear");
        // "close" wins when both options are given, and a version digit other than 1 needs
        // "keep-alive" to stay open.
        const bool keepsOpen = !toldToClose && (statusLine[7] == '1' || toldToKeep);

        HttpReplyReading reading;
        // Where the reply ends, if its length or its chunks say.
        std::optional<std::size_t> end;
        if (chunked) {
            auto chunks = ReadChunks(received, bodyStart);
            if (!chunks) return closed ? Failed("the reply was cut short") : HttpReplyReading{};
            reading = std::move(chunks->first);
            end = chunks->second;
        } else if (length || *code == 204 || *code == 304) {
            // A 204 or 304 that gives no length ends with its header; treated like other replies,
            // it would wait for the server to close.
            const std::size_t size = length.value_or(0);
            if (size > kLargestReply) return Failed("the reply is too large");
            // `bodyStart` is never past the end of `received`, so the subtraction cannot wrap.
            if (received.size() - bodyStart < size)
                return closed ? Failed("the reply was cut short") : HttpReplyReading{};
            reading = {.whole = true, .response = {.error = {}, .body = received.substr(bodyStart, size)}};
            end = bodyStart + size;
        } else {
            // Neither a length nor chunks: the body is what comes until the server closes the connection.
            if (received.size() - bodyStart > kLargestReply) return Failed("the reply is too large");
            // Only an orderly close marks the end of such a body; after a reset there is no
            // telling whether all of it came.
            if (connection == HttpConnection::Broken) return Failed("the connection broke before the reply ended");
            if (!closed) return {};
            reading = {.whole = true, .response = {.error = {}, .body = received.substr(bodyStart)}};
        }
        // Bytes after the reply's end would be taken for the reply to the next request, so the end
        // must match exactly. This comes before the status is made an error, so that a complete
        // 404 still leaves its connection reusable.
        reading.reusable = reading.response.error.empty() && keepsOpen && !closed && end == received.size();
        if (reading.response.error.empty() && *code / 100 != 2)
            reading.response.error = fmt::format("HTTP status {}", *code);
        return reading;
    }
}

std::optional<LoopbackHttpClient::Target> LoopbackHttpClient::Parse(const std::string& url) {
    // The path goes into the request line as it is, where a space would end it early and a line
    // break would start a new header line.
    if (!url.starts_with(kScheme) || !Printable(url) || url.find_first_of("#\\") != std::string::npos)
        return std::nullopt;
    const std::string_view rest = std::string_view(url).substr(kScheme.size());
    const std::size_t authorityEnd = std::min(rest.find('/'), rest.find('?'));
    const std::string_view authority = rest.substr(0, authorityEnd);
    const std::size_t colon = authority.find(':');
    const std::string hostName(authority.substr(0, colon));

    Target target;
    target.address.sin_family = AF_INET;
    if (inet_pton(AF_INET, hostName.c_str(), &target.address.sin_addr) != 1 ||
        ntohl(target.address.sin_addr.s_addr) >> 24 != IN_LOOPBACKNET)
        return std::nullopt;
    std::uint16_t port = 80;
    if (colon != std::string_view::npos) {
        // An empty port after the colon, 0 and numbers above 65535 are all refused.
        const auto given = NumberIn<std::uint16_t>(authority.substr(colon + 1));
        if (!given || *given == 0) return std::nullopt;
        port = *given;
    }
    target.address.sin_port = htons(port);
    target.host = std::string(authority);
    const std::string_view path = authorityEnd == std::string_view::npos ? "" : rest.substr(authorityEnd);
    target.path = path.starts_with('/') ? std::string(path) : "/" + std::string(path);
    return target;
}

LoopbackHttpClient::LoopbackHttpClient(std::chrono::milliseconds timeout) : timeout_(timeout) {}

// Does not call `onDone` itself: even a request refused here is only marked as ended, and the next
// Poll answers it. The deadline set here covers connecting, sending, a second attempt and the
// reply together.
void LoopbackHttpClient::Send(HttpRequest request, Callback onDone) {
    // Added before the checks so that a refused request is answered too. A list keeps its elements
    // in place, so the reference stays valid.
    Transfer& transfer = transfers_.emplace_back();
    transfer.onDone = std::move(onDone);
    transfer.deadline = Clock::now() + timeout_;
    const auto fail = [&](std::string why) {
        transfer.response.error = std::move(why);
        transfer.ended = true;
    };
    const auto target = Parse(request.url);
    if (!target) return fail(fmt::format("'{}' is not an address on this machine", request.url));
    // A line break inside a value would let its remainder pass for another header line or for the
    // body.
    const auto breaksALine = [](std::string_view text) { return text.find_first_of("\r\n") != text.npos; };
    // A name is a token, and those that frame the request are this client's own.
    const auto badName = [](std::string_view name) {
        return !Printable(name) || name.find_first_of(":\"(),/;<=>?@[\\]{}") != name.npos ||
               std::ranges::any_of(kOwnHeaders, [&](std::string_view own) { return EqualsIgnoringCase(name, own); });
    };
    // The upload's name is checked along with the headers because it is written between quotes
    // into a header line of the form.
    if (std::ranges::any_of(request.headers,
                            [&](const auto& header) { return badName(header.first) || breaksALine(header.second); }) ||
        breaksALine(request.uploadName) || request.uploadName.find('"') != std::string::npos)
        return fail("a header of the request is not one that it can send");

    // An upload goes as a form, which is posted whatever the method.
    const bool post = request.method == HttpRequest::Method::Post || !request.uploadName.empty();
    std::string& text = transfer.request;
    text =
        fmt::format("{} {} HTTP/1.1\r\nHost: {}\r\nAccept: */*\r\n", post ? "POST" : "GET", target->path, target->host);
    for (const auto& [name, value] : request.headers) text += fmt::format("{}: {}\r\n", name, value);
    std::string body;
    if (!request.uploadName.empty()) {
        std::random_device dice;
        // The boundary must not occur in the upload, or the form would seem to end there; sixteen
        // random hex digits make that unlikely.
        const std::string boundary = fmt::format("------------------------{:08x}{:08x}", dice(), dice());
        text += fmt::format("Content-Type: multipart/form-data; boundary={}\r\n", boundary);
        body = fmt::format(
            "--{0}\r\nContent-Disposition: form-data; name=\"{1}\"; filename=\"{1}\"\r\nContent-Type: "
            "multipart/form-data\r\n\r\n{2}\r\n--{0}--\r\n",
            boundary, request.uploadName, request.body);
    } else if (post) {
        body = std::move(request.body);
    }
    // Counts the whole form, boundary lines included, not just the uploaded bytes.
    if (post) text += fmt::format("Content-Length: {}\r\n", body.size());
    text += "\r\n";
    text += body;

    transfer.address = target->address;
    // Nothing is sent yet; the first bytes go out in Advance, once the connection stands.
    if (auto problem = Connect(transfer, true)) fail(std::move(*problem));
}

std::optional<std::string> LoopbackHttpClient::Connect(Transfer& transfer, bool mayReuse) {
    const auto same = [&](const Idle& idle) {
        return idle.address.sin_addr.s_addr == transfer.address.sin_addr.s_addr &&
               idle.address.sin_port == transfer.address.sin_port;
    };
    transfer.sent = 0;
    transfer.received.clear();
    // Each candidate leaves the list before it is tested, so a stale one is not met again. The
    // search starts over because erasing invalidates the iterator.
    for (auto idle = std::ranges::find_if(idle_, same); mayReuse && idle != idle_.end();
         idle = std::ranges::find_if(idle_, same)) {
        FileDescriptor kept = std::move(idle->socket);
        idle_.erase(idle);
        // One that the server has closed, or that holds anything unasked for, is not asked on again.
        pollfd ready{.fd = kept.Number(), .events = POLLIN, .revents = 0};
        // A result of 0 means an open, quiet connection. Hang-ups and errors are reported even
        // though only POLLIN is asked for, so any other result passes over this one.
        if (poll(&ready, 1, 0) != 0) continue;
        transfer.socket = std::move(kept);
        transfer.connected = transfer.reused = true;
        return std::nullopt;
    }
    transfer.connected = transfer.reused = false;
    // Non-blocking, so that neither connecting nor the later send and recv calls can hold up Poll.
    transfer.socket = FileDescriptor(socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0));
    if (!transfer.socket.IsOpen()) return fmt::format("no socket: {}", std::strerror(errno));
    const auto* address = reinterpret_cast<const sockaddr*>(&transfer.address);
    // EINPROGRESS is the usual outcome here. `connected` stays false even when connect succeeds at
    // once, and Advance finds out how the attempt ended.
    if (connect(transfer.socket.Number(), address, sizeof transfer.address) != 0 && errno != EINPROGRESS)
        return fmt::format("no connection: {}", std::strerror(errno));
    return std::nullopt;
}

void LoopbackHttpClient::KeepOpen(Transfer& transfer) {
    constexpr std::size_t kKept = 4;
    // New entries go to the back, so the front is the one kept longest: a fifth connection pushes
    // out the first.
    if (idle_.size() >= kKept) idle_.erase(idle_.begin());
    idle_.push_back({transfer.address, std::move(transfer.socket)});
}

// Goes through connecting, sending, receiving and reading in one call as far as each is possible
// without waiting. It leaves the transfer either ended or ready for the next call.
void LoopbackHttpClient::Advance(Transfer& transfer, Clock::time_point now) {
    const auto fail = [&](std::string why) {
        transfer.response.error = std::move(why);
        transfer.ended = true;
        transfer.socket = FileDescriptor();
    };
    const int socket = transfer.socket.Number();
    if (!transfer.connected) {
        pollfd ready{.fd = socket, .events = POLLOUT, .revents = 0};
        // The socket becomes writable when the attempt is over, whether it worked or not, and
        // SO_ERROR tells which. While it is under way, only the deadline is looked at.
        if (poll(&ready, 1, 0) == 1) {
            int problem = 0;
            socklen_t size = sizeof problem;
            if (getsockopt(socket, SOL_SOCKET, SO_ERROR, &problem, &size) != 0) problem = errno;
            if (problem != 0) return fail(fmt::format("no connection: {}", std::strerror(problem)));
            transfer.connected = true;
        }
    }
    // A server may answer before it has read the whole request, and close: its reply is read all the same.
    int sendingBroke = 0;
    while (transfer.connected && transfer.sent < transfer.request.size()) {
        // Without MSG_NOSIGNAL, sending to a connection that the server has closed would raise
        // SIGPIPE, which by default ends the process.
        const ssize_t count = send(socket, transfer.request.data() + transfer.sent,
                                   transfer.request.size() - transfer.sent, MSG_NOSIGNAL);
        if (count > 0) {
            transfer.sent += static_cast<std::size_t>(count);
        } else {
            // A full socket buffer or an interruption is no failure: `sent` marks where the next
            // call goes on.
            if (errno != EAGAIN && errno != EWOULDBLOCK && errno != EINTR) sendingBroke = errno;
            break;
        }
    }
    if (transfer.connected) {
        bool closed = false;
        bool broke = false;
        bool came = false;
        char buffer[64 << 10];
        while (true) {
            const ssize_t count = recv(socket, buffer, sizeof buffer, 0);
            if (count > 0) {
                came = true;
                transfer.received.append(buffer, static_cast<std::size_t>(count));
                // Checked inside the loop, so that a server that keeps sending cannot hold it here
                // or fill the memory.
                if (transfer.received.size() > kLargestReceived) return fail("the reply is too large");
            } else if (count == 0) {
                closed = true;
                break;
            } else if (errno == EINTR) {
                continue;
            } else {
                if (errno != EAGAIN && errno != EWOULDBLOCK) {
                    closed = true;
                    broke = true;
                }
                break;
            }
        }
        // A kept connection that the server closed as the request came, before any reply, as happens when it lets go
        // of connections that were quiet too long: the request goes again, once, on a new connection.
        if (transfer.reused && transfer.received.empty() && (closed || sendingBroke != 0)) {
            // Passing false opens a new connection and clears `reused`, so this branch cannot be
            // taken twice. The deadline stays as it was.
            if (auto problem = Connect(transfer, false)) return fail(std::move(*problem));
            // `socket` still holds the old connection's number, so the new one has to wait for the
            // next call.
            return;
        }
        // What came before was read already, so it is read again only with more, or once the connection ends.
        if (!came && !closed && sendingBroke == 0) return TimeOut(transfer, now);
        HttpReplyReading reading = ReadHttpReply(transfer.received, broke    ? HttpConnection::Broken
                                                                    : closed ? HttpConnection::Closed
                                                                             : HttpConnection::Open);
        if (reading.whole) {
            transfer.response = std::move(reading.response);
            transfer.ended = true;
            // If part of the request is unsent, the server may still expect it and would take the
            // next request for the rest, so the connection is not kept.
            if (reading.reusable && transfer.sent == transfer.request.size()) {
                KeepOpen(transfer);
            } else {
                transfer.socket = FileDescriptor();
            }
            return;
        }
        // Reported only after the reading, so that a whole reply wins over a send that broke.
        if (sendingBroke != 0)
            return fail(fmt::format("the connection broke while sending: {}", std::strerror(sendingBroke)));
    }
    TimeOut(transfer, now);
}

// Advance comes here after it has read, so a whole reply found in the same call still counts even
// when the deadline has passed.
void LoopbackHttpClient::TimeOut(Transfer& transfer, Clock::time_point now) const {
    if (now < transfer.deadline) return;
    const auto waited = std::chrono::duration_cast<std::chrono::milliseconds>(timeout_).count();
    transfer.response.error = fmt::format("Timeout: no whole reply within {} ms", waited);
    transfer.ended = true;
    transfer.socket = FileDescriptor();
}

// Works in two passes: first each transfer is advanced and the ended ones are moved to a list of
// their own, then their callbacks run. A request that a callback sends joins `transfers_` and is
// first advanced by a later Poll.
void LoopbackHttpClient::Poll() {
    const auto now = Clock::now();
    std::list<Transfer> ended;
    for (auto next = transfers_.begin(); next != transfers_.end();) {
        // `next` moves on first, because the splice below takes this element into the other list.
        const auto transfer = next++;
        if (!transfer->ended) Advance(*transfer, now);
        // Taken out first, because a callback may send the next request.
        if (transfer->ended) ended.splice(ended.end(), transfers_, transfer);
    }
    for (Transfer& transfer : ended) Contain("HTTP reply", [&] { transfer.onDone(transfer.response); });
}

// Already true while the callbacks of the last transfers run, and still false after a refused Send
// until Poll has answered it.
bool LoopbackHttpClient::IsIdle() const {
    return transfers_.empty();
}

// Only sleeps and changes no transfer, so Poll has to follow. `most` must not be negative, since
// std::clamp needs its bounds in order.
void LoopbackHttpClient::Wait(std::chrono::milliseconds most) const {
    std::vector<pollfd> waiting;
    auto soonest = Clock::time_point::max();
    for (const Transfer& transfer : transfers_) {
        soonest = std::min(soonest, transfer.deadline);
        if (!transfer.socket.IsOpen()) continue;
        // Writability is what signals the end of a connection attempt as well as room for more of
        // the request.
        const bool sending = !transfer.connected || transfer.sent < transfer.request.size();
        waiting.push_back(
            {.fd = transfer.socket.Number(), .events = static_cast<short>(sending ? POLLOUT : POLLIN), .revents = 0});
    }
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(soonest - Clock::now()).count();
    // The cast to milliseconds drops fractions, so the 1 added keeps poll from returning again and
    // again just before a deadline. With 20 ms left and a `most` of 50 it waits up to 21; 5 ms
    // past the deadline it gets 0, where a negative number would block without limit.
    poll(waiting.data(), waiting.size(), static_cast<int>(std::clamp<long long>(left + 1, 0, most.count())));
}

void LoopbackHttpClient::Finish() {
    // Polls before the first wait, so requests that failed in Send are answered at once. Requests
    // that callbacks send are waited for too.
    for (Poll(); !transfers_.empty(); Poll()) Wait(std::chrono::milliseconds(50));
}

}  // namespace lantern
