// Pets: buying and drawing fragments, and spending them on stars and tickets.

#include "game/character/rules/pet_rules.h"
#include "game/foundation/rules/tables/pet_csv_data.h"
#include "standin/server/action.h"
#include "standin/server/rewards.h"

namespace lantern::standin {
namespace {

// Runs the pet economy: fragments are bought for stones or select tickets or drawn by lot, then
// spent on stars or turned back into select tickets. Every handler first checks that pets are
// open, and reaches the pet through RecordOf, which creates a missing record. Fragments always sit
// on the pet they belong to. Upgrading uses them until the pet has its highest star, and only from
// then on can they be exchanged.
constexpr double kCommonPetWeight = 3;
// Weights apply to each pet, not to the group, so one common pet is three times as likely as one
// rare pet.
constexpr double kRarePetWeight = 1;
constexpr int kPouchSizes[] = {2, 3, 5, 10};
// Pairs with the sizes above by index. The weights add up to 100, and an average pouch holds 0.8 +
// 1.05 + 1 + 0.5 = 3.35 fragments.
constexpr double kPouchSizeWeights[] = {40, 35, 20, 5};

void RequirePetsOpen(const UserInfo& info) {
    Require(info.clearedStageNum >= kPetOpenStage, "스테이지 15에서 승리해야 합니다.");
}

/// A pet without a record gets an empty one, which a refusal discards with the rest.
PetInfo& RecordOf(UserInfo& info, const PetCsvData& row) {
    for (const auto& pet : info.myPets) {
        if (pet->uniqueId == row.uniqueId) return *pet;
    }
    // The reference is to the shared record, not to the list's slot, so it stays valid when the
    // list grows.
    return *info.myPets.emplace_back(MakeShared<PetInfo>(row.uniqueId, 0));
}

/// Each popup offers a single one and a bundle.
int OneOrBundle(const Request& request, int bundle) {
    const int count = request.Int("count");
    Require(count == 1 || count == bundle);
    return count;
}

void SpendFragments(PetInfo& pet, int price) {
    Require(pet.fragmentCount >= price, "펫조각이 부족합니다.");
    pet.fragmentCount -= price;
}

void BuyPetFragment(Call& call) {
    UserInfo& info = call.Info();
    RequirePetsOpen(info);
    const int count = OneOrBundle(call.request, 10);
    if (static_cast<PetPayment>(call.request.Int("type", 0, 1)) == PetPayment::Select) {
        Spend(info, RewardType::petSelectTicket, count);
    } else {
        // The two stones are never mixed. With 4 stone and 20 highStone a bundle of 10 costs 10
        // highStone; with 4 and 8 the charge falls to stone.
        const bool paysHigh = info.stone < count && info.highStone >= count;
        Spend(info, paysHigh ? RewardType::highStone : RewardType::stone, count);
        // The purchase is added before the test, so the daily limit covers the total including
        // this one. Select tickets skip this counter.
        int& bought = info.periodProducts[kPetFragmentCounter];
        bought += count;
        Require(bought <= kDailyPetFragments, "하루에 최대 30개까지만 구입할 수 있습니다.");
    }
    RecordOf(info, call.request.Lookup("uniqueId", PetCsvData::dict)).fragmentCount += count;
}

const PetCsvData& DrawPet(Dice& dice) {
    std::vector<const PetCsvData*> rows;
    std::vector<double> weights;
    // Rows and weights are filled in step, so the index drawn from the weights picks the matching
    // row.
    for (const auto& [id, row] : PetCsvData::dict) {
        rows.push_back(&row);
        weights.push_back(IsRarePet(row) ? kRarePetWeight : kCommonPetWeight);
    }
    return *rows.at(dice.Weighted(weights));
}

void LottoPet(Call& call) {
    RequirePetsOpen(call.Info());
    Spend(call.Info(), RewardType::petLottoTicket, 1);
    const PetCsvData& row = DrawPet(call.dice);
    const int count = kPouchSizes[call.dice.Weighted(kPouchSizeWeights)];
    RecordOf(call.Info(), row).fragmentCount += count;
    call.Reply("uniqueId", row.uniqueId);
    call.Reply("count", count);
}

void UpgradePet(Call& call) {
    RequirePetsOpen(call.Info());
    const PetCsvData& row = call.request.Lookup("uniqueId", PetCsvData::dict);
    PetInfo& pet = RecordOf(call.Info(), row);
    Require(pet.upgrade < GameConst::PetMaxUpgrade, "더 이상 진화할 수 없습니다.");
    // The price depends on the star count before the upgrade, so it must be taken before the
    // increment.
    SpendFragments(pet, PetStarPrice(row, pet.upgrade));
    ++pet.upgrade;
}

void ChangePetSelect(Call& call) {
    RequirePetsOpen(call.Info());
    const int tickets = OneOrBundle(call.request, 5);
    PetInfo& pet = RecordOf(call.Info(), call.request.Lookup("uniqueId", PetCsvData::dict));
    // At this star count UpgradePet refuses the pet, so the exchange takes no fragments that an
    // upgrade could still use.
    Require(pet.upgrade >= GameConst::PetMaxUpgrade, "5성 펫의 조각만 교환할 수 있습니다.");
    SpendFragments(pet, tickets * kFragmentsPerSelectTicket);
    Grant(call, {RewardType::petSelectTicket, static_cast<double>(tickets)});
}

const Action kActions[] = {
    {"/buyPetFragment", BuyPetFragment},
    {"/lottoPet", LottoPet},
    {"/upgradePet", UpgradePet},
    {"/changePetSelect", ChangePetSelect},
};

}  // namespace
}  // namespace lantern::standin
