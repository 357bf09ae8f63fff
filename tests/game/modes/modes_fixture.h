#pragma once

#include <gmock/gmock.h>

#include "app/data_folder.h"
#include "app/game_session.h"
#include "engine/scene/scene.h"
#include "game/character/attribute_container.h"
#include "game/combat/fighter/life.h"
#include "game/modes/dungeon/dungeon_system.h"
#include "game/modes/pvp/battle_system.h"
#include "game/modes/stage/stage_system.h"
#include "game/profile/user.h"
#include "support/fake_http.h"

namespace lantern {

/// The real scene, in the first fight after the login, with a server whose replies the test writes. The line-ups are
/// a warrior and an archer; a cleric sits on the bench. No blow does damage, so only the test decides who dies.
class ModesTest : public testing::Test {
protected:
    using Paths = std::vector<std::string>;
    static constexpr const char* kRefusal = R"({"success":false,"failReason":"<color=red>no</color>"})";

    /// Call it first, with further fields of the account.
    void LogIn(const std::string& fields = "{}");

    static StageSystem& Stages() { return *StageSystem::instance; }
    static DungeonSystem& Dungeons() { return *DungeonSystem::instance; }
    static BattleSystem& Battles() { return *BattleSystem::instance; }
    static UserInfo& Info() { return *User::instance->userInfo; }
    static AttributeContainer& Girl(const std::string& id) { return *User::instance->myAttrs.At(id); }
    static void WipeOut(const BattleMode& mode, int team);

    /// The requests that wait for a reply, oldest first.
    static Paths Pending();
    /// Answers the request that is on its way, which must be for `path`, and gives its body. The reply succeeds
    /// unless it says otherwise.
    Json Answer(const std::string& path, const std::string& reply = "{}");
    void Run(double seconds);

    /// By its path in the HUD.
    static GameObject& Ui(const std::string& path);
    static bool Shows(const std::string& path) { return Ui(path).ActiveInHierarchy(); }
    /// What the player reads on and below that object, joined by "|".
    static std::string Texts(const std::string& path);
    static void Click(const std::string& path);
    static std::string Toast();

    void TearDown() override { EXPECT_THAT(errors.Take(), testing::IsEmpty()); }

    ContainedErrors errors;
    TemporaryFolder temporaryFolder;
    DataFolder folder{temporaryFolder.Path()};
    std::shared_ptr<FakeHttp> http = std::make_shared<FakeHttp>();
    std::optional<GameSession> session;
    /// Blows do damage again once this is gone.
    std::optional<Tracked> truce{std::in_place};
};

}  // namespace lantern
