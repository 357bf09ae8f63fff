/*
 * Checks the generator of spoiled replies: its seed decides the output, its second argument sets
 * how many replies in a hundred are spoiled, and `changes` tells what was done to the latest one.
 * The tests sort changes by their wording, "where: what", so a new wording in the generator has to
 * be matched here. Fixed seeds make the counted results repeat from run to run.
 */
#include "play/hostile_replies.h"

#include <gmock/gmock.h>

#include <map>
#include <set>

#include "engine/core/json.h"

namespace lantern {
namespace {

using testing::IsEmpty;
using testing::Not;

/// Four levels deep, with ids, numbers, texts, flags and lists, and no value that a spoiled one could equal.
constexpr const char* kReply =
    R"({"success":true,"serverTime":"2026-03-11 12:00:00","updateUserInfo":{"gold":1.5e30,"dia":42},)"
    R"("pvpUser1":{"userIdx":77,"teamCharacters":[{"uniqueId":"Archer","level":30,)"
    R"("equippedItems":[{"itemId":"sword_3","grade":2,"enchantGrades":[1,2,3]}]}]}})";

/// The depth of a change, from where it was made: "a.b[2].c" is four deep.
std::size_t DepthOf(const std::string& change) {
    // Cuts at the first colon, so that dots and brackets in the new value are not counted as part
    // of the path.
    const std::string where = change.substr(0, change.find(':'));
    // One for the top level and one more for each dot or bracket:
    // "pvpUser1.teamCharacters[0].level" has two dots and one bracket, so it is four deep.
    return 1 + std::ranges::count(where, '.') + std::ranges::count(where, '[');
}

TEST(HostileRepliesTest, TheSameSeedSpoilsTheSameWay) {
    HostileReplies first(5);
    HostileReplies second(5);
    HostileReplies other(6);
    std::vector<std::string> fromFirst;
    std::vector<std::string> fromOther;
    for (int reply = 0; reply < 50; ++reply) {
        fromFirst.push_back(first.Spoil(kReply));
        // Both generators must be called equally often, since each call moves them on to a
        // different result.
        EXPECT_EQ(second.Spoil(kReply), fromFirst.back());
        EXPECT_EQ(second.changes, first.changes);
        fromOther.push_back(other.Spoil(kReply));
    }
    // The whole runs are compared, as two seeds may by chance spoil a single reply alike.
    EXPECT_NE(fromOther, fromFirst);
}

TEST(HostileRepliesTest, EverySpoiledReplyIsChangedAndSaysHow) {
    HostileReplies hostile(1, 100);
    for (int reply = 0; reply < 300; ++reply) {
        const std::string body = hostile.Spoil(kReply);
        // Stops the test when the list is empty, because `front()` is called on it below.
        ASSERT_THAT(hostile.changes, Not(IsEmpty())) << body;
        EXPECT_NE(body, kReply) << testing::PrintToString(hostile.changes);
        // Only a body that is spoiled as a whole may be no JSON object.
        const auto parsed = Json::TryParse(body);
        if (hostile.changes.front().find("the body is") == std::string::npos &&
            hostile.changes.front().find("cut short") == std::string::npos) {
            ASSERT_TRUE(parsed && parsed->IsObject()) << body;
        }
    }
}

TEST(HostileRepliesTest, ReachesEveryDepthWithEveryKindOfChange) {
    HostileReplies hostile(2, 100);
    std::set<std::size_t> depths;
    std::map<std::string, int> kinds;
    for (int reply = 0; reply < 2000; ++reply) {
        hostile.Spoil(kReply);
        for (const std::string& change : hostile.changes) {
            // A change to the whole body has no path, so it is counted before the depth is taken.
            if (change.starts_with("the body") || change.starts_with("cut short")) {
                ++kinds["whole body"];
                continue;
            }
            depths.insert(DepthOf(change));
            // Skips the colon and the space: "updateUserInfo.gold: 1e+308" leaves "1e+308". Texts
            // keep their quotes, which is why "NaN" is compared with them.
            const std::string what = change.substr(change.find(": ") + 2);
            if (what == "dropped") {
                ++kinds["dropped"];
            } else if (what.starts_with("unknown ")) {
                ++kinds["unknown id"];
            } else if (what == "1e+308" || what == "-0" || what == "\"NaN\"" || what == "9223372036854775807") {
                ++kinds["extreme"];
            } else if (what == "null" || what == "[]" || what == "\"한글\"") {
                ++kinds["another type"];
            }
        }
    }
    // "pvpUser1.teamCharacters[0].equippedItems[0].enchantGrades[1]" lies seven deep.
    for (std::size_t depth = 1; depth <= 7; ++depth) EXPECT_TRUE(depths.contains(depth)) << depth;
    // `kinds[kind]` adds a zero for a kind that never came up, so the check fails and names it.
    for (const char* kind : {"whole body", "dropped", "unknown id", "extreme", "another type"})
        EXPECT_GT(kinds[kind], 0) << kind;
}

TEST(HostileRepliesTest, SparesSomeRepliesAndWhatIsNoJson) {
    HostileReplies hostile(3, 35);
    int spoiled = 0;
    for (int reply = 0; reply < 1000; ++reply) {
        if (hostile.Spoil(kReply) != kReply) ++spoiled;
    }
    // At 35 in a hundred about 350 of the 1000 are expected, with a standard deviation of about
    // 15, so these bounds leave ample room.
    EXPECT_GT(spoiled, 250);
    EXPECT_LT(spoiled, 450);

    HostileReplies always(3, 100);
    // Even when every reply is to be spoiled, text that is not JSON comes back as it was.
    EXPECT_EQ(always.Spoil("not json"), "not json");
    EXPECT_THAT(always.changes, IsEmpty());
}

}  // namespace
}  // namespace lantern
