#include "app/frame_pacer.h"

#include <gmock/gmock.h>

#include <vector>

namespace lantern {
namespace {

using Ms = std::chrono::duration<double, std::milli>;

/// When each frame begins, in milliseconds from the first, for frames of the given work to a beat of 16 ms.
std::vector<double> Starts(const std::vector<double>& workMs) {
    const auto beat = std::chrono::milliseconds(16);
    FramePacer pacer;
    const FramePacer::Clock::time_point first{};
    FramePacer::Clock::time_point begin = first;
    std::vector<double> starts;
    for (const double work : workMs) {
        starts.push_back(Ms(begin - first).count());
        const auto ended = begin + std::chrono::duration_cast<FramePacer::Clock::duration>(Ms(work));
        begin = std::max(pacer.Next(ended, beat), ended);
    }
    return starts;
}

TEST(FramePacerTest, KeepsTheBeatWhileTheWorkVariesAboutIt) {
    using testing::ElementsAre;
    // Quick frames wait for their turns, the first begins the beat.
    EXPECT_THAT(Starts({5, 5, 5, 5}), ElementsAre(0, 5, 21, 37));
    // A slow frame is made up for by the quick ones after it.
    EXPECT_THAT(Starts({2, 20, 12, 12, 5}), ElementsAre(0, 2, 22, 34, 50));
    // A frame more than a beat late starts the beat afresh: the ones after it do not hurry.
    EXPECT_THAT(Starts({2, 60, 5, 5}), ElementsAre(0, 2, 62, 78));
}

}  // namespace
}  // namespace lantern
