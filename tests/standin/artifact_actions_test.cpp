/*
 * Creates, upgrades and evolves artifacts through requests, setting levels and fragments directly
 * before each step. Every limit is tried from both sides, so that a refusal can be put down to one
 * cause.
 */
#include "standin/server_fixture.h"

namespace lantern::standin {
namespace {

using ArtifactActionsTest = ServerTest;

TEST_F(ArtifactActionsTest, CreationFillsTheFirstGapAtThatRowsPriceUntilAllAreOwned) {
    Join("advanced");
    Edit([](UserInfo& info) {
        info.artifacts.Erase("OldJournal");
        // Pays the 40 for the missing artifact and leaves 999, which is too little for the next
        // one.
        info.artifactFragment = 40 + 999;
    });
    EXPECT_EQ(Accepted("/createArtifact").At("newArtifact"),
              Json::Object({{"uniqueId", "OldJournal"}, {"level", 1}, {"grade", 1}}));
    EXPECT_EQ(Refused("/createArtifact"), "유물 조각이 부족합니다.");

    Edit([](UserInfo& info) { info.artifactFragment = 1e6; });
    for (int missing = 8; missing > 0; --missing) Accepted("/createArtifact");
    Refused("/createArtifact");
}

TEST_F(ArtifactActionsTest, EachGradeStopsAtItsLevelUntilItIsEvolved) {
    Join("advanced");
    const Json wick = Json::Object({{"uniqueId", "GoldenWick"}});
    const int gems = Stored()->userInfo.dia;
    for (const int top : {10, 30, 60, 100, 150, 210}) {
        SCOPED_TRACE(top);
        Edit([top](UserInfo& info) {
            // One level below the grade's top: the upgrade first fails for want of fragments, then
            // succeeds, then fails at the top. Evolving is refused before that upgrade and
            // accepted after it, except at 210, the last top.
            info.artifacts.At("GoldenWick")->level = top - 1;
            info.artifactFragment = 0;
        });
        Refused("/upgradeArtifact", wick);
        Edit([](UserInfo& info) { info.artifactFragment = 1e100; });
        Refused("/evolveArtifact", wick);
        Accepted("/upgradeArtifact", wick);
        Refused("/upgradeArtifact", wick);
        if (top < 210) Accepted("/evolveArtifact", wick);
    }
    Refused("/evolveArtifact", wick);
    EXPECT_EQ(gems - Stored()->userInfo.dia, 100 + 400 + 1000 + 1800 + 2800);
    Refused("/upgradeArtifact", Json::Object({{"uniqueId", "StarMap"}}));
}

}  // namespace
}  // namespace lantern::standin
