#pragma once

namespace lantern {

struct ArtifactInfo;
struct RuneInfo;

inline constexpr int kArtifactBreakthroughPrice = 999'999'999;

/// In gems.
int ArtifactEvolvePrice(const ArtifactInfo& artifact);
/// In artifact fragments.
double ArtifactUpgradePrice(const ArtifactInfo& artifact);
double ArtifactCreatePrice(int grade);

/// In rune coins. The rune's `idx` must hold its slot.
double RuneUpgradePrice(const RuneInfo& rune, int addUpgrade = 0);
double RunePolishPrice(const RuneInfo& rune, int addPolish = 0);

}  // namespace lantern
