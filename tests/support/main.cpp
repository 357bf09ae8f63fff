#include <gmock/gmock.h>

#include "engine/core/date_time.h"
#include "engine/core/error.h"
#include "engine/core/log.h"

namespace {

/// Fails a test in which the engine contained an error. A test that expects one makes its own
/// `ContainedErrors`.
class FailOnContainedErrors : public testing::EmptyTestEventListener {
    void OnTestEnd(const testing::TestInfo&) override {
        for (const auto& message : errors_.Take()) ADD_FAILURE() << "contained error: " << message;
    }

    lantern::ContainedErrors errors_;
};

}  // namespace

int main(int argc, char** argv) {
    testing::InitGoogleMock(&argc, argv);
    lantern::SetLogLevel(lantern::LogLevel::Warning);
    // No outcome may depend on the day the tests are run. One that needs time to pass injects its own clock.
    lantern::WallClock::Inject([] { return lantern::DateTime::FromCalendar(2026, 3, 11, 12, 0, 0, 9 * 60); });
    testing::UnitTest::GetInstance()->listeners().Append(new FailOnContainedErrors);
    return RUN_ALL_TESTS();
}
