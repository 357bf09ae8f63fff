/*
 * Loads settings from small YAML files and checks that they overlay the built-in defaults, that
 * mistakes are reported with their place, and which server addresses are accepted.
 */
#include "platform/settings.h"

#include <gmock/gmock.h>

#include "engine/core/error.h"
#include "platform/files.h"
#include "platform/url.h"

namespace lantern {
namespace {

// The folder lives only for this call, so Load must have read everything it needs before
// returning.
Settings LoadWith(const std::string& yaml) {
    const TemporaryFolder folder;
    WriteFileAtomically(folder.Path() + "/mine.yaml", yaml);
    return Settings::Load(folder.Path() + "/mine.yaml");
}

TEST(SettingsTest, AFileOverridesOnlyWhatItNames) {
    const Settings settings = LoadWith("httpServerUrl: https://game.test:8443\nlinks: {cafeUrl: 'https://cafe.test'}");
    EXPECT_EQ(settings.httpServerUrl, "https://game.test:8443");
    EXPECT_EQ(settings.links.cafeUrl, "https://cafe.test");
    EXPECT_THAT(settings.links.contactUSUrl, testing::StartsWith("mailto:"));
    EXPECT_EQ(settings.tableKey, Settings::Load().tableKey);
}

TEST(SettingsTest, AMistakeNamesTheFileAndLine) {
    for (const std::string mistake :
         {"serverUrl: https://game.test", "httpServerUrl: http://game.test", "tableKey: short",
          "links: {gameUrl: 'file:///etc/passwd'}", "links: 3", "links: }"}) {
        EXPECT_THAT([&] { LoadWith("developerUserId: me\n" + mistake); },
                    testing::ThrowsMessage<Error>(testing::HasSubstr("mine.yaml:2: ")))
            << mistake;
    }
    EXPECT_THROW(Settings::Load("/no/such/file.yaml"), Error);
}

TEST(SettingsTest, PlainHttpIsForThisMachineOnly) {
    for (const char* url : {"https://game.test", "http://127.0.0.1:80/a", "http://localhost:9", "http://[::1]:9"})
        EXPECT_EQ(ServerUrlProblem(url), std::nullopt) << url;
    for (const char* url : {"http://10.0.0.1", "http://127.0.0.1.evil.test", "http://localhost@evil.test",
                            "http://evil.test#@localhost", "ftp://localhost", "file:///etc/passwd", "localhost:80", ""})
        EXPECT_NE(ServerUrlProblem(url), std::nullopt) << url;
}

}  // namespace
}  // namespace lantern
