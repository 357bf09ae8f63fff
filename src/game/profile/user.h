#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/event.h"
#include "engine/scene/component.h"
#include "game/profile/rules/user_info.h"

namespace lantern {

class Adventure;
class AttributeContainer;
class Json;
struct BattleCharacterSimpleInfo;
struct MailInfo;

/// The player's profile: the account record, the mailbox, the roster, the server's clock, and the events through
/// which the screens follow them. An event is raised after the value that it announces has been written.
/// Each group of operations below is defined in the file that its comment names.
class User : public Component {
public:
    static inline Ref<User> instance;
    /// The counts without an event of their own, which the login announces through `EventUpdateUserInfoInt`.
    static constexpr std::array<const char*, 5> UserInfoIntKeys{"resetTicket", "defenseTicket", "petLottoTicket",
                                                                "petSelectTicket", "highStone"};
    /// The preferences under which the device keeps its account.
    static constexpr const char* kUserIdKey = "__userId__";
    static constexpr const char* kLoginKeyKey = "__loginKey__";
    /// Stores the account that the server has just named, on disk at once: the server already holds it, and
    /// a crash before the frame's own save would leave the device starting a new one.
    static void KeepAccount(const std::string& userId, const std::string& loginKey);

    FIELDS(User, Component)

    /// Never none. The login replaces it whole.
    Shared<UserInfo> userInfo = MakeShared<UserInfo>();
    std::vector<Shared<MailInfo>> mails;
    /// The last settled PVP day as yyyymmdd; 0 until the login.
    int pvpNum = 0;
    UserStats userStats{};
    /// One character object for each playable table row, owned or not, by table id.
    OrderedMap<std::string, Ref<AttributeContainer>> myAttrs;
    /// The members of each line-up, by team type.
    std::array<std::vector<Ref<AttributeContainer>>, TeamInfo::kTeamCount> myTeamAttrs;
    /// The value last announced by `EventChangeRefillBattleTime`.
    int remainRefillBattleTime = -1;
    /// Whether the login has built the profile.
    bool loaded = false;
    OrderedMap<int, bool> purchasedWeeklyProducts;

    /// The name of a field of `userInfo` and its new value.
    Event<const std::string&, double> EventUpdateUserInfoDouble;
    Event<const std::string&, int> EventUpdateUserInfoInt;
    /// The product and how often it has been bought.
    Event<const std::string&, int> EventPurchaseProduct;
    Event<int> EventChangeConPvpCount;
    Event<int> EventChangeStoneChargeCount;
    Event<int> EventChangeDungeonTicket;
    Event<int> EventChangeDungeonBonus;
    Event<int> EventChangeItemShopTicket;
    Event<int> EventChangePvpNum;
    Event<int> EventChangeBattleTicket;
    Event<double> EventChangeGold;
    Event<int> EventChangeDia;
    Event<int> EventChangeStone;
    /// Whole seconds to the next PVP ticket.
    Event<int> EventChangeRefillBattleTime;
    Event<int> EventChangeTeamLevel;
    Event<const Shared<ItemInfo>&> EventChangeItem;
    Event<const Shared<ArtifactInfo>&> EventChangeArtifact;
    Event<> EventChangeArtifacts;
    Event<double> EventChangeIngot;
    Event<double> EventChangeArtifactFragment;
    Event<double> EventChangeRuneCoin;
    /// Seconds away, gold, soul stones, ingots, experience, and how often the bonus applied.
    Event<float, double, double, double, double, int> EventOffLineReward;
    Event<UserStat, double> EventChangeUserStat;
    Event<> eventChangeMails;
    Event<> eventChangeItemShopItems;
    Event<> eventLoadSuccess;
    Event<> eventStartGame;
    Event<> eventStartGameFailed;
    /// A new day has been settled.
    Event<> eventAttendance;
    Event<const std::optional<TOLNotice>&> eventNotice;

    // Currencies, mails and the notice: user.cpp.
    static void Reset() { instance = nullptr; }
    /// Announce a field that the server has patched.
    void InvokeEventUpdateUserInfoDouble(const std::string& name, double value);
    void InvokeEventUpdateUserInfoInt(const std::string& name, int value);
    void SetDia(int value);
    void AddDia(int value);
    void AddStone(int value);
    void AddStoneChargeCount(int value);
    void SetStoneChargeCount(int value);
    void SetDungeonTicketCount(int value);
    void SetBattleTicket(int battleTicket);
    void SetRefillBattleTime(DateTime time);
    int GetMaxBattleTicket() const;
    /// Throws, and keeps the mailbox, when `list` is no list of mails.
    void SetMails(const Json& list);
    void AddMails(const std::vector<Shared<MailInfo>>& newMails);
    void AddMail(Shared<MailInfo> mail);
    void ConfirmMail(std::int64_t mailIdx);
    void SetNewNotice(std::optional<TOLNotice> notice);

    // The login: user_login.cpp.
    void LoadGame();

    // The clock and its timers: user_clock.cpp.
    /// The server's time at +09:00, as of this frame. It is the "now" of every rule.
    DateTime GetModServerTime() const { return modServerTime_; }
    /// Takes the date as a reply carries it.
    void SetServerTime(const Json& serverTime);
    void GetOffLineReward(double elapsedServerTime);
    void SetLastRewardAdTime(DateTime time);
    /// Whole seconds until a rewarded video pays again.
    int GetRemainRewardAdTime() const;

