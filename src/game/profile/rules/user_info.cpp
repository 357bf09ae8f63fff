/*
 * Changes the account's roster, line-ups and flat stat bonuses in memory. A new character is first
 * added with AddMyCharacter, then entered with EnlistNewestCharacter, which takes the last one in
 * the list.
 */
#include "game/profile/rules/user_info.h"

#include "game/foundation/rules/game_const.h"

namespace lantern {

UserInfo::UserInfo() : stone(GameConst::StartSoulStone) {}

void UserInfo::AddMyCharacter(Shared<CharacterInfo> characterInfo) {
    myCharacters.push_back(std::move(characterInfo));
}

void UserInfo::AddStatAllAdd(AttributeType attributeType, double value) {
    // Listeners get the new total, not the amount added; an attribute outside the list throws
    // before anything changes.
    const double total = statAllAdd.at(ToInt(attributeType)) += value;
    EventChangeStatAllAdd.Raise(attributeType, total);
}

bool UserInfo::EnlistNewestCharacter() {
    // The newest character is already counted, so a roster of exactly TeamCharacterCount still
    // qualifies.
    if (myCharacters.empty() || std::ssize(myCharacters) > GameConst::TeamCharacterCount) return false;
    for (int teamType = 0; teamType < TeamInfo::kTeamCount; ++teamType) {
        myTeams.push_back({teamType, myCharacters.back()->characterIdx});
    }
    return true;
}

}  // namespace lantern
