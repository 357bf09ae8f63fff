#pragma once

// The gates and prices of pets, for the pet screen and the server alike.

namespace lantern {

struct PetCsvData;

/// The stage whose win opens the pet menu.
inline constexpr int kPetOpenStage = 15;
/// How many fragments soul stones can buy in a day, and the period counter that holds today's.
inline constexpr int kDailyPetFragments = 30;
inline constexpr const char* kPetFragmentCounter = "buyPetFragment";
inline constexpr int kFragmentsPerSelectTicket = 3;

/// What fragments are bought with: soul stones of either kind, or select tickets.
enum class PetPayment { Stone = 0, Select = 1 };

bool IsRarePet(const PetCsvData& pet);
/// The fragments that the star after `stars` takes; 0 when there is none. The first star obtains the pet.
int PetStarPrice(const PetCsvData& pet, int stars);

}  // namespace lantern
