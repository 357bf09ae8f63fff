/*
 * Lets the game run by itself for hours of game time and judges whether anything piles up.
 * `WatchIdle` runs frames and takes one sample an hour, emptying the run's own logs each time.
 * `IdleGrowth` then checks the samples in two ways: against a ceiling set by the first hour, and
 * for a steady rise that stays below it. The two table functions print the same samples for a
 * reader.
 */
#include "play/idle_watch.h"

#include <malloc.h>
#include <unistd.h>

#include "engine/core/event.h"
#include "engine/scene/game_time.h"
#include "engine/scene/scene.h"
#include "game/combat/pool_object.h"
#include "platform/files.h"
#include "play/playthrough.h"
#include "play/scripted_http.h"

namespace lantern {
namespace {

constexpr double kSecondsInAnHour = 3600;
/// Counts may stand this far above the first hour's, in part and at least, as fighters and effects come and go.
constexpr double kCountSlack = 0.05;
// Decides for small counts: 5 % of 100 objects would allow only 5 more. From 400 upwards the share
// is the larger of the two.
constexpr std::size_t kLeastCountSlack = 20;
constexpr double kMemorySlack = 0.10;
// In KiB, so 16 MiB. The share of 10 % takes over above 160 MiB.
constexpr std::size_t kLeastMemorySlack = 16 * 1024;
constexpr std::size_t kMemoryGrain = 256;

std::size_t HeapKibibytes() {
    const struct mallinfo2 heap = mallinfo2();
    // glibc counts large blocks that are mapped on their own in `hblkhd`, apart from those in use
    // in its arenas, so both are needed.
    return (heap.uordblks + heap.hblkhd) / 1024;
}

std::size_t ResidentKibibytes() {
    std::size_t pages = 0;
    std::size_t resident = 0;
    // The first two fields of `statm` are the total and the resident size in pages. With pages of
    // 4096 bytes, 5000 of them are 20000 KiB. If the text cannot be parsed, the result is 0.
    std::sscanf(ReadFile("/proc/self/statm").c_str(), "%zu %zu", &pages, &resident);
    return resident * static_cast<std::size_t>(sysconf(_SC_PAGESIZE)) / 1024;
}

// Leaves `stagesEnded` for `WatchIdle` to fill in, since that comes from the log of requests.
IdleSample Sample(int hour) {
    const Scene& scene = Scene::Current();
    return {.hour = hour,
            .objects = scene.ObjectCount(),
            .components = scene.ComponentCount(),
            .listeners = detail::ListenerList::TotalStored(),
            .routines = scene.RoutineCount(),
            .pooled = ObjectPool::CopiesHeld(),
            .pooledInUse = ObjectPool::CopiesInUse(),
            .kibibytes = ResidentKibibytes(),
            .heapKibibytes = HeapKibibytes()};
}

}  // namespace

std::vector<IdleSample> WatchIdle(Playthrough& game, int hours, void (*each)(const IdleSample&)) {
    std::vector<IdleSample> samples;
    // Each hour is measured from this one start and not from the last sample, so frames that run
    // past the mark do not add up.
    const double start = Time::Now();
    for (int hour = 1; hour <= hours; ++hour) {
        while (Time::Now() - start < hour * kSecondsInAnHour) game.RunFrame();
        IdleSample& sample = samples.emplace_back(Sample(hour));
        // Has to be counted before the log is cleared, and so covers the past hour alone.
        sample.stagesEnded = std::ranges::count(game.Http().sent, "/endStage", &ScriptedHttp::Sent::path);
        // The run's own logs grow with every round, and the memory to watch is the game's.
        game.Http().sent.clear();
        game.soundsPlayed.clear();
        // Measured again, because `Sample` still saw the memory of the logs.
        sample.kibibytes = ResidentKibibytes();
        sample.heapKibibytes = HeapKibibytes();
        // Called as soon as each sample is complete, so a long run can report as it goes. It is
        // called without a test and must not be null.
        each(sample);
    }
    return samples;
}

std::vector<std::string> IdleGrowth(const std::vector<IdleSample>& samples, bool memory) {
    struct Measure {
        const char* name;
        // A pointer to the member, so that one loop can judge every measure.
        std::size_t IdleSample::*value;
        double slack;
        std::size_t leastSlack;
        /// Memory comes in pages and the heap in blocks, so a trend there must be larger than that.
        bool grainy = false;
    };
    std::vector<Measure> measures = {{"objects", &IdleSample::objects, kCountSlack, kLeastCountSlack},
                                     {"components", &IdleSample::components, kCountSlack, kLeastCountSlack},
                                     {"listeners", &IdleSample::listeners, kCountSlack, kLeastCountSlack},
                                     {"routines", &IdleSample::routines, kCountSlack, kLeastCountSlack},
                                     {"pooled copies", &IdleSample::pooled, kCountSlack, kLeastCountSlack}};
    if (memory) {
        measures.push_back({"resident KiB", &IdleSample::kibibytes, kMemorySlack, kLeastMemorySlack, true});
        measures.push_back({"heap KiB", &IdleSample::heapKibibytes, kMemorySlack, kLeastMemorySlack, true});
    }

    std::vector<std::string> growth;
    if (samples.empty()) return growth;
    // With an odd count the middle sample falls in the later half: 7 samples split into 3 and 4.
    const auto half = samples.begin() + static_cast<std::ptrdiff_t>(samples.size() / 2);
    for (const Measure& measure : measures) {
        const auto value = [&](const IdleSample& sample) { return sample.*measure.value; };
        const std::size_t first = value(samples.front());
        // A first count of 1000 allows 1050, while 100 allows 120 through the least slack.
        const auto limit = first + std::max(measure.leastSlack, static_cast<std::size_t>(first * measure.slack));
        if (const auto over = std::ranges::find_if(samples, [&](const auto& sample) { return value(sample) > limit; });
            over != samples.end()) {
            growth.push_back(fmt::format("{} grew from {} in hour 1 to {} in hour {}", measure.name, first,
                                         value(*over), over->hour));
            // One line for each measure is enough, so the trend is not looked at once the ceiling
            // is broken.
            continue;
        }
        // A slow leak stays within the slack for long, but lifts every later sample above the earlier ones.
        constexpr std::size_t kSamplesForATrend = 6;
        // With only a few samples, a rising order could easily come about by chance.
        if (samples.size() < kSamplesForATrend) continue;
        // 1 % of the first sample but at least 256 KiB: 40000 KiB gives 400, 10000 gives 256.
        // Counts have no grain, so a rise of one is enough.
        const std::size_t grain = measure.grainy ? std::max(kMemoryGrain, first / 100) : 0;
        const auto byValue = [&](const auto& left, const auto& right) { return value(left) < value(right); };
        const auto& early = *std::max_element(samples.begin(), half, byValue);
        const auto& late = *std::min_element(half, samples.end(), byValue);
        // The lowest late sample must exceed the highest early one. 100 to 105 in steps of one is
        // reported, as 103 is above 102, though the ceiling is 120. A single late sample back at
        // 102 would clear it.
        if (value(late) > value(early) + grain)
            growth.push_back(fmt::format("{} rises: from at most {} in the first {} hours to at least {} after",
                                         measure.name, value(early), samples.size() / 2, value(late)));
    }
    return growth;
}

std::string IdleTableHeader() {
    return "hour  stages  objects  components  listeners  routines  pooled  in use  resident KiB  heap KiB";
}

std::string IdleTableRow(const IdleSample& sample) {
    // The widths are the lengths of the headings in `IdleTableHeader`, so the two must be changed
    // together.
    return fmt::format("{:>4}  {:>6}  {:>7}  {:>10}  {:>9}  {:>8}  {:>6}  {:>6}  {:>12}  {:>8}", sample.hour,
                       sample.stagesEnded, sample.objects, sample.components, sample.listeners, sample.routines,
                       sample.pooled, sample.pooledInUse, sample.kibibytes, sample.heapKibibytes);
}

}  // namespace lantern
