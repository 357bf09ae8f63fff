/*
 * Sends game requests through a queue whose head stays in place until a reply settles it. Enqueue
 * adds the common fields and a key, RequestQueue sends the head, and OnReply either resolves its
 * promise and moves on, schedules the same request again, or ends networking. Transport errors
 * also lead back to RequestQueue after a pause. A late reply or an error puts up an overlay and
 * stops game time until a reply arrives. The static Req functions bypass all this and go straight
 * to the HTTP client.
 */
#include "game/profile/http_network_manager.h"

#include "engine/core/crypto.h"
#include "engine/core/log.h"
#include "engine/scene/game_time.h"
#include "engine/ui/button.h"
#include "engine/ui/markup.h"
#include "engine/ui/text.h"
#include "game/foundation/rules/json_object_extension.h"
#include "game/foundation/rules/tol_const.h"
#include "game/foundation/screens/alert_ui.h"
#include "game/foundation/screens/popup_confirm.h"
#include "game/profile/initializer.h"
#include "game/profile/server_pushes.h"
#include "game/profile/user.h"
#include "platform/http_client.h"
#include "platform/platform.h"

namespace lantern {
namespace {

// Seconds of real time.
constexpr float kOverdueAfter = 2.5F;
constexpr float kRetryAfterError = 2;
// The wait before asking again while the server reports an update.
constexpr float kRetryDuringUpdate = 5;
/// Enough that no two devices or runs ever draw the same.
constexpr std::size_t kKeyPrefixBytes = 16;

HttpRequest JsonPost(const std::string& url, const Json& body) {
    return {.url = url, .headers = {{"Content-Type", "application/json; charset=utf-8"}}, .body = body.Dump()};
}

/// The header holds a quoted text.
HttpRequest QueuedPost(const HttpNetworkManager::NetworkReqData& request) {
    HttpRequest post = JsonPost(request.path, request.data);
    post.headers.emplace_back("Idempotency-Key", fmt::format("\"{}\"", request.key));
    return post;
}

HttpRequest TextRequest(HttpRequest::Method method, const std::string& url, const std::string& body = {}) {
    return {.method = method, .url = url, .headers = {{"Content-Type", "text/plain; charset=utf-8"}}, .body = body};
}

/// Whatever is no JSON object reads as one without keys.
Json ParseReply(std::string_view text) {
    auto reply = Json::TryParse(text);
    return reply && reply->IsObject() ? std::move(*reply) : Json::Object();
}

// A value the caller has already put in wins over the default.
void SetIfAbsent(Json& data, std::string_view key, Json value) {
    if (!data.Has(key)) data.Set(key, std::move(value));
}

/// Logs the outcome after one of the two prefixes.
Promise<std::string> SendLogged(HttpRequest request, const char* replyPrefix, const char* errorPrefix) {
    Promise<std::string> promise;
    Platform::Current().http->Send(std::move(request), [=](const HttpResponse& response) {
        if (response.error.empty()) {
            LogInfo("{}{}", replyPrefix, response.body);
            promise.Resolve(response.body);
        } else {
            LogError("{}{}", errorPrefix, response.error);
            promise.Reject(Error(response.error));
        }
    });
    return promise;
}

}  // namespace

REGISTER_COMPONENT(HttpNetworkManager);

void HttpNetworkManager::Awake() {
    instance = this;
    keyPrefix_ = EncodeHex(RandomBytes(kKeyPrefixBytes));
    networkLoadingUI->SetActive(false);
    networkFinishedUI->SetActive(false);
    popupNeedUpdate->eventOnConfirm.Add(this, &HttpNetworkManager::OnConfirmNeedUpdate);
}

void HttpNetworkManager::Update() {
    // Zero means that no countdown runs, so an idle queue never brings up the overlay.
    if (remainReqCheckTime_ <= 0) return;
    // Unscaled time keeps the countdown independent of the game speed and of pauses. Clamping to
    // exactly 0 makes the next check fire once for each countdown. The request itself is left
    // running; its reply can still arrive and lift the overlay.
    remainReqCheckTime_ = std::max(0.0F, remainReqCheckTime_ - Time::UnscaledDelta());
    if (remainReqCheckTime_ == 0) Freeze(textDelay);
}

Promise<Json> HttpNetworkManager::ReqInfo(std::string_view actionPath, Json data) {
    const UserInfo& userInfo = *User::instance->userInfo;
    // `userIdx` is always overwritten, while a caller may supply its own `userId` and `httpToken`.
    data.Set("userIdx", userInfo.userIdx);
    SetIfAbsent(data, "userId", userInfo.userId);
    SetIfAbsent(data, "httpToken", userInfo.httpToken);
    return Enqueue(Platform::Current().settings.httpServerUrl, actionPath, std::move(data));
}

Promise<Json> HttpNetworkManager::ReqGateInfo(std::string_view actionPath, Json data) {
    const Settings& settings = Platform::Current().settings;
    return Enqueue(settings.gateServerUrl.empty() ? settings.httpServerUrl : settings.gateServerUrl, actionPath,
                   std::move(data));
}

Promise<Json> HttpNetworkManager::Enqueue(const std::string& baseUrl, std::string_view actionPath, Json data) {
    Promise<Json> promise;
    if (isFinishedNetwork) return promise;
    SetIfAbsent(data, "platform", Platform::Current().device.platformName);
    SetIfAbsent(data, "buildNum", Initializer::clientBuildNum);
    reqQueue.push_back({.path = fmt::format("{}{}{}", baseUrl, actionPath.starts_with('/') ? "" : "/", actionPath),
                        .data = std::move(data),
                        .promise = promise,
                        .key = fmt::format("{}-{}", keyPrefix_, ++keysIssued_)});
    // While busy, the new request just waits its turn; sending here would put the head on its way
    // twice.
    if (!busy_) RequestQueue();
    return promise;
}

// Sends the head without removing it, or goes idle when nothing waits. Call it when no transfer is
// running and no re-send is pending.
void HttpNetworkManager::RequestQueue() {
    busy_ = !reqQueue.empty();
    if (!busy_) return;
    remainReqCheckTime_ = kOverdueAfter;
    const auto onDone = [this](const HttpResponse& response) {
        // Networking ended while this was on its way.
        if (reqQueue.empty()) return;
        if (!response.error.empty()) return OnTransportError();
        OnReply(ParseReply(response.body));
        // OnReply may have popped the last request or ended networking, which clears the queue;
        // the event is raised in both cases.
        if (reqQueue.empty()) Contain("the request queue's end", [this] { eventReqQueueEmpty.Raise(); });
    };
    Platform::Current().http->Send(QueuedPost(reqQueue.front()), Delegate<void(const HttpResponse&)>(this, onDone));
}

Routine HttpNetworkManager::ReRequest(float time) {
    // Freeze has set the time scale to 0, so a wait in game time would not end.
    co_await Wait::RealSeconds(time);
    // If networking ended during the wait, the queue is empty and this sends nothing.
    RequestQueue();
}

void HttpNetworkManager::OnTransportError() {
    // `busy_` stays true until the re-send, so requests queued during the pause line up behind the
    // failed one.
    Freeze(textDelay);
    StartRoutine(ReRequest(kRetryAfterError));
}

void HttpNetworkManager::OnReply(const Json& reply) {
    remainReqCheckTime_ = 0;
    ApplyServerPushes(reply);
    // Applying the pushes can end networking and clear the queue; then there is no head left to
    // answer.
    if (reqQueue.empty()) return;
    // This has to come before the `waitForServerUpdate` branch: Freeze does nothing while the
    // overlay is up, so without it the delay text would stay and the update text would not appear.
    Thaw();

    const std::string failReason = JSONObjectExtension::GetFieldString(reply, "failReason");
    if (failReason == "duplicateConnect") {
        ShowStopScreen(StopReason::ConnectOtherDevice);
    } else if (failReason == "gameBlock") {
        ShowStopScreen(StopReason::GameBlock);
    } else if (failReason == "needUpdate") {
        popupNeedUpdate->Owner().SetActive(true);
        FinishNetwork();
    } else if (failReason == "waitForServerUpdate") {
        Freeze(textServerUpdate);
        // The request is still the head and its promise is unsettled, so the caller notices
        // nothing but the delay.
        StartRoutine(ReRequest(kRetryDuringUpdate));
    } else {
        // Copied out first, because pop_front destroys the entry that holds it. Other fail reasons
        // end up here too, as does a body that was no JSON object, which the caller receives as an
        // empty object.
        const Promise<Json> promise = reqQueue.front().promise;
        reqQueue.pop_front();
        // The queue stays busy meanwhile, so what the handlers send goes behind what is waiting.
        promise.Resolve(reply);
        // Sends the next request, or clears `busy_` if the handlers left nothing waiting.
        RequestQueue();
    }
}

void HttpNetworkManager::Freeze(const Ref<GameObject>& explanation) {
    // A second call would save the scale of 0 as the one to return to, and the game would stay
    // stopped after Thaw.
    if (networkLoadingUI->ActiveSelf()) return;
    networkLoadingUI->SetActive(true);
    for (const auto& text : {textDelay, textServerUpdate}) text->SetActive(text == explanation);
    currentTimeScale_ = Time::Scale();
    Time::SetScale(0);
}

void HttpNetworkManager::Thaw() {
    if (!networkLoadingUI->ActiveSelf()) return;
    // A tutorial step can end under the overlay, and then the pause that was saved is over.
    if (currentTimeScale_ != 0 || Time::Scale() == 0) Time::SetScale(currentTimeScale_);
    networkLoadingUI->SetActive(false);
}

void HttpNetworkManager::ShowStopScreen(StopReason reason) {
    networkFinishedUI->SetActive(true);
    textLoadOtherAccount->SetActive(reason == StopReason::LoadOtherAccount);
    textConnectOtherDevice->SetActive(reason == StopReason::ConnectOtherDevice);
    textGameBlock->SetActive(reason == StopReason::GameBlock);
    FinishNetwork();
}

void HttpNetworkManager::SetServerInfo(const std::string& message) {
    popupServerInfo->Owner().SetActive(true);
    textServerInfo->text = Literal(message);
    // The message cannot be confirmed away.
    popupServerInfo->buttonConfirm->interactable = false;
    FinishNetwork();
}

// Hides the overlay directly instead of through Thaw, which would start game time again. Clearing
// the queue drops the waiting promises unsettled and makes a reply still on its way return early.
// The flag then keeps Enqueue from adding more.
void HttpNetworkManager::FinishNetwork() {
    networkLoadingUI->SetActive(false);
    Time::SetScale(0);
    reqQueue.clear();
    remainReqCheckTime_ = 0;
    isFinishedNetwork = true;
}

void HttpNetworkManager::OnConfirmNeedUpdate() {
    AlertUI::OpenLink(TOLConst::marketAppUrl);
}

std::string HttpNetworkManager::GetDeviceName() {
    const Device& device = Platform::Current().device;
    return device.model + "::" + device.name;
}

std::string HttpNetworkManager::GetIP() {
    return Platform::Current().device.address;
}

// Like the other static requests, this one is sent once, without a retry or overlay, and also
// works after networking has ended.
Promise<std::string> HttpNetworkManager::ReqGet(const std::string& url) {
    LogInfo("HTTP> GET>>> {}", url);
    return SendLogged(TextRequest(HttpRequest::Method::Get, url), "HTTP> GET<<<: ", "HTTP> ERROR: GET<<<: ");
}

Promise<std::string> HttpNetworkManager::ReqPost(const std::string& url, const std::string& text) {
    LogInfo("HTTP> POST>>> {}, data:{}", url, text);
    return SendLogged(TextRequest(HttpRequest::Method::Post, url, text), "> POST<<<: ", "HTTP> ERROR: POST<<<: ");
}

Promise<Json> HttpNetworkManager::ReqPostJson(const std::string& url, const Json& document) {
    Promise<Json> promise;
    // A null document is sent as an empty object.
    Platform::Current().http->Send(JsonPost(url, document.IsNull() ? Json::Object() : document),
                                   [=](const HttpResponse& response) {
                                       if (!response.error.empty()) return promise.Reject(Error(response.error));
                                       // A transport error rejects the promise, but an unreadable
                                       // body resolves it with an empty object.
                                       promise.Resolve(ParseReply(response.body));
                                   });
    return promise;
}

Promise<std::string> HttpNetworkManager::ReqPostUpload(const std::string& url, const std::string& fileName,
                                                       const std::string& bytes) {
    LogInfo("HTTP> POST UPLOAD>>> {}, fileName:{}", url, fileName);
    // The bytes go out unchanged as the body, with the file name beside them.
    return SendLogged({.url = url, .body = bytes, .uploadName = fileName},
                      "> POST UPLOAD<<<: ", "HTTP> ERROR: POST UPLOAD<<<: ");
}

}  // namespace lantern
