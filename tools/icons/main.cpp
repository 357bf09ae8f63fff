// lantern-icons PACKED: renders the portraits and icons of the figures into the packed content.

#include "engine/assets/content.h"
#include "engine/assets/resources.h"
#include "engine/core/log.h"
#include "engine/scene/scene.h"
#include "platform/offscreen_context.h"

int main(int argc, char** argv) try {
    using namespace lantern;
    if (argc != 2) throw Error("usage: lantern-icons PACKED");
    SetLogLevel(LogLevel::Warning);
    bool failed = false;
    // An error may be logged without a throw, so logged ones are watched for and also end in exit
    // status 1.
    const LogWatcher watcher([&](LogLevel level, std::string_view) { failed |= level == LogLevel::Error; });

    Content::SetRoot(argv[1]);
    const OffscreenContext context;
    const Scene scene;
    // Loading this scene sets off the drawing, so the content root and the context have to be
    // ready before it.
    Resources::LoadScene("IconStudio");
    return failed ? 1 : 0;
} catch (const std::exception& error) {
    fmt::print(stderr, "{}\n", error.what());
    return 1;
}
