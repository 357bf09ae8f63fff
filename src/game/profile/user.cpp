/*
 * Implements the part of the profile that holds currencies, tickets, mails and the notice. Most
 * setters write to userInfo or the mailbox first and then raise the matching event, so a listener
 * that reads the profile sees the new value. The two InvokeEvent methods write nothing: they
 * announce fields that the caller has already stored.
 */
#include "game/profile/user.h"

#include "engine/core/record_json.h"
#include "game/profile/rules/mail_info.h"
#include "game/profile/rules/purchase_rules.h"
#include "platform/platform.h"

namespace lantern {

REGISTER_COMPONENT(User);

void User::KeepAccount(const std::string& userId, const std::string& loginKey) {
    Preferences& preferences = Platform::Current().preferences;
    preferences.SetString(kUserIdKey, userId);
    preferences.SetString(kLoginKeyKey, loginKey);
    // Both values are already set in the preferences, so a failed save loses nothing while the
    // game runs.
    try {
        preferences.Save();
    } catch (const Error&) {
        // The save at the end of the frame tries again, and reports it.
    }
}

void User::Awake() {
    instance = this;
}

void User::InvokeEventUpdateUserInfoDouble(const std::string& name, double value) {
    // Maps field names to member pointers, so that one static table serves whichever User raises
    // the event.
    static const std::unordered_map<std::string, Event<double> User::*> kOwnEvents{
        {"gold", &User::EventChangeGold},
        {"ingot", &User::EventChangeIngot},
        {"artifactFragment", &User::EventChangeArtifactFragment},
        {"runeCoin", &User::EventChangeRuneCoin}};
    // The general event goes first, then the field's own if it has one: "gold" raises two events,
    // a name outside the table just this one.
    EventUpdateUserInfoDouble.Raise(name, value);
    if (const auto own = kOwnEvents.find(name); own != kOwnEvents.end()) (this->*own->second).Raise(value);
}

void User::InvokeEventUpdateUserInfoInt(const std::string& name, int value) {
    // Works like the table for doubles. A new count with an event of its own needs an entry here,
    // or server patches will not raise that event.
    static const std::unordered_map<std::string, Event<int> User::*> kOwnEvents{
        {"dia", &User::EventChangeDia},
        {"itemShopTicket", &User::EventChangeItemShopTicket},
        {"stone", &User::EventChangeStone},
        {"stoneChargeCount", &User::EventChangeStoneChargeCount},
        {"conPvpCount", &User::EventChangeConPvpCount},
        {"dungeonTicket", &User::EventChangeDungeonTicket},
        {"dungeonBonus", &User::EventChangeDungeonBonus}};
    EventUpdateUserInfoInt.Raise(name, value);
    if (const auto own = kOwnEvents.find(name); own != kOwnEvents.end()) (this->*own->second).Raise(value);
}

void User::SetDia(int value) {
    userInfo->dia = value;
    EventChangeDia.Raise(value);
}

void User::AddDia(int value) {
    // A negative value takes away: 100 with -30 gives 70. The event carries the new total, not the
    // change.
    SetDia(userInfo->dia + value);
}

void User::AddStone(int value) {
    userInfo->stone += value;
    EventChangeStone.Raise(userInfo->stone);
}

void User::AddStoneChargeCount(int value) {
    SetStoneChargeCount(userInfo->stoneChargeCount + value);
}

void User::SetStoneChargeCount(int value) {
    userInfo->stoneChargeCount = value;
    EventChangeStoneChargeCount.Raise(value);
}

void User::SetDungeonTicketCount(int value) {
    userInfo->dungeonTicket = value;
    EventChangeDungeonTicket.Raise(value);
}

void User::SetBattleTicket(int battleTicket) {
    userInfo->battleTicket = battleTicket;
    EventChangeBattleTicket.Raise(battleTicket);
}

void User::SetRefillBattleTime(DateTime time) {
    // Raises no event, unlike the setters around it.
    userInfo->refillBattleTime = time;
}

int User::GetMaxBattleTicket() const {
    return MaxBattleTickets(*userInfo);
}

void User::SetMails(const Json& list) {
    // The new list is built in full before it is assigned, so an exception leaves the old one
    // untouched and raises no event.
    mails = FromJson<std::vector<Shared<MailInfo>>>(list);
    eventChangeMails.Raise();
}

void User::AddMails(const std::vector<Shared<MailInfo>>& newMails) {
    // New mails go to the end, and the event is raised once for the whole batch.
    mails.insert(mails.end(), newMails.begin(), newMails.end());
    eventChangeMails.Raise();
}

void User::AddMail(Shared<MailInfo> mail) {
    AddMails({std::move(mail)});
}

void User::ConfirmMail(std::int64_t mailIdx) {
    const auto mail = std::ranges::find_if(mails, [&](const auto& each) { return each->mailIdx == mailIdx; });
    // An unknown index changes nothing and raises no event. A claimed mail stays in the list; only
    // its state changes.
    if (mail == mails.end()) return;
    (*mail)->state = MailInfo::kClaimed;
    eventChangeMails.Raise();
}

void User::SetNewNotice(std::optional<TOLNotice> notice) {
    // An empty notice replaces the old one too, and is announced like any other.
    userInfo->notice = notice;
    eventNotice.Raise(notice);
}

}  // namespace lantern
