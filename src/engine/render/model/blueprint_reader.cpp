// Resolves a model's description into a blueprint.

#include <glm/ext/matrix_transform.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/assets/library_entry.h"
#include "engine/core/document.h"
#include "engine/core/text_util.h"
#include "engine/render/dice.h"
#include "engine/render/model/blueprint.h"

namespace lantern {
namespace {

// Add counts one level for each list, library name and map on the way down, so 24 levels pass and
// the 25th fails. The count is copied with the context, so it measures nesting and not the number
// of parts.
constexpr int kDeepestNesting = 24;

// AddContents refuses a key that is neither here nor the name of a shape kind, so a new key that
// the reader looks up must be listed here too.
constexpr std::string_view kPartKeys[] = {"parts",  "use",    "lamp",     "at",       "turn", "scale",  "mirror",
                                          "repeat", "step",   "stepTurn", "scatter",  "vary", "joint",  "on",
                                          "wrap",   "colors", "color",    "gradient", "glow", "mottle", "facets",
                                          "trim",   "halo",   "sides",    "flat",     "thick"};

/// The colours that one part names, over those of the parts around it.
struct Palette {
    // Null only in the palette that Blueprint::Read starts from, whose missing entries end every
    // search before this is followed.
    const Palette* outer = nullptr;
    const Document* entries = nullptr;

    /// From a colour, a name, or a name and a brightness: "hair*0.8".
    Color Resolve(const Document& source) const {
        // Lists, maps and "#" colours are literal and never looked up.
        if (!source.IsScalar() || source.text.starts_with('#')) return source.As<Color>();
        const auto terms = Split(source.text, '*');
        // A brightness that is not a number leaves this empty, which skips the search and ends in
        // the failure below.
        const auto brightness = terms.size() > 1 ? ParseNumber(terms[1]) : 1;
        for (const Palette* palette = this; palette->entries && brightness; palette = palette->outer) {
            if (const Document* entry = palette->entries->Find(terms[0])) {
                // The entry is resolved one palette further out, so "hair" may be defined as
                // "hair*0.8" to darken the surrounding hair without looping. Brightness multiplies
                // along the way: 0.5 of that entry gives 0.4 of the outer colour. An entry can't
                // refer to its neighbours in the same palette.
                const Color color = palette->outer->Resolve(*entry);
                return (color * static_cast<float>(*brightness)).WithAlpha(color.a);
            }
        }
        source.Fail(fmt::format("\"{}\" is not a colour of this model", source.text));
    }
};

/// What a part inherits.
struct Context {
    // Borrowed from a calling frame of Add or Blueprint::Read, so a context must not outlive the
    // call that made it.
    const Palette* palette;
    Mat4 matrix{1};
    Blueprint::Finish finish{};
    std::optional<Blueprint::Wrap> wrap{};
    // An index into both the blueprint's joints and jointFrames_.
    int joint = 0;
    int depth = 0;
    bool mirrored = false;
};

template <class T>
T ValueOr(const Document& part, std::string_view key, T fallback) {
    const Document* value = part.Find(key);
    return value ? value->As<T>() : fallback;
}

// Points are scaled first, then turned, then moved. With scale (2, 1, 1), no turn and position (0,
// 3, 0), the point (1, 0, 0) ends at (2, 3, 0).
Mat4 Placed(Vec3 position, Vec3 degrees, Vec3 scale) {
    return glm::scale(glm::translate(Mat4(1), position) * glm::mat4_cast(FromEuler(degrees)), scale);
}

class Reader {
public:
    Blueprint blueprint;

    /// A part is a map, a list of parts, or the name of one in `content/shapes`.
    void Add(const Document& part, Context context) {
        if (++context.depth > kDeepestNesting) part.Fail("this shape contains itself");
        if (part.IsScalar()) return Add(LibraryEntry("shapes", part), context);
        if (!part.IsMap()) {
            for (const Document& item : part.Items()) Add(item, context);
            return;
        }
        // Lives in this frame while the contexts below point to it. It has to be in place before
        // ReadFinish, because a part's own colours may use its own names.
        const Palette palette{context.palette, part.Find("colors")};
        if (palette.entries) context.palette = &palette;
        ReadFinish(part, context);
        if (const Document* on = part.Find("on")) MoveOnto(*on, context);

        // Both sides of a mirrored part get the same throws.
        const Dice dice = dice_;
        AddCopies(part, context);
        if (!ValueOr(part, "mirror", false)) return;
        dice_ = dice;
        // Multiplied on the right, this flips the part after its own placement: a part at x 0.3
        // gets its twin at x -0.3.
        context.matrix = glm::scale(context.matrix, {-1, 1, 1});
        context.mirrored = !context.mirrored;
        AddCopies(part, context);
    }

private:
    // Each key replaces only its own value, and the rest stays inherited. A single colour becomes
    // a gradient of one entry, and a gradient wins over a colour in the same part.
    static void ReadFinish(const Document& part, Context& context) {
        Blueprint::Finish& finish = context.finish;
        if (const Document* color = part.Find("color")) finish.gradient = {context.palette->Resolve(*color)};
        if (const Document* gradient = part.Find("gradient")) {
            // Lamps take the first entry of the gradient, so it may not become empty.
            if (gradient->Items().empty()) gradient->Fail("a gradient needs a colour");
            finish.gradient.clear();
            for (const Document& stop : gradient->Items()) finish.gradient.push_back(context.palette->Resolve(stop));
        }
        finish.glow = ValueOr(part, "glow", finish.glow);
        finish.mottle = ValueOr(part, "mottle", finish.mottle);
        finish.facets = ValueOr(part, "facets", finish.facets);
        finish.trim = ValueOr(part, "trim", finish.trim);
        finish.halo = ValueOr(part, "halo", finish.halo);
    }

