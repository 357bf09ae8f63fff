/*
 * Keeps a slot's two pointers, the player's record and the table row, in step and redraws the slot
 * from them. SetPetInfo, SetEmptyPetInfo and Mirror end in Redraw, which needs a table row but
 * copes without a record. Mirrored slots share one record, yet a change to it shows only in a slot
 * that is drawn again.
 */
#include "game/screens/pets/pet.h"

#include "engine/core/number_format.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/character/rules/pet_rules.h"
#include "game/foundation/rules/tables/pet_csv_data.h"
#include "game/profile/user.h"
#include "game/screens/icons/character_icon_system.h"
#include "game/screens/icons/character_icon_ui.h"

namespace lantern {
namespace {

constexpr Color kObtainedFrame{247 / 255.F, 218 / 255.F, 93 / 255.F};
constexpr Color kUnobtainedFrame{154 / 255.F, 147 / 255.F, 119 / 255.F};

}  // namespace

REGISTER_COMPONENT(Pet);

void Pet::Awake() {
    if (imageNotice) imageNotice->Owner().SetActive(false);
}

int Pet::GetUpgradePrice(const PetInfo& record) {
    return PetStarPrice(*record.csvData, record.upgrade);
}

int Pet::GetUpgradePrice(const PetCsvData& csvData) {
    return PetStarPrice(csvData, 0);
}

int Pet::Stars() const {
    return petInfo ? petInfo->upgrade : 0;
}

int Pet::Fragments() const {
    return petInfo ? petInfo->fragmentCount : 0;
}

int Pet::NextStarPrice() const {
    // Without a record the price is that of the first star, as for a record with no stars.
    return petInfo ? GetUpgradePrice(*petInfo) : GetUpgradePrice(*petCsvData);
}

void Pet::SetGrades(int grade) const {
    ShowStars(*grades, grade);
}

void Pet::SetPetInfo(Shared<PetInfo> record) {
    petInfo = std::move(record);
    petCsvData = petInfo->csvData;
    Redraw();
}

void Pet::SetEmptyPetInfo(const PetCsvData& csvData) {
    petInfo = nullptr;
    petCsvData = &csvData;
    Redraw();
}

void Pet::Mirror(const Pet& other) {
    petInfo = other.petInfo;
    petCsvData = other.petCsvData;
    Redraw();
}

void Pet::AddFragments(int count) {
    // The lookup goes by table key and not by petInfo, so a slot drawn as empty still finds a
    // record that the user has gained since.
    Shared<PetInfo> record = User::instance->GetPetInfoByUniqueId(petCsvData->uniqueId);
    if (!record) {
        record = MakeShared<PetInfo>(petCsvData->uniqueId, 0);
        User::instance->AddPetInfo(record);
    }
    // A negative count spends. The popups that spend compare the price with Fragments before they
    // send their request.
    record->fragmentCount += count;
    SetPetInfo(std::move(record));
}

void Pet::Redraw() const {
    imageIcon->sprite = CharacterIconSystem::instance->GetIconSprite(petCsvData->image);
    textName->text = petCsvData->name;
    SetGrades(Stars());
    const std::string held = FormatGrouped(Fragments());
    // With 12 fragments and a price of 30 this reads "12/30". At PetMaxUpgrade no next star
    // exists, and it reads "12(MAX)".
    textCount->text = Stars() < GameConst::PetMaxUpgrade ? fmt::format("{}/{}", held, NextStarPrice()) : held + "(MAX)";
    if (imageFrame) imageFrame->color = Stars() >= 1 ? kObtainedFrame : kUnobtainedFrame;
}

}  // namespace lantern
