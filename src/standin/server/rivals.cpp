/*
 * Generates a fixed field of rivals and ranks a player among them by a chosen score. The field is
 * built once, on the first call of Rivals, and each Standings sorts its own copy with the player
 * added. Top and AroundPlayer return views into that copy, so they must not outlive the Standings.
 */
#include "standin/server/rivals.h"

#include <algorithm>
#include <cmath>

#include "game/modes/rules/dungeon_info.h"
#include "standin/server/dice.h"

namespace lantern::standin {
namespace {

constexpr std::array kMoods{"달빛", "새벽", "노을",   "졸린", "용감한", "푸른", "반짝", "느긋한", "별빛",
                            "겨울", "꼬마", "배고픈", "은빛", "바람",   "안개", "붉은", "한밤"};
constexpr std::array kBeings{"여우",   "기사",   "부엉이", "나그네", "고양이", "마법사", "토끼",
                             "사냥꾼", "거북이", "반딧불", "호랑이", "도깨비", "다람쥐"};

constexpr int kBestStage = 180;
constexpr int kTopRows = 20;
constexpr int kNeighbours = 3;

std::vector<Rival> Generate() {
    // The two lists' lengths share no factor, so stepping through both at once meets every pair of words once.
    constexpr int kCount = kMoods.size() * kBeings.size();
    // The seed is constant, so each run draws the same rivals. Adding, removing or reordering a
    // draw below changes the rivals that follow.
    Dice dice(1);
    std::vector<Rival> rivals;
    for (int index = 0; index < kCount; ++index) {
        // Many beginners and few veterans, so that a newcomer climbs quickly at first.
        const double skill = std::pow(static_cast<double>(index + 1) / kCount, 2.2);
        // The indices run from -1 to -221. Standings finds the player by index, so the player's
        // must not be among them.
        Rival rival{.userIdx = -1 - index,
                    .userNickName = std::string(kMoods[index % kMoods.size()]) + kBeings[index % kBeings.size()]};
        // Halfway, at index 110, skill is about 0.22, which gives 39 stages plus the draw; the
        // last rival has 180 plus the draw.
        rival.clearedStageNum = static_cast<int>(skill * kBestStage) + dice.Between(1, 3);
        rival.clearedDungeonNum = std::max(0, rival.clearedStageNum - DungeonInfo::kOpenStage - dice.Between(0, 6));
        rival.pvpPoint = 900 + static_cast<int>(skill * 900) + dice.Between(0, 60);
        rival.victory = dice.Between(1, 8) + static_cast<int>(skill * 120);
        rival.defeat = dice.Between(2, 12) + static_cast<int>(skill * 30);
        rivals.push_back(std::move(rival));
    }
    return rivals;
}

}  // namespace

const std::vector<Rival>& Rivals() {
    static const std::vector<Rival> rivals = Generate();
    return rivals;
}

// Victories and defeats keep their defaults; PvpStandings fills them in.
Rival AsRival(const UserInfo& info) {
    return {info.userIdx, info.userNickName, info.clearedStageNum, info.clearedDungeonNum, info.pvpPoint};
}

Standings::Standings(const Rival& player, int Rival::*score) {
    std::vector<Rival> field{player};
    field.insert(field.end(), Rivals().begin(), Rivals().end());
    // The player was put in first and the sort is stable, so on equal scores the player ranks
    // ahead of the rivals.
    std::ranges::stable_sort(field, std::greater(), score);
    for (Rival& rival : field) {
        const int rank = static_cast<int>(places_.size()) + 1;
        // Read before the move on the next line empties `rival`.
        if (rival.userIdx == player.userIdx) playerRank_ = rank;
        places_.push_back({rank, std::move(rival)});
    }
}

std::span<const Standings::Place> Standings::Top() const {
    return std::span(places_).first(kTopRows);
}

std::span<const Standings::Place> Standings::AroundPlayer() const {
    constexpr int kRows = 2 * kNeighbours + 1;
    // Keeps seven rows even at the ends: rank 100 shows 97 to 103, rank 1 shows 1 to 7, and rank
    // 222, the last, shows 216 to 222.
    const int first = std::clamp(playerRank_ - 1 - kNeighbours, 0, static_cast<int>(places_.size()) - kRows);
    return std::span(places_).subspan(first, kRows);
}

}  // namespace lantern::standin
