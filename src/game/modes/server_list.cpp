/*
 * Fills lists of players and battles from server replies. A list sends its path, its body and a
 * function that turns one JSON record into pairs of child name and text, and the shared base does
 * the rest. Request hides the hint, waits for the reply and hands the rows to Show, which writes
 * them into the objects already under "Content". Until that reply arrives the earlier rows stay
 * visible.
 */
#include "game/modes/server_list.h"

#include "engine/core/number_format.h"
#include "engine/core/record_json.h"
#include "engine/ui/markup.h"
#include "engine/ui/text.h"
#include "game/profile/server_action.h"

namespace lantern {

REGISTER_COMPONENT(StageRanking);
REGISTER_COMPONENT(BattlePVPRanking);
REGISTER_COMPONENT(BattlePVPHistoryDay);

void ServerList::Awake() {
    // Showing no rows hides the objects that the scene provides, but it also turns the hint on, so
    // Wait has to come second.
    Show({});
    Wait();
}

void ServerList::Wait() const {
    if (emptyHint) emptyHint->SetActive(false);
}

// The reply comes after this call has returned, so the closure owns its copy of the key.
// `describe` is a plain function pointer, which means that the lambdas passed here cannot capture
// anything.
void ServerList::Request(std::string path, std::string_view action, Json body, std::string listKey,
                         Row (*describe)(const Json& record)) {
    Wait();
    ServerAction(std::move(path), action)
        .Send(this, std::move(body), [this, listKey = std::move(listKey), describe](const Json& reply) {
            std::vector<Row> rows;
            for (const Json& record : reply.At(listKey).Items()) rows.push_back(describe(record));
            Show(rows);
        });
}

// With 2 rows and 5 children, the first two are filled and the other three hidden. With more rows
// than children, the surplus rows are dropped.
void ServerList::Show(const std::vector<Row>& rows) const {
    std::size_t index = 0;
    for (const auto& object : Owner().Find("Content")->Children()) {
        const bool used = index < rows.size();
        object->SetActive(used);
        if (!used) continue;
        // Each name must match a child that has a Text, because the result is used unchecked.
        for (const auto& [name, text] : rows[index++]) object->Find(name)->GetComponent<Text>()->text = text;
    }
    if (emptyHint) emptyHint->SetActive(rows.empty());
}

void StageRanking::RefreshRankings() {
    Request("/stageRanking", "등수 가져오기", Json::Object({{"rankType", ToInt(rankType)}}), "rankings",
            [](const Json& record) -> Row {
                const auto info = FromJson<StageRankingInfo>(record);
                return {{"TextRank", FormatGrouped(info.rank)},
                        {"TextName", Literal(info.userNickName)},
                        {"TextPower", FormatGrouped(info.clearedStageNum)}};
            });
}

void BattlePVPRanking::RefreshRankings() {
    Request("/pvpRanking", "등수 가져오기", Json::Object({{"rankType", ToInt(rankType)}}), "rankings",
            [](const Json& record) -> Row {
                const auto info = FromJson<BattleRankingInfo>(record);
                return {{"TextRank", FormatGrouped(info.rank)},
                        {"TextName", Literal(info.userNickName)},
                        {"TextPoint", FormatGrouped(info.pvpPoint)},
                        {"TextPower", FormatGrouped(info.clearedStageNum)},
                        {"TextResult", fmt::format("{}승{}패", info.victory, info.defeat)}};
            });
}

void BattlePVPHistoryDay::OnEnable() {
    Request("/pvpHistory", "전투 기록 가져오기", Json::Object({{"day", ToInt(dayType)}}), "histories",
            [](const Json& record) -> Row {
                const auto info = FromJson<BattlePVPHistoryInfo>(record);
                return {
                    {"TextRank", FormatGrouped(info.rank)},      {"TextResult", info.result == 1 ? "승리" : "패배"},
                    {"TextPoint", FormatGrouped(info.pvpPoint)}, {"TextType", info.type == 0 ? "공격" : "방어"},
                    {"TextName", Literal(info.userNickName)},    {"TextOtherPoint", FormatGrouped(info.otherPvpPoint)}};
            });
}

}  // namespace lantern
