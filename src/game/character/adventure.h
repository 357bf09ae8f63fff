#pragma once

#include <memory>
#include <string>

#include "engine/core/event.h"
#include "engine/core/shared.h"
#include "game/character/rules/adventure_info.h"
#include "game/character/rules/stat_types.h"

namespace lantern {

class AdventureContainer;
class AttributeContainer;
class Json;
struct AdventureCsvData;

/// One timed task of a character, which the player knows as training. A reward adventure runs again and
/// again and the server settles each run; the other kinds are only upgraded, for a bonus. Its container owns
/// it and replaces it when the character is bound anew, so hold it by `Ref`.
class Adventure : public Tracked {
public:
    using State = AdventureState;

    /// Also when a settled run starts over.
    Event<Adventure&> eventStartAdventure;
    Event<Adventure&> eventStartUpgradeAdventure;
    Event<Adventure&> eventCompleteUpgradeAdventure;
    Event<Adventure&> eventUnlockAdventure;
    /// These two are never raised: a settled run announces itself by starting again.
    Event<Adventure&> eventCompleteAdventure;
    Event<Adventure&> eventGetRewardAdventure;
    Event<Adventure&> eventCancelAdventure;
    /// It left a waiting state without starting anything: after a refusal, or because the inventory is full.
    Event<Adventure&> eventStopWaiting;
    /// Once a second while counting down.
    Event<Adventure&> eventProgressAdventure;
    Event<Adventure&> eventProgressUpgradeAdventure;
    Event<Adventure&> eventCompleteNowCount;
    Event<Adventure&> eventUpgradeNowCount;

    Shared<AdventureInfo> adventureInfo;
    /// The full duration while idle, and 0 or less while a completion is pending.
    float remainTime = 0;
    const AdventureCsvData* data;
    Ref<AdventureContainer> adventureContainer;
    /// Its position in the character's list.
    int idx;

    Adventure(AdventureContainer& container, Shared<AdventureInfo> info, int position);

    float GetTime() const;
    float GetUpgradeTime() const;
    int GetRemainSecond() const;
    float GetTimeRatio() const;
    float GetUpgradeTimeRatio() const;

    int GetCompleteNowPrice() const;
    int GetUpgradeNowPrice() const;
    double GetUpgradePrice() const;

    std::string GetTitleText() const;
    std::string GetUnlockInfoString() const;
    /// The reward of `multiply` runs at `level`, where -1 is its own.
    std::string GetRewardText(double multiply, int level) const;
    /// The whole bonus at `level`.
    std::string GetUpgradeText(int level) const;
    /// What the next level adds.
    std::string GetBaseUpgradeText() const;

    /// Asks the server for a run, unless a request is pending.
    void OnClickStartAdventure();
    bool StartAdventure(float modTime);
    /// The server is not told: it cancels by itself when another adventure starts.
    void CancelAdventure();
    /// For the screens, once the server has accepted their request.
    void StartUpgradeAdventure();
    void UpgradeAdventureNow(const Json& response);
    /// Takes in the experience and items of a reply that pays for runs.
    void TakeRewards(const Json& reply);

    void ResetCompleteNowCount();
    void AddCompleteNowCount();
    void ResetUpgradeNowCount();
    void AddUpgradeNowCount();

    /// One tick: counts down, and asks the server to settle what is due.
    void UpdateTimes(DateTime now);

    /// "myCharacterIdx" and "adventureIdx", with which every request about it begins.
    Json Address() const;
    /// After a refusal: if it is still `pending` it returns to `former`, or to `Ready` when that would make a
    /// second adventure of the character busy.
    void Restore(State pending, State former);

private:
    static const UserStats& AccountStats();
    AttributeContainer& Attr() const;
    void OnChangeLevel();
    void OnChangeGrade();
    void UnlockAdventure();
    void BecomeReady();
    void ResumeRun(float runTime);
    void RequestCompletion(float runTime);
    void RequestUpgradeCompletion();
    void SettleRuns(const Json& reply, float runTime);
    void FinishUpgrade(const Json& reply);
    void OnCompletionRefused(const Json& reply, State pending, State counting);
};

}  // namespace lantern
