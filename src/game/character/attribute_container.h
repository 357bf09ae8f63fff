#pragma once

#include <string>

#include "engine/core/event.h"
#include "engine/core/shared.h"
#include "engine/scene/component.h"
#include "game/character/rules/stat_sheet.h"

namespace lantern {

class Adventure;
class AdventureContainer;
class Eyer;
class Life;
class Mover;
class SkillUser;
class TalentContainer;
struct BattleUserInfo;
struct CharacterInfo;
struct UserInfo;

/// The stat block of a battle character. It ties the character's numbers (see `StatSheet`) to its life, its
/// stored record and its account, and announces every change of progression. Bind the account first, then
/// the record, and the table row last, because that rebuilds the stats.
class AttributeContainer : public Component, public StatSheet {
public:
    /// The refusals of `EquipItem`.
    static constexpr int kNotOwned = -3;
    static constexpr int kLevelTooLow = -2;
    /// The refusal of `UnequipItem`.
    static constexpr int kNotWorn = -1;

    /// The position among the player's characters, or in an opponent's team; otherwise -1.
    int myCharacterIdx = -1;
    /// 0 is the player's side and 1 the enemies'.
    int teamIdx = 0;
    GroundAirType groundAirType = GroundAirType::Ground;
    FIELDS(AttributeContainer, Component, myCharacterIdx, teamIdx, groundAirType)

    // Found on the same object when it wakes. Only the life is required.
    Ref<Life> life;
    Ref<SkillUser> skillUser;
    Ref<Mover> mover;
    Ref<Eyer> eyer;
    Ref<AdventureContainer> adventureContainer;
    Ref<TalentContainer> talentContainer;
    /// The blob that stands in while real shadows are off.
    Ref<GameObject> shadow;

    Ref<GameObject> summoner;
    Vec3 offsetBySummoner{0};

    /// Whose flat additions feed the base row; the player's record wins.
    Shared<UserInfo> curUserInfo;
    Shared<BattleUserInfo> curBattleUserInfo;

    /// The preview texts built last.
    std::array<std::string, 2> upgradeStrs;

    Event<> eventChangeLevel;
    Event<> eventChangeExp;
    Event<const Shared<ItemInfo>&> eventChangeItem;
    Event<const Shared<RuneInfo>&> eventChangeRune;
    Event<> eventChangeGrade;
    Event<> eventChangeUpgrade;
    Event<> eventChangeCharacterInfo;
    Event<> eventReset;

    const Shared<CharacterInfo>& characterInfo() const { return characterInfo_; }
    void SetCharacterInfo(Shared<CharacterInfo> characterInfo);

    /// Also follows later changes of the record's flat additions.
    void SetUserInfo(const Shared<UserInfo>& userInfo);
    void SetBattleUserInfo(const Shared<BattleUserInfo>& battleUserInfo) { curBattleUserInfo = battleUserInfo; }
    /// Takes a summoner's account.
    void CopyUserInfo(const AttributeContainer& attr);
    void SetCsvData(const CharacterCsvData& row);
    void UpdateAttributes();

    /// Everything that follows the account and `myCharacterIdx`: full life, the record with its items and
    /// runes, and the table row. Adventure bonuses are `ApplyAdventures`.
    void BindRecord(Shared<CharacterInfo> record, const CharacterCsvData& row);
    /// The same for an enemy or a summon, which gets a record of its own that shares `build`.
    void BindBuild(const CharacterBuild& build, const CharacterCsvData& row);

    double MaxLife() const override;

    /// Returns the levels gained.
    int AddExp(double addExp);
    void AddLevel(int addLevel);
    float GetExpRatio() const;
    bool IsFullExp() const;

    void AddGrade(int addGrade);
    void AddUpgrade(int addUpgrade);
    void SetUpgrade(int upgrade);
    /// The soul reset: back to the opening grade.
    void ResetUpgrade();
    static const std::array<int, 7>& GetCharacterAccUpgrade();
    int GetTotalUpgrade() const;
    int GetTotalUpgradePrice() const;
    /// An attack line and a life line, without and with the next soul upgrade.
    const std::array<std::string, 2>& GetBaseStatString();
    const std::array<std::string, 2>& GetUpgradeString();

    /// Moves an adventure's bonus to the level it has just reached.
    void RecalcUpgradeAdventure(const Adventure& adventure);

    /// Readies the character for a new battle.
    void Reset();

    /// Returns the slot or a refusal. The item that held the slot comes back in `unequipItemInfo`.
    int EquipItem(Shared<ItemInfo> itemInfo, Shared<ItemInfo>& unequipItemInfo, bool sendReq);
    /// Returns the slot it was in, or `kNotWorn`.
    int UnequipItem(Shared<ItemInfo> itemInfo, bool sync);
    /// Replaces the item in a slot by its refined or enchanted record. An empty slot stays empty.
    void SetItem(Shared<ItemInfo> itemInfo, int idx);
    /// These two recompute what the character already wears.
    void ResetEquippedItemValues(const Shared<ItemInfo>& itemInfo);
    void RefreshRuneValues(const Shared<RuneInfo>& runeInfo, int newAttrIdx);

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void SetMaxLife(double maxLife) override;

private:
    void FillLife(double maxLife);
    void OnChangeShadows();
    void OnChangeStatAllAdd() { UpdateAttributes(); }
    void Wear(const Shared<ItemInfo>& itemInfo, int slot);

    Shared<CharacterInfo> characterInfo_;
};

}  // namespace lantern
