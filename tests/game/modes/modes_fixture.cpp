/*
 * Brings a whole game session up to its first stage fight against a fake server, then lets a test
 * act on it and read its screens. LogIn has to come first, because it creates the session that Run
 * steps and opens the scene that the UI helpers search. From then on the test moves everything:
 * requests stay in the fake's waiting list until Answer completes one, and game time passes only
 * through Run, which Answer also calls for one step.
 */
#include "game/modes/modes_fixture.h"

#include "engine/scene/game_time.h"
#include "engine/ui/button.h"
#include "engine/ui/markup.h"
#include "engine/ui/text.h"
#include "game/combat/battlefield.h"
#include "game/foundation/screens/alert_ui.h"
#include "game/modes/modes_fixture.h"
#include "game/profile/http_network_manager.h"
#include "game/shell/popup_rule.h"
#include "platform/platform.h"

namespace lantern {
namespace {

constexpr std::string_view kServer = "https://game.test";

// A field in the second text replaces the one of the same name as a whole, so a test that passes
// myCharacters swaps the list and does not extend it.
Json Merged(Json base, const std::string& fields) {
    const Json more = Json::Parse(fields);
    for (const auto& [key, value] : more.Members()) base.Set(key, value);
    return base;
}

}  // namespace

void ModesTest::LogIn(const std::string& fields) {
    Settings settings = Settings::Load();
    settings.httpServerUrl = kServer;
    session.emplace(folder, settings, Device(), http);
    Platform::Current().preferences.SetInt(PopupRule::kConsentKey, 1);
    session->Open(GameSession::kMainScene);
    Run(0.1);
    // The factor of zero applies to blows alone. WipeOut still kills, because it sets the life
    // directly.
    Battlefield::Current().damageFactor.Add(&*truce, [] { return 0; });

    Json account = Json::Parse(R"({"userNickName":"나","currentStageNum":50,"clearedStageNum":50,"battleTicket":5,
        "dia":1000,"dungeonTicket":5,"defenseTicket":1,"clearedDungeonNum":2,
        "myCharacters":[{"uniqueId":"Warrior","characterIdx":1,"level":1,"grade":1},
                        {"uniqueId":"Archer","characterIdx":2,"level":1,"grade":1},
                        {"uniqueId":"Cleric","characterIdx":3,"level":1,"grade":1}],"myTeams":[]})");
    // Three line-ups of two give six entries. Character 3 is in none of them, which makes her the
    // bench.
    for (const int team : {BattleMode::kStageTeam, BattleMode::kPvpTeam, BattleMode::kDungeonTeam}) {
        for (const int girl : {1, 2})
            account.Find("myTeams")->Push(Json::Object({{"teamType", team}, {"characterIdx", girl}}));
    }
    Scene::Current().Find("CanvasTitle/ButtonStart")->GetComponent<Button>()->onClick.Raise();
    Answer("/newLogin", Json::Object({{"serverTime", "2026-03-11T12:00:00+09:00"},
                                      {"pvpNum", 20260311},
                                      {"userInfo", Merged(account, fields)}})
                            .Dump());
    Run(0.6);
    Answer("/getOffLineReward", kRefusal);
    Answer("/startStage");
}

void ModesTest::WipeOut(const BattleMode& mode, int team) {
    // The loop walks a copy, so that a death which changes the mode's own list cannot invalidate
    // the iteration.
    for (const auto& fighter : std::vector(mode.battleCharacters.at(team))) fighter->life->SetLife(0);
}

ModesTest::Paths ModesTest::Pending() {
    Paths paths;
    for (const auto& request : HttpNetworkManager::instance->reqQueue)
        paths.push_back(request.path.substr(kServer.size()));
    return paths;
}

Json ModesTest::Answer(const std::string& path, const std::string& reply) {
    const auto found =
        std::ranges::find_if(http->waiting, [&](const auto& each) { return each.request.url.ends_with(path); });
    if (found == http->waiting.end()) throw Error("no {} is on its way", path);
    // The entry leaves the list before its callback runs, because the callback may send the next
    // request and so change that list.
    const FakeHttp::Waiting answered = std::move(*found);
    http->waiting.erase(found);
    // Success is the default and the reply is laid over it, so kRefusal turns it into a failure
    // with its own success field.
    answered.onDone({.body = Merged(Json::Object({{"success", true}}), reply).Dump()});
    Run(Time::kFixedStep);
    return Json::Parse(answered.request.body);
}

void ModesTest::Run(double seconds) {
    // Time is rounded to whole fixed steps, so tests that look for a moment leave a margin on both
    // sides of it.
    for (long frames = std::lround(seconds / Time::kFixedStep); frames > 0; --frames)
        session->RunFrame(Time::kFixedStep);
}

GameObject& ModesTest::Ui(const std::string& path) {
    return *Scene::Current().Find("CanvasOverlay/UI/" + path);
}

std::string ModesTest::Texts(const std::string& path) {
    std::string joined;
    // PlainText removes markup, so a tag that still appears in the result was put on screen as
    // literal text. An empty text at the start adds no separator.
    for (const auto& text : Ui(path).GetComponentsInChildren<Text>())
        joined += (joined.empty() ? "" : "|") + PlainText(text->text);
    return joined;
}

void ModesTest::Click(const std::string& path) {
    const auto button = Ui(path).GetComponent<Button>();
    // A failed ASSERT leaves this helper only. The calling test goes on, without the click.
    ASSERT_TRUE(button->Answers()) << path;
    button->onClick.Raise();
}

std::string ModesTest::Toast() {
    return PlainText(AlertUI::instance->textAlert->text);
}

}  // namespace lantern