    // What was bought: user_purchases.cpp.
    /// Books a purchase that the server has granted.
    void PurchaseProduct(const std::string& productId);
    /// Takes in the items, experience, ticket time and mails of a successful "/buyProduct" reply.
    void ReceiveGoods(const Json& reply);
    void AddStageRewardUpCount(const std::string& rewardUpCountId, int value);
    void PurchaseLimitItem(const std::string& key, int count);
    int GetPurchasedProductCount(const std::string& productId) const;
    /// -1 when there is no such counter.
    int GetPeriodProduct(const std::string& productId) const;
    bool IsPurchasedWeeklyProduct(int dayOfWeek) const;

    // The roster and the account stats: character/user_roster.cpp.
    /// Binds the record at that position of `myCharacters` to its character object.
    void InitAttr(int idx);
    double GetUserStat(UserStat stat) const;
    void CallEventChangeUserStat(UserStat stat);
    void AddAllExp(double exp);
    Ref<AttributeContainer> GetAttributeContainerByIdx(int idx) const;
    /// These two give none when there is no such character.
    Ref<AttributeContainer> GetAttrByUniqueId(const std::string& uniqueId) const;
    Ref<AttributeContainer> GetAttrByCharacterIdx(std::int64_t characterIdx) const;
    double GetPVPAttackPower() const;
    int GetCharacterEvolvePrice(const Ref<AttributeContainer>& attr) const;
    double GetCharacterUpgradePrice(const Ref<AttributeContainer>& attr) const;
    /// -1 while she cannot be bought.
    int GetCharacterBuyPrice(const Ref<AttributeContainer>& attr) const;
    /// Only takes a snapshot of her; no line-up changes.
    BattleCharacterSimpleInfo SetTeamCharacter(int idx, const Ref<AttributeContainer>& attr) const;

    // Pets, artifacts and runes: character/user_collections.cpp.
    void AddPetInfo(Shared<PetInfo> petInfo);
    Shared<PetInfo> GetPetInfoByUniqueId(const std::string& uniqueId) const;
    void UpgradePet(const Shared<PetInfo>& petInfo);
    void AddArtifact(Shared<ArtifactInfo> artifactInfo);
    void UpgradeArtifact(const std::string& uniqueId);
    void EvolveArtifact(const std::string& uniqueId);
    void BreakthroughArtifact(const std::string& uniqueId);
    void RecalcUpgradeAdventure(const Adventure& adventure);
    int GetArtifactEvolvePrice(const ArtifactInfo& artifactInfo) const;
    double GetArtifactUpgradePrice(const ArtifactInfo& artifactInfo) const;
    double GetArtifactCreatePrice(int grade) const;
    int GetArtifactBreakthroughPrice(const ArtifactInfo& artifactInfo) const;
    double GetRuneUpgradePrice(const RuneInfo& runeInfo, int addUpgrade) const;
    double GetRunePolishPrice(const RuneInfo& runeInfo, int addPolish) const;

    // The inventory: equipment/user_inventory.cpp and user_item_trades.cpp.
    // Items go by value because these take them out of their lists.
    void AddItem(Shared<ItemInfo> itemInfo);
    void RefreshInvenItemIdx();
    void SetItem(Shared<ItemInfo> itemInfo, int idx);
    void SetShopItems(const Json& list);
    void ResetAllItems();
    /// From `InheritEquipItem`: the slot is empty. The other codes are those of `AttributeContainer`.
    static constexpr int kNothingToInherit = -99;
    /// These three give the item's new slot or position, or a negative code.
    int EquipItem(const Ref<AttributeContainer>& attr, Shared<ItemInfo> itemInfo);
    int UnequipItem(const Ref<AttributeContainer>& attr, Shared<ItemInfo> itemInfo);
    int InheritEquipItem(const Ref<AttributeContainer>& attr, Shared<ItemInfo> itemInfo);
    void UpgradeItem(Shared<ItemInfo> itemInfo);
    void SellItem(Shared<ItemInfo> itemInfo);

    // Item prices with this account's discounts: equipment/user_item_prices.cpp.
    double GetGradePriceFactor(const ItemInfo& itemInfo) const;
    int GetEnchantPrice(const ItemInfo& itemInfo) const;
    double GetBasePrice(const ItemInfo& itemInfo) const;
    double GetBuyPrice(const ItemInfo& itemInfo) const;
    double GetSellPrice(const ItemInfo& itemInfo) const;
    double GetItemModifyPrice(const ItemInfo& itemInfo) const;
    double GetItemUpgradePrice(const ItemInfo& itemInfo, int addUpgrade) const;
    double GetSellIngotPrice(const ItemInfo& itemInfo) const;

private:
    void Awake() override;
    /// Builds the roster.
    void Start() override;
    void Update() override;

    Routine StartGame(Json reply);
    void BuildProfile(const Json& reply);
    void BuildLineUps();
    void RestorePurchaseMarkers();
    void AnnounceProfile();

    Routine CheckAttendance();
    void SettleNewDay(const Json& reply);
    void EventLogAttendance() const;
    void CalcRefillBattleTicket();
    void RequestBattleTickets(int completeCount);
    void CheckPvpDay();

    /// Seconds by which the device's clock runs ahead of the server's.
    float diffTime_ = 0;
    DateTime modServerTime_;
    DateTime nextRewardAdResetTime_;
    /// A ticket refill is on its way.
    bool reqStone_ = false;
    float remainCheckRefillTime_ = 1;
    float remainPvpCheckTime_ = 1;
};

}  // namespace lantern
