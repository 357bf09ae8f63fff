/*
 * Builds the scene that the roster tests start from and plays the server's side of their requests.
 * The constructor swaps in the fake connection and defines the prefabs before it loads the scene,
 * so that both are in place when the scene's components start. LogIn then binds the shared warrior
 * record to its live character, and Answer settles one waiting request at a time.
 */
#include "game/character/roster_fixture.h"

#include "engine/ui/text.h"
#include "game/character/rules/account_stats.h"
#include "game/foundation/screens/alert_ui.h"
#include "platform/platform.h"

namespace lantern {

RosterTest::RosterTest() {
    Platform::Current().http = http_;
    Define("Prefabs/UI/LifeBar", "{GaugeBar: {imageFill: Fill}, children: {Fill: {Image: }}}");
    Define("Prefabs/Character/Doll", R"(
      AttributeContainer:
      Life:
      SkillUser:
      Mover:
      Eyer:
      TalentContainer:
      AdventureContainer:
      children: {Shadow: {}}
    )");
    // The first entry names std::pair so that the braced one after it takes the same type.
    for (const auto& [name, attribute] :
         {std::pair("PassiveHealWithDamegeReduce", "regenLife"), {"SkillEffectDodge", "dodgeRatePoint"}}) {
        Define(std::string("Prefabs/SkillEffect/") + name,
               fmt::format("{{CreatedStuff: , SkillEffectAttribute: {{valueType: AddRate, attributeType: {}, value: "
                           "0.25, durationTime: 99}}}}",
                           attribute));
    }
    LoadScene(R"(
      children:
        Systems: {User: , RegenLifeSystem: , SkillEffectSystem: , ShadowManager: }
        CanvasTop: {extends: Scenes/Overlays}
    )");
    Profile().SetServerTime("2026-03-11T12:00:00+09:00");
    RunFrames();
}

std::string RosterTest::Toast() {
    return AlertUI::instance->textAlert->text;
}

void RosterTest::LogIn() {
    Profile().userInfo->myCharacters = {warrior};
    // Fresh stats let a test log in repeatedly: InitAttr adds the character's adventure bonuses to
    // userStats, and they would otherwise pile up.
    Profile().userStats = StartingUserStats();
    Profile().InitAttr(0);
}

Json RosterTest::Answer(const std::string& path, const Json& reply) {
    // A copy, so the body can still be read after Reply has dealt with the request.
    const HttpRequest request = http_->waiting.at(0).request;
    EXPECT_THAT(request.url, testing::EndsWith(path));
    http_->Reply(reply.Dump());

    Json body = Json::Parse(request.body);
    for (const char* key : {"userIdx", "userId", "httpToken", "platform", "buildNum"}) body.Erase(key);
    return body;
}

}  // namespace lantern
