/*
 * Tests buying, drawing and upgrading pets and turning spare fragments into tickets, on an account
 * that has pets from the start. Each test edits the stored account to the amounts it needs, sends
 * requests, and reads the result through a fresh Info(). The sums depend on the order of requests,
 * since stones, fragments and the day's limit carry over from one to the next.
 */
#include <map>

#include "standin/server_fixture.h"

namespace lantern::standin {
namespace {

/// The first four pets have one star and 60 fragments; the dragon, of rank A, has no record.
class PetActionsTest : public ServerTest {
protected:
    PetActionsTest() { Join("advanced"); }

    // Type 0 pays with stones and type 1 with tickets; actions that need fewer fields are sent the
    // same object.
    static Json Order(const char* id, int count = 1, int type = 0) {
        return Json::Object({{"uniqueId", id}, {"count", count}, {"type", type}});
    }
    UserInfo Info() { return Stored()->userInfo; }
};

TEST_F(PetActionsTest, EveryActionNeedsStageFifteen) {
    // Five stars let the Owl's fragments be exchanged, so that the stage remains the one reason
    // for a refusal below.
    Edit([](UserInfo& info) { info.myPets[1]->upgrade = 5; });
    const std::pair<const char*, const char*> requests[] = {
        {"/buyPetFragment", "Fox"}, {"/lottoPet", ""}, {"/upgradePet", "Fox"}, {"/changePetSelect", "Owl"}};
    Edit([](UserInfo& info) { info.clearedStageNum = 14; });
    for (const auto& [path, id] : requests) Refused(path, Order(id));
    Edit([](UserInfo& info) { info.clearedStageNum = 15; });
    for (const auto& [path, id] : requests) Accepted(path, Order(id));
}

TEST_F(PetActionsTest, OneKindOfStonePaysForThirtyFragmentsADay) {
    // An unknown pet, a negative count, a count of 5 and a type of 2 are refused; the counts
    // accepted in these tests are 1 and 10.
    for (const Json& order : {Order("Nobody"), Order("Fox", -10), Order("Fox", 5), Order("Fox", 1, 2)})
        Refused("/buyPetFragment", order);
    // Together the stones would cover the price of 10, but one kind has to pay all of it.
    Edit([](UserInfo& info) { info.stone = info.highStone = 9; });
    Refused("/buyPetFragment", Order("Dragon", 10));

    Edit([](UserInfo& info) { info.stone = info.highStone = 25; });
    // Two bundles take stone from 25 to 5. That is too little for the third, which takes its whole
    // price from highStone, leaving 15.
    for (int bundle = 0; bundle < 3; ++bundle) Accepted("/buyPetFragment", Order("Dragon", 10));
    EXPECT_EQ(Info().stone, 5);
    EXPECT_EQ(Info().highStone, 15);
    Refused("/buyPetFragment", Order("Dragon"));
    // The limit of 30 holds for stones alone, so tickets still buy: 10 of 100 are spent, and the
    // new record reaches 30 + 10 fragments.
    Accepted("/buyPetFragment", Order("Dragon", 10, 1));
    EXPECT_EQ(Info().petSelectTicket, 90);
    EXPECT_EQ(Info().myPets.at(4)->fragmentCount, 40);
}

TEST_F(PetActionsTest, FragmentsBuyStarsAndOnlyThenTickets) {
    Refused("/upgradePet", Order("Dragon"));
    // The first four numbers are the prices of stars two to five. The last 14 are left over for
    // the exchange.
    Edit([](UserInfo& info) { info.myPets[0]->fragmentCount = 20 + 50 + 100 + 150 + 14; });
    for (int star = 2; star <= 5; ++star) {
        Refused("/changePetSelect", Order("Fox"));
        Accepted("/upgradePet", Order("Fox"));
    }
    Refused("/upgradePet", Order("Fox"));
    // Five tickets would need 15 fragments at three each, one more than the 14 left. A single
    // ticket then leaves 11.
    for (const int tickets : {5, -1}) Refused("/changePetSelect", Order("Fox", tickets));
    Accepted("/changePetSelect", Order("Fox"));
    EXPECT_EQ(Info().myPets[0]->fragmentCount, 11);
    EXPECT_EQ(Info().petSelectTicket, 101);
}

TEST_F(PetActionsTest, PouchesGiveWhatTheyReportUntilTheyRunOut) {
    // Without earlier records, the stored fragments must equal the sum of what the pouches
    // reported.
    Edit([](UserInfo& info) { info.myPets.clear(); });
    std::map<std::string, int> reported, stored;
    for (int pouch = 0; pouch < 100; ++pouch) {
        const Json reply = Accepted("/lottoPet");
        reported[reply.At("uniqueId").AsString()] += reply.At("count").AsInt();
    }
    Refused("/lottoPet");
    for (const UserInfo info = Info(); const auto& pet : info.myPets) stored[pet->uniqueId] = pet->fragmentCount;
    EXPECT_EQ(stored, reported);
    EXPECT_EQ(stored.size(), 8);
}

}  // namespace
}  // namespace lantern::standin
