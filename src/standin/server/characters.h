#pragma once

#include "standin/server/call.h"

// How the server makes characters.

namespace lantern::standin {

/// A girl as she joins: level 1 at her `openGrade`, with blank runes, no talents chosen and her adventures.
Shared<CharacterInfo> MakeCharacter(const std::string& uniqueId);

/// Grows a fresh girl to `level` and `grade`, and dresses her in items of `itemGrade` a little below her level.
void TrainCharacter(CharacterInfo& character, Dice& dice, int level, int grade, int itemGrade);

bool OwnsCharacter(const UserInfo& info, std::string_view uniqueId);

/// Adds her to the roster, and to the line-ups while they have room. Refuses one who is already owned.
Shared<CharacterInfo> AddCharacter(UserInfo& info, const std::string& uniqueId);

/// The same, pushed as "newCharacter". A reply has room for one.
void GiveCharacter(Call& call, const std::string& uniqueId);

/// The girls that a player who cleared `stage` has earned and does not own yet, in table order.
std::vector<std::string> CharactersDue(const UserInfo& info, int stage);

}  // namespace lantern::standin
