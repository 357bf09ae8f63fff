/*
 * Covers the settings frame's device options and links, along with the music that goes with each
 * kind of battle. The options are checked where they take effect: in the stored preferences, the
 * audio sources, the figures' materials and the calls handed to the platform. Each test logs in by
 * itself, because some need to change stored values or hooks before the frame is opened.
 */
#include "engine/audio/audio_listener.h"
#include "engine/audio/audio_source.h"
#include "engine/render/mesh_renderer.h"
#include "engine/ui/image.h"
#include "engine/ui/slider.h"
#include "game/character/rules/battle_user_info.h"
#include "game/foundation/rules/tol_const.h"
#include "game/foundation/screens/alert_ui.h"
#include "game/modes/modes_fixture.h"
#include "game/profile/services/games_service_manager.h"
#include "game/shell/options/audio_manager.h"
#include "game/shell/options/material_changer.h"
#include "platform/platform.h"

namespace lantern {
namespace {

using testing::ElementsAre;

using Options = ModesTest;

TEST_F(Options, MusicFollowsTheBattlefield) {
    LogIn();
    std::vector<std::string> begun;
    const AudioSource& music = *AudioManager::instance->musicAudioSource;
    AudioListener::Current().eventPlay.Add(&*truce, [&](const AudioClip& clip) {
        // Other sounds are ignored, and a clip that does not loop is marked so that the list below
        // shows the difference.
        if (clip.name.starts_with("Music/")) begun.push_back(clip.name + (music.loop ? "" : " once"));
    });
    const auto nextStage = [&] {
        Run(0.1);
        Stages().StartStage();
        Answer("/startStage");
    };

    nextStage();
    const auto opponent = Battles().currentBattleUserInfo = MakeShared<BattleUserInfo>();
    Battles().eventStartBattle.Raise(opponent);
    // The battle events are raised directly, so no duel has to be fought. Result 1 brings the
    // victory clip and 0 the defeat clip.
    for (const int result : {1, 0}) Battles().eventEndBattle.Raise(opponent, result, 0, 0, 0, 0, {});
    nextStage();
    Dungeons().SetCurrentDungeonInfo(Dungeons().GetDungeonInfos(1).front());
    Dungeons().StartDungeon();
    // The first stage adds no entry, so the list begins with the duel. The stage after it has to
    // start its music again.
    EXPECT_THAT(begun,
                ElementsAre("Music/Pvp", "Music/Victory once", "Music/Defeat once", "Music/Stage", "Music/Dungeon"));
}

TEST_F(Options, SlidersOpenAtTheStoredVolumesAndSilentSoundsLeaveTheMusic) {
    LogIn();
    Preferences& preferences = Platform::Current().preferences;
    // The value is stored before the frame opens, so the slider has to take it from there.
    preferences.SetFloat("__music__", 0.25F);
    Click("SettingButton");
    Click("SettingFrame/Frame/Device/Volume");
    EXPECT_EQ(Ui("SettingFrame/PopupVolume/Frame/Music/Slider").GetComponent<Slider>()->Value(), 0.25F);

    Ui("SettingFrame/PopupVolume/Frame/Sound/Slider").GetComponent<Slider>()->SetValue(0);
    const AudioSource& music = *AudioManager::instance->musicAudioSource;
    EXPECT_EQ(preferences.GetFloat("__sound__", 1), 0);
    EXPECT_EQ(AudioListener::Current().volume, 0);
    // Silencing the sounds turns the whole listener down to 0. The music stays audible only
    // because it ignores the listener's volume and keeps its own.
    EXPECT_TRUE(music.ignoreListenerVolume);
    EXPECT_EQ(music.volume, 0.25F);
}

TEST_F(Options, ShadingReachesThoseOnTheFieldAndThoseWhoComeLater) {
    LogIn();
    const auto expectAll = [](Shading shading) {
        for (const auto& team : Stages().battleCharacters) {
            // The first member stands for her whole team.
            const auto figure = team.at(0)->Owner().GetComponentInChildren<MaterialChanger>();
            EXPECT_EQ(figure->GetComponent<MeshRenderer>()->materials.at(0).shading, shading);
        }
    };
    const std::string button = "SettingFrame/Frame/Device/ToonShading";
    Click("SettingButton");
    Click(button);
    expectAll(Shading::Plain);
    EXPECT_EQ(Ui(button + "/Icon").GetComponent<Image>()->color, kGrey);
    // A new stage brings figures that were not there when the button was pressed, and they must
    // take the setting too.
    Stages().StartStage();
    Answer("/startStage");
    expectAll(Shading::Plain);
    Click(button);
    expectAll(Shading::Toon);
    EXPECT_EQ(Ui(button + "/Icon").GetComponent<Image>()->color, kWhite);
}

TEST_F(Options, TheBoardsNeedASignIn) {
    LogIn();
    // Without a sign-in the ranking button must answer with a message.
    GamesServiceManager::instance->bLogin = false;
    Click("SettingButton");
    Click("SettingFrame/Frame/Links/Ranking");
    EXPECT_EQ(Toast(), "오류가 발생하여 서비스를 제한합니다.");
}

TEST_F(Options, ALinkThatNothingOpensIsToldToThePlayer) {
    LogIn();
    std::vector<std::pair<std::string, std::function<void()>>> handed;
    // Nothing is really opened. The hook keeps the address and the failure callback, so the test
    // decides when the link fails.
    Platform::Current().openLink = [&](const std::string& url, std::function<void()> onFailed) {
        handed.emplace_back(url, std::move(onFailed));
    };
    Click("SettingButton");
    const std::pair<const char*, const std::string&> links[] = {
        {"Review", TOLConst::marketAppUrl}, {"ContactUs", TOLConst::contactUSUrl}, {"Cafe", TOLConst::cafeUrl}};
    for (const auto& [button, url] : links) {
        handed.clear();
        // The toast is emptied first, or the previous link's failure message would still be there
        // and pass for this one's.
        AlertUI::ShowAlert("");
        Click(std::string("SettingFrame/Frame/Links/") + button);
        ASSERT_EQ(handed.size(), 1U) << button;
        EXPECT_EQ(handed[0].first, url);
        EXPECT_EQ(Toast(), "") << "nothing is said while the link may still open";
        // Calling the callback plays a platform that found no app for the link.
        handed[0].second();
        EXPECT_EQ(Toast(), "링크를 열지 못했습니다.\n이 기기에서 링크를 열어 줄 앱을 찾지 못했습니다.") << button;
    }
}

}  // namespace
}  // namespace lantern
