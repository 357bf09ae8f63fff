#pragma once

#include "engine/assets/resources.h"
#include "engine/core/record_json.h"
#include "game/character/attribute_container.h"
#include "game/character/rules/adventure_rules.h"
#include "game/character/small_tables.h"
#include "game/profile/user.h"
#include "support/fake_http.h"
#include "support/scene_test.h"

namespace lantern {

/// A profile with its roster built from `SmallTables`, and a server that the test plays by hand.
class RosterTest : public SceneTest {
protected:
    RosterTest();

    static User& Profile() { return *User::instance; }
    static AttributeContainer& Warrior() { return *Profile().GetAttrByUniqueId("Warrior"); }
    static AttributeContainer& Archer() { return *Profile().GetAttrByUniqueId("Archer"); }
    static Json Success() { return Json::Object({{"success", true}}); }
    static Json Refusal() { return Json::Object({{"success", false}, {"failReason", "no"}}); }
    static std::string Toast();

    /// Binds `warrior` as the one owned character.
    void LogIn();
    /// Answers the oldest request, which must go to `path`, and gives its body without the envelope.
    Json Answer(const std::string& path, const Json& reply = Success());
    bool NothingSent() const { return http_->waiting.empty(); }

    SmallTables tables;
    Shared<CharacterInfo> warrior = SmallTables::Character("Warrior");

private:
    std::shared_ptr<FakeHttp> http_ = std::make_shared<FakeHttp>();
};

}  // namespace lantern
