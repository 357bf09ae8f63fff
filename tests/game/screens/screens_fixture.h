#pragma once

#include <gmock/gmock.h>

#include "engine/core/record_json.h"
#include "engine/scene/game_time.h"
#include "engine/scene/scene.h"
#include "engine/ui/button.h"
#include "engine/ui/markup.h"
#include "engine/ui/text.h"
#include "game/character/attribute_container.h"
#include "game/foundation/rules/tables/character_csv_data.h"
#include "game/profile/user.h"
#include "game/screens/roster/character_button.h"
#include "play/playthrough.h"
#include "play/scripted_http.h"
#include "standin/server_process.h"

namespace lantern {

/// The whole game on the advanced account, with the battle paused. Its first ten girls are owned, at grade 4.
class ScreensTest : public testing::Test {
protected:
    ScreensTest() {
        Tap("ButtonStart");
        game.WaitUntil(10, [] { return SearchShown({.path = "DarkPanel"}).empty() && User::instance->loaded; });
        game.Settle();
        Time::SetScale(0);
    }

    void Tap(std::string path) { game.Tap({.path = std::move(path)}); }
    /// Opens the management frame on a girl, wherever her cell is scrolled to.
    static void Select(const std::string& id) {
        for (const auto& cell : Scene::Current().FindComponents<CharacterButton>()) {
            if (cell->attributeContainer == Girl(id)) cell->Activate();
        }
    }
    void Release() {
        game.Http().Release();
        game.Settle();
    }
    /// Changes numbers of the account on both sides.
    void Give(const Json& fields) {
        game.Server().EditAccount(game.UserId(), fields);
        ReadJson(fields, TypeOf<UserInfo>(), &Info());
    }

    static UserInfo& Info() { return *User::instance->userInfo; }
    static Ref<AttributeContainer> Girl(const std::string& id) { return User::instance->myAttrs.At(id); }
    template <class T>
    static T& The() {
        return *Scene::Current().FindComponent<T>(Hidden::Include);
    }
    static int Count(std::string path) { return static_cast<int>(Search({.path = std::move(path)}).size()); }
    static bool Shows(std::string text) { return !SearchShown({.text = std::move(text)}).empty(); }

    Playthrough game{{.account = "advanced"}};
};

}  // namespace lantern