    // The joint's frame replaces the inherited matrix, so the part is placed from the joint and
    // not from the part around it. Only joints read so far can be found, which makes the order in
    // the document matter.
    void MoveOnto(const Document& name, Context& context) const {
        const auto joint = std::ranges::find(blueprint.joints, name.AsString(), &Joint::name);
        if (joint == blueprint.joints.end()) name.Fail(fmt::format("no joint \"{}\" comes before this", name.text));
        context.joint = static_cast<int>(joint - blueprint.joints.begin());
        context.matrix = jointFrames_[context.joint];
    }

    // A copy's step is applied outside the part's own placement, so a turning step swings it
    // around the surrounding origin: at (1, 0, 0), a stepTurn of (0, 90, 0) and a repeat of 4 make
    // a ring of four. A repeat of 0 or less adds nothing.
    void AddCopies(const Document& part, const Context& outer) {
        const Mat4 own =
            Placed(ValueOr(part, "at", Vec3(0)), ValueOr(part, "turn", Vec3(0)), ValueOr(part, "scale", Vec3(1)));
        const Vec3 step = ValueOr(part, "step", Vec3(0));
        const Vec3 stepTurn = ValueOr(part, "stepTurn", Vec3(0));
        const Vec3 scatter = ValueOr(part, "scatter", Vec3(0));
        const float vary = ValueOr(part, "vary", 0.0F);
        const int count = ValueOr(part, "repeat", 1);
        for (int copy = 0; copy < count; ++copy) {
            Context context = outer;
            if (count > 1) {
                const auto steps = static_cast<float>(copy);
                // Thrown even when nothing scatters. The braces fix the order of the throws, on
                // which every later throw depends.
                const Vec3 offset = Vec3{dice_.Signed(), dice_.Signed(), dice_.Signed()} * scatter;
                context.matrix *= Placed(step * steps + offset, stepTurn * steps, Vec3(1));
            }
            context.matrix *= own;
            // Scales about the part's own origin: a throw of 0.5 with a vary of 0.2 makes it 1.1
            // times as large.
            if (vary > 0) context.matrix = glm::scale(context.matrix, Vec3(1 + vary * dice_.Signed()));
            AddContents(part, context);
        }
    }

    void AddContents(const Document& part, Context& context) {
        // Joint and wrap are handled before the members, wherever their keys stand. The joint
        // comes first because it needs the matrix that the wrap then takes away, leaving the
        // contents to start from the identity.
        if (const Document* name = part.Find("joint")) AddJoint(*name, context);
        if (const Document* radii = part.Find("wrap")) {
            context.wrap = {std::exchange(context.matrix, Mat4(1)), radii->As<Vec3>()};
        }
        for (const Document& member : part.Members()) {
            if (member.key == "parts" || member.key == "use") {
                Add(member, context);
            } else if (member.key == "lamp") {
                blueprint.lamps.push_back({Vec3(context.matrix[3]), member.AsFloat(), context.finish.gradient.front()});
            } else if (const auto kind = NamesOf(Shape::Kind{}).Find(member.key)) {
                Shape shape{.sides = ValueOr(part, "sides", 0),
                            .flat = ValueOr(part, "flat", 1.0F),
                            .thick = ValueOr(part, "thick", 0.0F)};
                // Three colours need two bands, and a single colour still needs one.
                shape.bands = std::max(static_cast<int>(context.finish.gradient.size()) - 1, 1);
                shape.Read(static_cast<Shape::Kind>(*kind), member);
                blueprint.pieces.push_back(
                    {std::move(shape), context.finish, context.matrix, context.wrap, context.joint});
            } else if (std::ranges::count(kPartKeys, member.key) == 0) {
                member.Fail(fmt::format("a part has no \"{}\"", member.key));
            }
        }
    }

    void AddJoint(const Document& source, Context& context) {
        std::string name = source.AsString();
        // Renamed before the check for duplicates, so "armR" yields "armL" on the mirrored side. A
        // joint whose name doesn't end in R fails there as a duplicate, as does one in a repeated
        // part.
        if (context.mirrored && name.ends_with('R')) name.back() = 'L';
        if (std::ranges::count(blueprint.joints, name, &Joint::name) > 0) source.Fail("this joint is there already");
        if (blueprint.joints.size() == Model::kMaxJoints) source.Fail("this model has too many joints");
        // The parent is the joint in force here, which is already in the list, so parents come
        // before their children.
        blueprint.joints.push_back({std::move(name), context.joint, Vec3(context.matrix[3])});
        jointFrames_.push_back(context.matrix);
        context.joint = static_cast<int>(blueprint.joints.size()) - 1;
    }

    // Grows in step with the blueprint's joints and starts with the frame of the nameless one.
    std::vector<Mat4> jointFrames_{Mat4(1)};
    // The fixed seed makes the same description give the same blueprint each time.
    Dice dice_{1};
};

}  // namespace

Blueprint Blueprint::Read(const Document& source) {
    const Palette none;
    Reader reader;
    reader.Add(source, {&none});
    // Kept for as long as the model, while the list grew a piece at a time to as much as twice its size.
    reader.blueprint.pieces.shrink_to_fit();
    // A member of a local is not moved from implicitly, so without the move the blueprint would be
    // copied.
    return std::move(reader.blueprint);
}

}  // namespace lantern
