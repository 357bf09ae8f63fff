#pragma once

// How far an artifact can be raised, and which one is made next.

namespace lantern {

struct ArtifactCsvData;
struct UserInfo;

inline constexpr int kArtifactMaxGrade = 6;

/// 0 for a grade that does not exist.
int ArtifactMaxLevel(int grade);
/// The first table row that the player does not own; none when all are owned.
const ArtifactCsvData* NextArtifact(const UserInfo& userInfo);

}  // namespace lantern
