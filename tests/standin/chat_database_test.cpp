/*
 * Pushes chat messages through the server and reads them back as the chat database's children. The
 * fixture's `Message` builds one in the joined player's own name, which the refusal test then
 * spoils in one respect at a time.
 */
#include "standin/server_fixture.h"

namespace lantern::standin {
namespace {

using testing::SizeIs;

class ChatDatabaseTest : public ServerTest {
protected:
    ChatDatabaseTest() { Join(); }

    Json Message(const std::string& text) {
        const UserInfo info = Stored()->userInfo;
        return Json::Object(
            {{"userNickName", info.userNickName}, {"message", text}, {"userIdx", info.userIdx}, {"time", "noon"}});
    }
    static Json Pushing(Json value) { return Json::Object({{"path", "chat/worldChat"}, {"value", std::move(value)}}); }
    Json Last() {
        return Accepted("/chatDatabase/last", Json::Object({{"path", "chat/worldChat"}, {"limit", 20}})).At("children");
    }
};

TEST_F(ChatDatabaseTest, AnotherPlayerReadsTheNewestTwentyOldestFirst) {
    // With no messages the children are null, not an empty object.
    EXPECT_TRUE(Last().IsNull());
    for (int number = 1; number <= 25; ++number)
        Accepted("/chatDatabase/push", Pushing(Message(std::to_string(number))));

    // Joining again switches the fixture to a second player, who reads what the first wrote: of 25
    // messages the last 20, so 6 to 25.
    Join();
    const auto children = Last().Members();
    ASSERT_THAT(children, SizeIs(20));
    EXPECT_EQ(children.front().second.At("message"), Json("6"));
    EXPECT_EQ(children.back().second.At("message"), Json("25"));
    EXPECT_TRUE(std::ranges::is_sorted(children, {}, &Json::Member::first));
}

TEST_F(ChatDatabaseTest, NobodyWritesUnderAnotherNameOrWhileBlocked) {
    // Each value breaks one rule: a foreign nickname, a foreign number, a text of 600 characters,
    // or no object at all.
    for (const Json& value : {Message("hi").Set("userNickName", "운영자"), Message("hi").Set("userIdx", 999),
                              Message(std::string(600, 'x')), Json("text")}) {
        Refused("/chatDatabase/push", Pushing(value));
    }
    Edit([](UserInfo& info) { info.chatBlock = 1; });
    Refused("/chatDatabase/push", Pushing(Message("hi")));
    EXPECT_TRUE(Last().IsNull());
}

}  // namespace
}  // namespace lantern::standin
