/*
 * Builds the settings in layers: the packed document first, then the overrides file if one is
 * named, both read into the same object. Each layer is checked on its own, so a mistake is
 * reported at the entry that holds it.
 */
#include "platform/settings.h"

#include "engine/assets/content.h"
#include "platform/files.h"
#include "platform/url.h"

namespace lantern {
namespace {

constexpr std::size_t kKeyBytes = 16;

void Apply(const Document& source, Settings& settings) {
    if (source.IsNull()) return;
    ReadDocument(source, TypeOf<Settings>(), &settings);
    for (const Document& entry : source.Members()) {
        // Matched by suffix, so `httpServerUrl` and `gateServerUrl` share the check. An empty
        // address passes unchecked.
        if (entry.key.ends_with("ServerUrl") && !entry.text.empty()) {
            if (const auto problem = ServerUrlProblem(entry.text)) entry.Fail(*problem);
        } else if (entry.key == "tableKey" && entry.text.size() < kKeyBytes) {
            entry.Fail(fmt::format("tableKey needs at least {} bytes", kKeyBytes));
        } else if (entry.key == "links") {
            // An empty link fails here, unlike an empty server address, since it has none of the
            // three beginnings.
            for (const Document& link : entry.Members()) {
                if (!IsOpenableLink(link.text)) link.Fail("a link begins with https://, mailto: or market://");
            }
        }
    }
}

}  // namespace

Settings Settings::Load(const std::string& overridesFile) {
    const Document* packed = Content::FindDocument("settings");
    if (!packed) throw Error("{} holds no packed content; build it with ./run --build-only", Content::Root());
    Settings settings;
    Apply(*packed, settings);
    if (!overridesFile.empty()) Apply(Document::ParseYaml(ReadFile(overridesFile), overridesFile), settings);
    return settings;
}

}  // namespace lantern
