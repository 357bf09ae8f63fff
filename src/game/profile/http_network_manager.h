#pragma once

#include <any>
#include <cstdint>
#include <deque>
#include <string>
#include <string_view>

#include "engine/core/enum.h"
#include "engine/core/event.h"
#include "engine/core/json.h"
#include "engine/core/promise.h"
#include "engine/scene/component.h"

namespace lantern {

class PopupConfirm;
class Text;

ENUM(DevCode, test, dev);

/// The one client of the game server. It sends requests one at a time, in order, and repeats one until it is
/// answered, holding the game still meanwhile. What a reply pushes is applied before its caller sees it.
/// A few refusals end networking for the rest of the run. Screens use it through server_action.h.
class HttpNetworkManager : public Component {
public:
    struct NetworkReqData {
        /// The full address.
        std::string path;
        Json data;
        Promise<Json> promise;
        /// Whatever its sender needs to find again while it waits.
        std::any note;
        /// Sent as its "Idempotency-Key", the same each time it is sent, so that a server acts on it once however
        /// often a lost or late reply makes the queue send it again.
        std::string key;
    };

    /// Why the stop screen shows.
    enum class StopReason { LoadOtherAccount, ConnectOtherDevice, GameBlock };

    static inline Ref<HttpNetworkManager> instance;

    DevCode devCode = DevCode::test;
    Ref<GameObject> networkLoadingUI;
    Ref<GameObject> textDelay;
    Ref<GameObject> textServerUpdate;
    Ref<PopupConfirm> popupNeedUpdate;
    Ref<GameObject> networkFinishedUI;
    Ref<GameObject> textLoadOtherAccount;
    Ref<GameObject> textConnectOtherDevice;
    Ref<GameObject> textGameBlock;
    Ref<Text> textServerInfo;
    Ref<PopupConfirm> popupServerInfo;
    std::string clientBuildDate;
    FIELDS(HttpNetworkManager, Component, devCode, networkLoadingUI, textDelay, textServerUpdate, popupNeedUpdate,
           networkFinishedUI, textLoadOtherAccount, textConnectOtherDevice, textGameBlock, textServerInfo,
           popupServerInfo, clientBuildDate)

    bool isFinishedNetwork = false;
    /// The head is on its way or waits to be sent again.
    std::deque<NetworkReqData> reqQueue;
    /// After a reply was handled and nothing waits.
    Event<> eventReqQueueEmpty;

    /// Queues a POST of `data` with the player's envelope. The promise resolves with the reply, a refusal included,
    /// and is never rejected. Once networking has ended it never settles.
    Promise<Json> ReqInfo(std::string_view actionPath, Json data = {});
    /// The same for the gate server, which does not learn who the player is.
    Promise<Json> ReqGateInfo(std::string_view actionPath, Json data = {});

    Promise<Json> ReqInfoNewLogIn(Json data) { return ReqInfo("/newLogin", std::move(data)); }
    Promise<Json> ReqInfoBuyProduct(Json data) { return ReqInfo("/buyProduct", std::move(data)); }
    Promise<Json> ReqInfoGetMailBox(Json data) { return ReqInfo("/getMailBox", std::move(data)); }
    Promise<Json> ReqInfoConfirmMail(Json data) { return ReqInfo("/confirmMail", std::move(data)); }
    Promise<Json> ReqInfoGetAuthKey(Json data) { return ReqInfo("/getAuthKey", std::move(data)); }
    Promise<Json> ReqInfoChangeNick(Json data) { return ReqInfo("/changeNick", std::move(data)); }
    Promise<Json> ReqInfoRegister(Json data) { return ReqInfo("/register", std::move(data)); }
    Promise<Json> ReqInfoLogIn(Json data) { return ReqInfo("/login", std::move(data)); }
    Promise<Json> ReqInfoLoadInven() { return ReqInfo("/loadInvenInfo"); }
    Promise<Json> ReqInfoSaveInven(Json data) { return ReqInfo("/saveInvenInfo", std::move(data)); }

    // Plain requests to a full address, outside the queue. They are rejected with the transport's error.
    static Promise<std::string> ReqGet(const std::string& url);
    static Promise<std::string> ReqPost(const std::string& url, const std::string& text);
    static Promise<Json> ReqPostJson(const std::string& url, const Json& document);
    static Promise<std::string> ReqPostUpload(const std::string& url, const std::string& fileName,
                                              const std::string& bytes);

    /// These two end networking and freeze the game for good, behind the stop screen or a message.
    void ShowStopScreen(StopReason reason);
    void SetServerInfo(const std::string& message);

    /// "model::name"
    static std::string GetDeviceName();
    static std::string GetIP();
    bool isDev() const { return devCode == DevCode::dev; }

private:
    void Awake() override;
    void Update() override;

    Promise<Json> Enqueue(const std::string& baseUrl, std::string_view actionPath, Json data);
    void RequestQueue();
    Routine ReRequest(float time);
    void OnTransportError();
    void OnReply(const Json& reply);

    void Freeze(const Ref<GameObject>& explanation);
    void Thaw();
    void FinishNetwork();
    void OnConfirmNeedUpdate();

    /// The requests' keys are this device's and this run's own: a random prefix and a count.
    std::string keyPrefix_;
    std::uint64_t keysIssued_ = 0;
    /// The time scale to return to when the waiting overlay goes.
    float currentTimeScale_ = 1;
    /// Whether a transfer, a pending re-send or a reply's handlers own the head of the queue.
    bool busy_ = false;
    /// Real seconds until a reply is overdue; 0 when none is awaited.
    float remainReqCheckTime_ = 0;
};

}  // namespace lantern
