/*
 * Checks which series of hourly samples count as growth: a jump far above the first sample, or a
 * small but steady rise. A table covers the object count, and the second test raises the two
 * memory figures step by step on one set of samples. Reports are matched by a part of their text
 * and by their order.
 */
#include "play/idle_watch.h"

#include <gmock/gmock.h>

namespace lantern {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

/// Hourly samples whose objects take these values; everything else stays put.
std::vector<IdleSample> Objects(const std::vector<std::size_t>& counts, std::size_t kibibytes = 100'000) {
    std::vector<IdleSample> samples;
    for (const std::size_t count : counts) {
        // The size is read before the sample is added, so the first hour is 1.
        samples.push_back({.hour = static_cast<int>(samples.size()) + 1,
                           .objects = count,
                           .components = 2000,
                           .listeners = 300,
                           .kibibytes = kibibytes,
                           .heapKibibytes = kibibytes});
    }
    return samples;
}

TEST(IdleWatchTest, TellsALeakFromTheComingAndGoingOfBattles) {
    struct Case {
        const char* name;
        std::vector<std::size_t> objects;
        std::vector<std::string> growth;
    };
    // The cases lie close to the limits. From 1000, a peak of 1049 passes and 1051 is a jump.
    // Eight samples show a slow leak despite the dip from 1003 to 1002, while five rising ones are
    // too few.
    const Case cases[] = {
        {"flat", {1000, 1000, 1000}, {}},
        {"battles come and go", {1000, 1030, 990, 1049, 1000, 1012, 1040, 995}, {}},
        {"fewer later", {1000, 900, 800, 700, 600, 500}, {}},
        {"a jump", {1000, 1000, 1051, 1000}, {"objects grew from 1000 in hour 1 to 1051 in hour 3"}},
        {"a slow leak", {1000, 1001, 1003, 1002, 1004, 1005, 1006, 1008}, {"objects rises"}},
        {"too short to tell a trend", {1000, 1001, 1002, 1003, 1004}, {}},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        const auto growth = IdleGrowth(Objects(test.objects), true);
        // Equal sizes are required first, since the loop uses one index for both lists.
        ASSERT_EQ(growth.size(), test.growth.size());
        for (std::size_t index = 0; index < growth.size(); ++index)
            EXPECT_THAT(growth[index], HasSubstr(test.growth[index]));
    }
    EXPECT_THAT(IdleGrowth({}, true), IsEmpty());
}

TEST(IdleWatchTest, MemoryCountsOnlyWhenAskedAndBeyondItsGrain) {
    auto samples = Objects({1000, 1000, 1000, 1000, 1000, 1000});
    // Adds 4, 8 and 12 KiB to the last three samples, a steady rise that is still too small to
    // report.
    for (std::size_t hour = 3; hour < samples.size(); ++hour) samples[hour].kibibytes += 4 * (hour - 2);
    EXPECT_THAT(IdleGrowth(samples, true), IsEmpty()) << "a page or two";

    // The heap goes from 100000 to 102000 and stays there: too little for a jump, but reported as
    // a rise.
    for (std::size_t hour = 3; hour < samples.size(); ++hour) samples[hour].heapKibibytes += 2000;
    EXPECT_THAT(IdleGrowth(samples, true), ElementsAre(HasSubstr("heap KiB rises")));
    samples.back().kibibytes = 200'000;
    EXPECT_THAT(IdleGrowth(samples, false), IsEmpty());
    EXPECT_THAT(IdleGrowth(samples, true),
                ElementsAre(HasSubstr("resident KiB grew from 100000"), HasSubstr("heap KiB rises")));
}

}  // namespace
}  // namespace lantern
