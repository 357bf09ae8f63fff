// lantern-check: loads all packed content through the game's own loaders, and reports every mistake.

#include <set>

#include "engine/assets/content.h"
#include "engine/assets/resources.h"
#include "engine/audio/speaker.h"
#include "engine/core/log.h"
#include "engine/render/bitmap.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/scene.h"
#include "engine/ui/sprite.h"
#include "game/foundation/rules/tables/csv_reader.h"
#include "game/foundation/rules/tables/game_tables.h"
#include "game/foundation/rules/tables/quest_csv_data.h"
#include "platform/settings.h"

namespace lantern {
namespace {

// Check wraps one load at a time, so that a broken part does not stop the rest. They all add to
// mistakes_, which Run prints at the end, sorted and without repeats.
class ContentCheck {
public:
    /// Returns whether all is well.
    bool Run() {
        Check("the tables", CheckTables);
        for (const Sprite& sprite : Sprite::LoadAll("")) Check(sprite.Name(), [&] { sprite.Rasterise(32); });
        for (const std::string& path : WholeTemplates()) Check(path, [&] { CheckTemplate(path); });
        CheckSounds();

        for (const std::string& mistake : mistakes_) fmt::print(stderr, "{}\n", mistake);
        fmt::print("{} checked, {} wrong\n", checked_, mistakes_.size());
        return mistakes_.empty();
    }

private:
    /// Loaders report by throwing or by logging an error. A broken part is reported once, however many use it.
    void Check(std::string_view name, const std::function<void()>& load) {
        // A mistake that already starts with its own file stays as it is, so one broken part used
        // by two scenes gives two equal lines, and the set keeps one. Any other gets the name of
        // what was being loaded.
        const auto note = [&](std::string_view mistake) {
            mistakes_.insert(mistake.starts_with("content/") ? std::string(mistake)
                                                             : fmt::format("{}: {}", name, mistake));
        };
        // Listens only while this part loads, so a logged error goes under the right name.
        const LogWatcher watcher([&](LogLevel level, std::string_view line) {
            if (level == LogLevel::Error) note(line);
        });
        try {
            ++checked_;
            load();
        } catch (const std::exception& error) {
            note(error.what());
        }
    }

    static void CheckTables() {
        // The key must be in place before the tables are read, as they are packed encrypted.
        CsvReader::tableKey = Settings::Load().tableKey;
        if (!LoadGameTables() || !QuestCsvData::Load()) throw Error("one of content/tables/ is missing or has no rows");
    }

    // Gathers the extends values at every depth, since a nested child may build on a template too.
    static void CollectBases(const Document& node, std::set<std::string>& bases) {
        if (node.key == "extends") bases.insert(node.text);
        for (const Document& child : node.children) CollectBases(child, bases);
    }

    /// A part may refer to what only its surroundings have, so it is checked wherever it is used.
    static std::vector<std::string> WholeTemplates() {
        std::set<std::string> bases;
        for (const char* folder : {"scenes", "models"}) {
            for (const std::string& path : Content::ListDocuments(folder))
                CollectBases(*Content::FindDocument(path), bases);
        }
        // All prefabs are taken. Scenes and models drop out if another scene or model extends
        // them, or if they lie deeper: Scenes/Main has one slash and stays, Scenes/Main/Part has
        // two and goes.
        std::vector<std::string> paths = Resources::List("Prefabs/");
        for (const char* prefix : {"Scenes/", "Models/"}) {
            for (const std::string& path : Resources::List(prefix)) {
                if (std::ranges::count(path, '/') == 1 && !bases.contains(path)) paths.push_back(path);
            }
        }
        return paths;
    }

    static void CheckTemplate(const std::string& path) {
        // Cutting a coarse mesh puts the model itself to the test as well as the template that
        // names it.
        for (const auto& renderer : Resources::Load(path)->GetComponentsInChildren<MeshRenderer>(Hidden::Include)) {
            if (renderer->model) renderer->model.Cut(MeshDetail::Coarse);
        }
    }

    void CheckSounds() {
        // SDL reads this when audio starts, so it has to be set before Speaker::Open. The dummy
        // driver needs no sound hardware.
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        const auto speaker = Speaker::Open();
        if (!speaker) throw Error("SDL has no silent sound device to load the sounds on");
        for (const std::string& path : Content::ListDocuments("sound")) {
            // Drops the leading folder, so sound/click becomes click. The instruments document is
            // shared by the sounds and cannot be played itself.
            const AudioClip clip{path.substr(path.find('/') + 1)};
            // value() throws when Play yields nothing, and Check turns that into a mistake.
            if (clip.name != "instruments") Check(path, [&] { speaker->Stop(speaker->Play(clip, false, 0).value()); });
        }
    }

    Scene scene_;
    std::set<std::string> mistakes_;
    int checked_ = 0;
};

}  // namespace
}  // namespace lantern

// The exit status is 0 only when nothing is wrong; mistakes found and an escaped exception both
// give 1.
int main() try {
    lantern::SetLogLevel(lantern::LogLevel::Warning);
    return lantern::ContentCheck().Run() ? 0 : 1;
} catch (const std::exception& error) {
    fmt::print(stderr, "{}\n", error.what());
    return 1;
}
