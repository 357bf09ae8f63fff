#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/json.h"
#include "engine/scene/component.h"
#include "game/modes/rules/ranking_rows.h"

namespace lantern {

/// A list whose rows the server works out. It asks afresh each time it is shown, and fills the rows that the scene
/// provides under its child "Content", as far as they reach. A refusal leaves the rows as they were.
class ServerList : public Component {
public:
    /// Optional: shows when the server's answer has no rows, and not before the answer.
    Ref<GameObject> emptyHint;
    FIELDS(ServerList, Component, emptyHint)

protected:
    /// What one row shows: the names of its children, and their texts.
    using Row = std::vector<std::pair<std::string_view, std::string>>;

    void Awake() override;
    /// `action` is the Korean name with which the failure toasts begin.
    void Request(std::string path, std::string_view action, Json body, std::string listKey,
                 Row (*describe)(const Json& record));

private:
    void Show(const std::vector<Row>& rows) const;

    /// Hides the hint while a request is out, so that it says nothing about rows that are still coming.
    void Wait() const;
};

/// The ranking by stages or by dungeons cleared.
class StageRanking : public ServerList {
public:
    using RankType = StageRankType;

    RankType rankType = RankType::Top;
    FIELDS(StageRanking, ServerList, rankType)

    void RefreshRankings();

private:
    void OnEnable() override { RefreshRankings(); }
};

/// The ranking by PVP points.
class BattlePVPRanking : public ServerList {
public:
    using RankType = PvpRankType;

    RankType rankType = RankType::Top;
    FIELDS(BattlePVPRanking, ServerList, rankType)

    void RefreshRankings();

private:
    void OnEnable() override { RefreshRankings(); }
};

/// The player's PVP battles of one day.
class BattlePVPHistoryDay : public ServerList {
public:
    using DayType = PvpDayType;

    DayType dayType = DayType::Today;
    FIELDS(BattlePVPHistoryDay, ServerList, dayType)

private:
    void OnEnable() override;
};

}  // namespace lantern
