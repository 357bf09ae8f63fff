/*
 * Works the artifact frame through upgrading, evolving and creating, with the prices, refusals and
 * late replies that belong to them. The selected artifact is static and shared by the slots and
 * the view, so it can outlast a redraw, a closed frame or the screen itself. Several tests
 * therefore check the selection after the list or the screen has changed beneath it.
 */
#include "game/screens/artifacts/artifact_view.h"

#include "game/foundation/rules/number_helper.h"
#include "game/foundation/rules/tables/artifact_csv_data.h"
#include "game/screens/artifacts/artifact.h"
#include "game/screens/screens_fixture.h"

namespace lantern {
namespace {

/// The account owns the four artifacts of grade 1, at level 2.
class ArtifactViewTest : public ScreensTest {
protected:
    ArtifactViewTest() { Tap("ArtifactButton"); }

    // Chooses by place among the slots, so the artifact behind a position changes when one is
    // added or removed before it.
    void TapSlot(int position) { view.artifactParent->Child(position)->GetComponent<Artifact>()->OnClickArtifact(); }
    void Click(const std::string& button) { Tap("ArtifactFrame/*/" + button); }
    bool AnyButtonAnswers() const {
        return view.buttonUpgrade->interactable || view.buttonEvolve->interactable || view.buttonCreate->interactable;
    }

    ArtifactView& view = The<ArtifactView>();
};

TEST_F(ArtifactViewTest, ALateReplyRaisesWhatWasSentAndKeepsTheButtonsLockedUntilThen) {
    const double goldBefore = User::instance->GetUserStat(UserStat::stageGoldUp);
    TapSlot(0);
    game.Http().Hold("/upgradeArtifact");
    Click("Upgrade");
    // Choosing another artifact redraws the buttons, which must not unlock them while the upgrade
    // is still out.
    TapSlot(1);
    EXPECT_FALSE(AnyButtonAnswers());

    Release();
    // The reply goes to the artifact that was sent, from level 2 to 3, although the other one is
    // selected by now.
    EXPECT_EQ(Info().artifacts.At("GoldenWick")->level, 3);
    EXPECT_EQ(Info().artifacts.At("OldJournal")->level, 2);
    EXPECT_GT(User::instance->GetUserStat(UserStat::stageGoldUp), goldBefore);
    EXPECT_TRUE(view.buttonUpgrade->interactable && view.buttonCreate->interactable);
}

TEST_F(ArtifactViewTest, TheSelectionAndItsPriceStayWithAnArtifactThatIsShiftedWhileTheFrameIsClosed) {
    Info().artifacts.Erase("GoldenWick");
    // The server has to lose the artifact as well, or it would go on to make a different one.
    game.Server().EditAccount(game.UserId(), Json::Object({{"artifacts", ToJson(Info().artifacts)}}));
    // The fourth slot is made anew, and wakes only when the frame opens again.
    DestroyImmediate(view.artifactParent->Child(3));
    // A level of its own gives this artifact a price that tells it apart from the others, which
    // stay at level 2.
    Info().artifacts.At("CourierBag")->level = 3;
    view.RefreshInfos();
    TapSlot(2);

    game.Http().Hold("/createArtifact");
    Click("Create");
    // The frame is closed before the reply is released, so the new artifact arrives while the
    // slots are hidden. It takes a place further up and moves the selected one from slot 2 to slot
    // 3.
    Click("Close");
    Release();
    Tap("ArtifactButton");
    EXPECT_EQ(Artifact::selecectedArtifact->artifactInfo->uniqueId, "CourierBag");
    EXPECT_EQ(Artifact::selecectedArtifact->Owner().SiblingIndex(), 3);
    EXPECT_TRUE(Artifact::selecectedArtifact->imageSelected->ActiveSelf());
    EXPECT_EQ(Count("ArtifactFrame/*/Selected"), 1);
    EXPECT_EQ(view.textUpgradePrice->text, "600");
}

TEST_F(ArtifactViewTest, AnOwnedOrUnknownNewArtifactChangesNothing) {
    const auto createFails = [this] {
        const auto owned = Info().artifacts;
        const UserStats stats = User::instance->userStats;
        ContainedErrors errors;
        Click("Create");
        // The failed reply raises a single error, and the comparisons below show that nothing was
        // half applied before it.
        EXPECT_EQ(errors.Take().size(), 1U);
        EXPECT_TRUE(Shows("제작 실패 (연결이 원활하지 않습니다.): "));
        EXPECT_TRUE(Info().artifacts == owned);
        EXPECT_TRUE(User::instance->userStats == stats);
        EXPECT_TRUE(view.buttonCreate->interactable);
    };
    // The server makes these two next.
    User::instance->AddArtifact(
        MakeShared<ArtifactInfo>(ArtifactInfo{.uniqueId = "QuietBell", .level = 5, .grade = 2}));
    createFails();
    // The server still makes this artifact, but the client's table no longer knows it.
    ArtifactCsvData::dict.Erase("EmberBellows");
    createFails();
}

TEST_F(ArtifactViewTest, PricesAndGatesAtTheEndsOfTheGrades) {
    const struct {
        int grade, level;
        double fragments;
        int gems;
        std::string upgradePrice, evolvePrice, button, refusal;
    } cases[] = {
        {2, 3, 1199, 0, "1.200a", "400", "Upgrade", "유물 조각이 부족합니다."},
        {1, 10, 1e9, 0, "-", "100", "Upgrade", "더 이상 강화할 수 없습니다."},
        {1, 10, 0, 99, "-", "100", "Evolve", "보석이 부족합니다."},
        {3, 59, 0, 0, NumberHelper::GetNumString(std::pow(2.5, 58) * 300), "1,000", "Evolve",
         "영혼강화를 더 올려야 합니다."},
        {6, 210, 0, 9999, "-", "-", "Evolve", "보석이 부족합니다."},
        {6, 210, 0, 10'000, "-", "-", "Evolve", "더 이상 진화 할 수 없습니다."},
        {1, 1, 999, 0, "100", "100", "Create", "유물 조각이 부족합니다."},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(fmt::format("grade {}, level {}", each.grade, each.level));
        ArtifactInfo& artifact = *Info().artifacts.At("GoldenWick");
        artifact.grade = each.grade;
        artifact.level = each.level;
        Info().artifactFragment = each.fragments;
        Info().dia = each.gems;
        TapSlot(0);
        EXPECT_EQ(view.textUpgradePrice->text, each.upgradePrice);
        EXPECT_EQ(view.textEvolvePrice->text, each.evolvePrice);
        Click(each.button);
        EXPECT_TRUE(Shows(each.refusal));
        // The word stands for a failed request, so its absence shows that the refusal came before
        // anything was sent.
        EXPECT_FALSE(Shows("실패"));
    }
}

TEST_F(ArtifactViewTest, ADestroyedScreenLeavesNoSelectionAndNoListener) {
    TapSlot(0);
    DestroyImmediate(Ref<GameObject>(&view.Owner()));
    // The selection and the event are static and outlive the screen; what stayed in them would
    // point to destroyed objects.
    EXPECT_FALSE(Artifact::selecectedArtifact);
    EXPECT_TRUE(Artifact::eventSelectArtifact.Empty());
}

}  // namespace
}  // namespace lantern
