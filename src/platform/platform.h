#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/core/error.h"
#include "platform/device.h"
#include "platform/preferences.h"
#include "platform/settings.h"

namespace lantern {

class Ads;
class Analytics;
class ChatDatabase;
class HttpClient;
class SignIn;
class Store;

/// Holds one of the platform's services. Using one that was never provided throws.
template <class Service>
class Provided {
public:
    Provided& operator=(std::shared_ptr<Service> service) {
        service_ = std::move(service);
        return *this;
    }

    Service& operator*() const {
        if (!service_) throw Error("the platform lacks a service that the game uses");
        return *service_;
    }
    Service* operator->() const { return &**this; }
    explicit operator bool() const { return service_ != nullptr; }

private:
    std::shared_ptr<Service> service_;
};

/// Everything the game needs from the machine it runs on. The application fills it in before the scene loads.
/// As it comes it touches nothing outside the process, so a test sets only what it needs:
/// `Platform::Current().http = std::make_shared<FakeHttp>()`.
struct Platform {
    Settings settings = Settings::Load();
    Preferences preferences;
    Device device;
    /// Where the game may write files.
    std::string dataFolder;

    Provided<HttpClient> http;
    Provided<Store> store;
    Provided<Ads> ads;
    Provided<SignIn> signIn;
    Provided<ChatDatabase> chat;
    Provided<Analytics> analytics;

    /// Opens a web, mail or store link in the matching application. `onFailed` is called between frames when none
    /// took it.
    std::function<void(const std::string& url, std::function<void()> onFailed)> openLink =
        [](const std::string&, const std::function<void()>&) {};

    /// The application acts on these two after each frame.
    bool screenMaySleep = true;
    bool quitRequested = false;

    /// The current scene's platform.
    static Platform& Current();
};

}  // namespace lantern
