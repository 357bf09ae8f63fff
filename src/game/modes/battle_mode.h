#pragma once

#include <array>
#include <vector>

#include "engine/core/math.h"
#include "engine/scene/component.h"

namespace lantern {

class AttributeContainer;
struct CharacterBuild;
struct CharacterCsvData;

/// What the stage loop, the dungeons and PVP have in common: two teams on the one battlefield, a count of each
/// team's living members, and a pause between the end of a fight and what follows it. Team 0 is the player's
/// line-up, which the profile owns; team 1 is made and destroyed here. Summons belong to neither.
class BattleMode : public Component {
public:
    static constexpr int kVictory = 1;
    static constexpr int kDefeat = 0;
    /// The profile's line-ups.
    static constexpr int kStageTeam = 0;
    static constexpr int kPvpTeam = 1;
    static constexpr int kDungeonTeam = 3;

    FIELDS(BattleMode, Component)

    std::array<int, 2> currentTeamMemberCount{};
    std::array<std::vector<Ref<AttributeContainer>>, 2> battleCharacters;
    /// Game seconds left of the pause after a fight; 0 while none runs.
    float remainEndTime = 0;
    /// Of the fight that ended last.
    int result = kDefeat;

    /// Clears the battlefield and sends this mode's line-up home, fit for the next fight.
    virtual void Reset();

protected:
    static constexpr float kGiveUpPreEndTime = 0.1F;
    /// Game seconds from the reply to a defeat to the advert that may follow it.
    static constexpr float kAdvertDelay = 2;

    static Quat FacingEnemies() { return FromEuler({0, 90, 0}); }
    static Quat FacingLineUp() { return FromEuler({0, 270, 0}); }
    static Vec3 HomeOf(const AttributeContainer& member);

    virtual void OnDieTeam0() = 0;
    virtual void OnDieTeam1() = 0;

    /// Brings that line-up onto the field, where it stands, and takes everyone else off.
    void FieldLineUp(int teamType);
    void SpawnMonster(const CharacterBuild& build, const CharacterCsvData& row, Vec3 position);
    /// Enters a character whose stats are bound in team 1.
    void AddEnemy(const Ref<AttributeContainer>& enemy);
    /// Destroys team 1, and takes away the projectiles and floating texts of the fight against it.
    void ClearWave();

    /// Stops a member's fighting, with her cool-downs running on, and sends her to `destination` at her own height.
    static void CallBack(AttributeContainer& member, Vec3 destination);
    /// Calls the living members home, and their summons with them.
    void GatherAtHome();
    /// Whether no living member is still walking. Those who have arrived turn to the enemies' side.
    bool FinishGathering();
    /// Lets the living members and their summons fight again.
    void Engage();

    std::vector<Ref<AttributeContainer>> Living(int team) const;
    /// Counts the pause down by this frame. True in the frame in which it runs out.
    bool PauseEnds();

private:
    void OnResurrectTeam0() { ++currentTeamMemberCount[0]; }
    void OnResurrectTeam1() { ++currentTeamMemberCount[1]; }
    void DestroyEnemies();
    void StopCounting(const AttributeContainer& fighter);
};

}  // namespace lantern
