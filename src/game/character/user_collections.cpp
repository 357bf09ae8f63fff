// The profile's share of pets and artifacts, which raise the whole account.

#include "game/character/adventure.h"
#include "game/character/attribute_container.h"
#include "game/character/rules/account_stats.h"
#include "game/character/rules/artifact_info.h"
#include "game/character/rules/character_info.h"
#include "game/character/rules/collection_prices.h"
#include "game/character/rules/pet_info.h"
#include "game/foundation/rules/tables/artifact_csv_data.h"
#include "game/foundation/rules/tables/pet_csv_data.h"
#include "game/profile/user.h"

namespace lantern {
namespace {

/// Runes draw their attack from the account's attack stat, so they take a change of it now and not at the next
/// login. Items read the account stats only when they are priced or previewed.
void FollowAccountStat(User& user, UserStat stat) {
    if (stat != UserStat::attack) return;
    for (const auto& [id, attr] : user.myAttrs) {
        if (attr->myCharacterIdx < 0) continue;
        for (const auto& rune : attr->characterInfo()->runes) {
            if (rune) attr->RefreshRuneValues(rune, RuneInfo::kKeepOption);
        }
    }
}

/// A new bonus is folded into the account stats as a login folds them: artifacts add to the start value first, pets
/// multiply it next, adventures come last. Adding an artifact level on top of a stat that a pet had multiplied
/// would give less than the next login, and less than the server pays.
void Recount(User& user, UserStat stat, bool resetItems = false) {
    user.userStats = AccountStats(*user.userInfo);
    if (resetItems) user.ResetAllItems();
    FollowAccountStat(user, stat);
    user.CallEventChangeUserStat(stat);
}

}  // namespace

void User::AddPetInfo(Shared<PetInfo> petInfo) {
    userInfo->myPets.push_back(std::move(petInfo));
}

Shared<PetInfo> User::GetPetInfoByUniqueId(const std::string& uniqueId) const {
    for (const auto& pet : userInfo->myPets) {
        if (pet->uniqueId == uniqueId) return pet;
    }
    return nullptr;
}

void User::UpgradePet(const Shared<PetInfo>& petInfo) {
    petInfo->Init();
    const PetCsvData& row = *petInfo->csvData;
    const int slot = petInfo->upgrade;
    const bool isFlat = row.types.at(slot) == AdventureCsvData::UpgradeType::statAllAdd;
    ++petInfo->upgrade;
    if (isFlat) userInfo->AddStatAllAdd(row.attributes.at(slot), row.rates.at(slot));
    if (row.types.at(slot) == AdventureCsvData::UpgradeType::userStat) Recount(*this, row.stats.at(slot));
}

void User::AddArtifact(Shared<ArtifactInfo> artifactInfo) {
    artifactInfo->Init();
    if (userInfo->artifacts.Contains(artifactInfo->uniqueId)) {
        throw Error("the artifact \"{}\" is owned already", artifactInfo->uniqueId);
    }
    userInfo->artifacts[artifactInfo->uniqueId] = artifactInfo;
    Recount(*this, artifactInfo->csvData->stat, true);
    EventChangeArtifacts.Raise();
}

void User::UpgradeArtifact(const std::string& uniqueId) {
    ArtifactInfo& artifact = *userInfo->artifacts.At(uniqueId);
    artifact.Init();
    ++artifact.level;
    Recount(*this, artifact.csvData->stat, true);
    EventChangeArtifacts.Raise();
}

void User::EvolveArtifact(const std::string& uniqueId) {
    ++userInfo->artifacts.At(uniqueId)->grade;
    EventChangeArtifacts.Raise();
}

void User::BreakthroughArtifact(const std::string&) {
    EventChangeArtifacts.Raise();
}

void User::RecalcUpgradeAdventure(const Adventure& adventure) {
    if (const auto stat = ApplyNewestAdventureLevel(userStats, *adventure.adventureInfo)) Recount(*this, *stat);
}

int User::GetArtifactEvolvePrice(const ArtifactInfo& artifactInfo) const {
    return ArtifactEvolvePrice(artifactInfo);
}

double User::GetArtifactUpgradePrice(const ArtifactInfo& artifactInfo) const {
    return ArtifactUpgradePrice(artifactInfo);
}

double User::GetArtifactCreatePrice(int grade) const {
    return ArtifactCreatePrice(grade);
}

int User::GetArtifactBreakthroughPrice(const ArtifactInfo&) const {
    return kArtifactBreakthroughPrice;
}

double User::GetRuneUpgradePrice(const RuneInfo& runeInfo, int addUpgrade) const {
    return RuneUpgradePrice(runeInfo, addUpgrade);
}

double User::GetRunePolishPrice(const RuneInfo& runeInfo, int addPolish) const {
    return RunePolishPrice(runeInfo, addPolish);
}

}  // namespace lantern
