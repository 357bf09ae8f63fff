/*
 * Plays the pet menu by tapping through the running game, then compares the menu's texts, colours
 * and counts with the account. The menu is already open when a test body begins. One PetView is
 * shared by the whole test: its pets are the grid, and its selectedPet is the detail slot that
 * purchases, upgrades and draws have to keep in step. Server replies are held back or refused
 * where a test needs a late or a failed answer.
 */
#include "engine/ui/image.h"
#include "game/foundation/rules/tables/pet_csv_data.h"
#include "game/screens/pets/pet.h"
#include "game/screens/pets/pet_skill_item.h"
#include "game/screens/pets/pet_view.h"
#include "game/screens/screens_fixture.h"

namespace lantern {
namespace {

/// The first four pets have one star and 60 fragments.
class PetScreenTest : public ScreensTest {
protected:
    // The base constructor has finished by now, so the account is loaded and the battle paused
    // before this tap.
    PetScreenTest() { Tap("PetButton"); }

    static bool TicketsShow() { return !SearchShown({.path = "Tickets/Pouches"}).empty(); }

    // This initializer runs before the constructor body, so the view is looked up before PetButton
    // is tapped. That works because The also searches hidden objects.
    PetView& view = The<PetView>();
};

TEST_F(PetScreenTest, OpensFromStageFifteenWithOneSlotForEachPet) {
    EXPECT_EQ(view.pets.size(), PetCsvData::dict.size());
    // The constructor left the menu open. It has to close first, or IsRunning would be true
    // whatever the tap did.
    Tap("PetFrame/Frame/Close");
    Info().clearedStageNum = 14;
    Tap("PetButton");
    EXPECT_TRUE(Shows("스테이지 15에서 승리해야 펫 메뉴를 열 수 있습니다."));
    EXPECT_FALSE(view.IsRunning());
    Info().clearedStageNum = 15;
    Tap("PetButton");
    EXPECT_TRUE(view.IsRunning());
}

TEST_F(PetScreenTest, SlotsShowFragmentsAgainstTheNextStar) {
    // The first pet has a star, so its frame gives the colour expected of any slot with stars
    // above 0.
    const Color gold = view.pets[0]->imageFrame->color;
    // The number after the slash depends on both the pet and its stars: 10 for Fox and 15 for
    // Dragon at none, 75 for Dragon at two. At five stars Fox has no next star and shows (MAX)
    // instead.
    const std::tuple<const char*, int, int, const char*> cases[] = {
        {"Fox", 0, 7, "7/10"}, {"Dragon", 0, 7, "7/15"}, {"Dragon", 2, 1234, "1,234/75"}, {"Fox", 5, 40, "40(MAX)"}};
    for (const auto& [id, stars, fragments, text] : cases) {
        const auto record = MakeShared<PetInfo>(id, fragments);
        record->upgrade = stars;
        view.selectedPet->SetPetInfo(record);
        EXPECT_EQ(view.selectedPet->textCount->text, text);
        EXPECT_EQ(view.selectedPet->imageFrame->color == gold, stars > 0) << text;
        EXPECT_EQ(view.selectedPet->grades->GetComponentsInChildren<Image>().size(), stars) << text;
    }
}

TEST_F(PetScreenTest, RatesAreWholeOrPercentagesExceptForIngots) {
    // 0.05 is shown as the percentage 5 and 2.6 is rounded to 3, while the two ingot stats keep
    // their fraction. The description "{0}" leaves nothing but the formatted rate in the text.
    const std::tuple<UserStat, float, const char*> cases[] = {{UserStat::speedUp, 0.05F, "5"},
                                                              {UserStat::stageGoldUp, 2.6F, "3"},
                                                              {UserStat::multiplyIngot, 1.2F, "1.2"},
                                                              {UserStat::multiplyIngotBy6, 0.5F, "0.5"}};
    for (const auto& [stat, rate, text] : cases) {
        view.petSkills[0]->SetInfo(0, {.stats = {stat}, .rates = {rate}, .descs = {"{0}"}}, 0);
        EXPECT_EQ(view.petSkills[0]->textDesc->text, text);
    }
}

TEST_F(PetScreenTest, TheTicketsLieOverThePopupsAndGoWithTheFrame) {
    const Vec3 place = view.ticketFrame->Position();
    const Ref<GameObject> frame = view.Owner().Parent()->Parent();
    // The first round hides the outer frame directly and the second uses the Close button. The
    // tickets must vanish and return with the menu both times.
    for (const bool byItsButton : {false, true}) {
        for (const char* opener : {"Actions/Buy", "Pouch/Lotto"}) {
            Tap(opener);
            // An open popup finds the tickets moved to the end of the outer frame's children. The
            // move must not shift them on the screen, hence the comparison with the place noted at
            // the start.
            EXPECT_EQ(frame->Children().back(), view.ticketFrame);
            EXPECT_LT(glm::distance(view.ticketFrame->Position(), place), 0.01F);
            game.Press(Key::Escape);
        }
        // Another menu or a battle hides the frame without asking it.
        byItsButton ? Tap("PetFrame/Frame/Close") : frame->SetActive(false);
        EXPECT_FALSE(TicketsShow());
        Tap("PetButton");
        EXPECT_TRUE(TicketsShow());
    }
    EXPECT_EQ(view.ticketFrame->Parent(), view.Owner().Parent());
}

TEST_F(PetScreenTest, APurchaseCountsAsItWasSent) {
    for (const auto& [opener, button, reopener] : {std::tuple("Actions/Buy", "Stone10", "Actions/BuySelect"),
                                                   std::tuple("Actions/BuySelect", "Select1", "Actions/Buy")}) {
        Tap("Grid/Slot1");
        Tap(opener);
        // The reply is held while the popup is closed, another pet selected and the other popup
        // opened. What arrives late must be booked by what was sent, not by what is selected by
        // then.
        game.Http().Hold("/buyPetFragment");
        Tap(button);
        game.Press(Key::Escape);
        Tap("Grid/Slot2");
        Tap(reopener);
        Release();
        // Stone10 counts 10 towards the period. Select1 goes through the same address in the
        // second round and leaves the count at 10.
        EXPECT_EQ(User::instance->GetPeriodProduct("buyPetFragment"), 10);
        game.Press(Key::Escape);
    }
    // The first pet received both purchases, 60 + 10 + 1 = 71, though the second was selected when
    // each reply came. The second pet still has its 60.
    EXPECT_EQ(view.pets[0]->textCount->text, "71/20");
    EXPECT_EQ(view.selectedPet->textCount->text, "60/20");
}

TEST_F(PetScreenTest, AStarRaisesTheAccountAndARefusalChangesNothing) {
    const double haste = User::instance->GetUserStat(UserStat::earningHaste);
    Tap("Grid/Slot3");
    Tap("Actions/Upgrade");
    game.Server().RefuseNext("/upgradePet", "<color=red>no</color>");
    Tap("PopupPetUpgrade/*/Confirm");
    EXPECT_TRUE(Shows("펫 획득/진화 실패: <color=red>no</color>"));
    EXPECT_EQ(view.selectedPet->textCount->text, "60/20");

    // The refusal left the popup open, so Confirm can be tapped again. This time 20 of the 60
    // fragments are spent, and the 40 left are measured against the next star's 50.
    Tap("PopupPetUpgrade/*/Confirm");
    EXPECT_EQ(view.selectedPet->textCount->text, "40/50");
    EXPECT_EQ(User::instance->GetUserStat(UserStat::earningHaste), haste * 2);
}

TEST_F(PetScreenTest, DrawsReachTheDetailSlotOnlyForItsOwnPet) {
    Tap("Pouch/Lotto");
    // Draws go on until one hits the first pet, at most 40 times. Until then the detail slot must
    // keep that pet's name, whichever pet was drawn.
    for (int draw = 0; draw < 40 && view.pets[0]->Fragments() == 60; ++draw) {
        Tap("PopupPetLotto/*/Confirm");
        EXPECT_EQ(view.selectedPet->textName->text, "불여우");
        game.Press(Key::Escape);
    }
    EXPECT_NE(view.selectedPet->textCount->text, "60/20");
    EXPECT_EQ(view.selectedPet->textCount->text, view.pets[0]->textCount->text);
}

TEST_F(PetScreenTest, ADrawOfAnUnknownPetIsAFailure) {
    // No row answers to its former unique id any more, so the pet named in the reply cannot be
    // found.
    for (auto& [id, row] : PetCsvData::dict) row.uniqueId = "Old" + id;
    ContainedErrors errors;
    Tap("Pouch/Lotto");
    Tap("PopupPetLotto/*/Confirm");
    EXPECT_TRUE(Shows("펫조각 구입 실패 (연결이 원활하지 않습니다.): "));
    EXPECT_EQ(errors.Take().size(), 1);
    EXPECT_FALSE(Shows("펫조각 획득!"));
    EXPECT_EQ(Info().myPets.size(), 4);
    for (const auto& pet : Info().myPets) EXPECT_EQ(pet->fragmentCount, 60);
}

}  // namespace
}  // namespace lantern
