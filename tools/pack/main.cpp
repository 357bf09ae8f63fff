// lantern-pack SOURCE PACKED SYNTHESISER: turns the text under content/ into what the game loads.
// The build runs it every time, so it redoes only what is out of date.

#include <filesystem>
#include <fstream>
#include <set>

#include "engine/assets/content.h"
#include "engine/assets/template_library.h"
#include "engine/core/crypto.h"
#include "pack/table_source.h"
#include "sound/synthesiser.h"

namespace lantern {
namespace {

namespace fs = std::filesystem;

// Every file of art, tables and sounds goes through Produce, which notes it in wanted_;
// RemoveLeftovers then deletes what else the folder holds. So each step must call Produce for all
// its files, even unchanged ones, before it clears up.
class Packer {
public:
    Packer(fs::path source, fs::path packed, fs::path synthesiser)
        : source_(std::move(source)), packed_(std::move(packed)), synthesiser_(std::move(synthesiser)) {}

    void Run() {
        // PackDocuments fills the folder that SetRoot then names, and later steps look up their
        // documents through Content, so this order is fixed.
        Content::PackDocuments(source_, packed_);
        Content::SetRoot(packed_);
        TemplateLibrary::PackScenes();
        PackArt();
        PackTables();
        PackSounds();
    }

private:
    static std::vector<fs::path> FilesBelow(const fs::path& folder) {
        std::vector<fs::path> files;
        // With an error code, a missing folder gives an empty list instead of a throw.
        std::error_code missing;
        for (const auto& entry : fs::recursive_directory_iterator(folder, missing)) {
            if (entry.is_regular_file()) files.push_back(entry.path());
        }
        return files;
    }

    static std::string Read(const fs::path& path) {
        std::ifstream file(path, std::ios::binary);
        if (!file) throw Error("{} cannot be read", path.string());
        return {std::istreambuf_iterator<char>(file), {}};
    }

    /// Writes what `make` gives, unless the target is newer than all its inputs.
    void Produce(const fs::path& target, const std::vector<fs::path>& inputs,
                 const std::function<std::string()>& make) {
        // Noted before the early return, or files that are up to date would be deleted as
        // leftovers.
        wanted_.insert(target);
        const auto older = [&](const fs::path& input) {
            // Equal times count as out of date, so an edit within the same clock tick as the last
            // build is not missed.
            return fs::last_write_time(input) < fs::last_write_time(target);
        };
        // The existence test comes first because last_write_time throws for a missing target.
        if (fs::exists(target) && std::ranges::all_of(inputs, older)) return;

        // An interrupted build must not leave half a file that looks up to date.
        const std::string bytes = make();
        // Lies beside the target so that the rename can replace it in one step. The bytes are
        // already made, so a mistake in the source leaves the old target alone.
        const fs::path unfinished = target.string() + ".new";
        fs::create_directories(target.parent_path());
        // The flush brings a failed write, such as on a full disk, into the stream's state. The
        // temporary stream is closed before the rename.
        if (!(std::ofstream(unfinished, std::ios::binary) << bytes << std::flush))
            throw Error("{} cannot be written", target.string());
        fs::rename(unfinished, target);
    }

    void RemoveLeftovers(std::string_view folder) const {
        // Paths compare by spelling, which works because both sides are built from packed_.
        for (const fs::path& file : FilesBelow(packed_ / folder)) {
            // Pictures that a later step of the build renders have no source here.
            if (!wanted_.contains(file) && file.extension() != ".png") fs::remove(file);
        }
    }

    static const Document& Require(std::string_view path) {
        const Document* document = Content::FindDocument(path);
        if (!document) throw Error("content/{}.yaml is missing", path);
        return *document;
    }

    void PackArt() {
        for (const fs::path& file : FilesBelow(source_ / "art"))
            Produce(packed_ / file.lexically_relative(source_), {file}, [&] { return Read(file); });
        RemoveLeftovers("art");
    }

    void PackTables() {
        const Document& key = Require("settings").At("tableKey");
        for (const fs::path& file : FilesBelow(source_ / "tables")) {
            if (file.extension() != ".csv") continue;
            // Level.csv becomes Tables/Level. The settings are an input because a new key means
            // that every table has to be encrypted again.
            Produce(packed_ / "Tables" / file.stem(), {file, source_ / "settings.yaml"}, [&] {
                const std::string text = ExpandTable(Read(file), "content/tables/" + file.filename().string());
                // Only encryption is inside the try, so its errors are laid at tableKey, while
                // those of ExpandTable carry the table's name.
                try {
                    return EncryptText(text, key.AsString());
                } catch (const Error& error) {
                    key.Fail(error.what());
                }
            });
        }
        RemoveLeftovers("Tables");
    }

    void PackSounds() {
        const std::string instruments = "sound/instruments";
        for (const std::string& path : Content::ListDocuments("sound")) {
            if (path == instruments) continue;
            // The synthesiser is neither opened nor run here; only its age counts. A rebuilt
            // program renders every sound again, and so does a change to the instruments.
            Produce(packed_ / (path + ".wav"),
                    {source_ / (path + ".yaml"), source_ / (instruments + ".yaml"), synthesiser_},
                    [&] { return EncodeWav(Synthesise(Score::Read(Require(path), Require(instruments)))); });
        }
        RemoveLeftovers("sound");
    }

    fs::path source_;
    fs::path packed_;
    fs::path synthesiser_;
    std::set<fs::path> wanted_;
};

}  // namespace
}  // namespace lantern

int main(int argc, char** argv) try {
    if (argc != 4) throw lantern::Error("usage: lantern-pack SOURCE PACKED SYNTHESISER");
    lantern::Packer(argv[1], argv[2], argv[3]).Run();
    return 0;
} catch (const std::exception& error) {
    fmt::print(stderr, "{}\n", error.what());
    return 1;
}
