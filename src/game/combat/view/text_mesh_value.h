#pragma once

#include <cstdint>

#include "engine/animation/animation_clip.h"
#include "engine/core/color.h"
#include "game/combat/pool_object.h"

namespace lantern {

class TextMesh;

/// A pooled number or word that pops up over a character. It stands at a screen point, under a camera
/// of its own that sees the screen's area.
class TextMeshValue : public PoolObject<TextMeshValue> {
public:
    MEMBER_ENUM(Type, Damage, Heal, LevelUp, ExpUp, Value, Shield);
    static constexpr Color kRed{1, 0, 0, 1};
    static constexpr Color kGreen{0, 1, 0, 1};

    float lifeTime = 1;
    Ref<TextMesh> textMesh;
    /// Optional: a second mesh, and an object whose meshes form an outline, all showing the same text.
    Ref<TextMesh> textMeshShadow;
    Ref<GameObject> outlineParent;
    /// In the world, from the character's position.
    Vec3 offSet;
    FIELDS(TextMeshValue, PoolObject<TextMeshValue>, lifeTime, textMesh, textMeshShadow, outlineParent, offSet)

    /// Sets up the pool, and loads and preloads the six styles.
    static void StaticInit(std::string poolName, const Ref<GameObject>& parent);
    /// Takes and places a text for the caller to fill. None for an unknown type.
    static Ref<TextMeshValue> Spawn(Type type, Vec3 position);
    /// The same over a character, but none while the battle view is not on screen.
    static Ref<TextMeshValue> SpawnOver(Type type, const GameObject& character);
    static void ShowWord(const GameObject& character, const std::string& word, Color color);

    void SetDamage(double value, bool isCritical);
    void SetValue(double value, bool isCritical);
    void SetExp(double value);
    void SetString(const std::string& info);
    void SetBattleInfo(const std::string& info, Color color);

protected:
    void Awake() override;
    void OnEnable() override;

private:
    /// Moves the text clear of the others that are up, so that the numbers of a crowded melee stay readable, and of
    /// the HUD's pieces over the battlefield (`KeepTextsClear`).
    void MakeRoom();
    /// Its size once it has swollen.
    Vec2 RestSize() const;
    /// Where it stands and how its clip lifts it, read once for a round of placing.
    struct Path {
        Vec2 position;
        Vec2 scale;
        Vec3 inside;
        double age = 0;
        const TextMeshValue* text = nullptr;
        /// Where it stands so many seconds from now.
        Rect In(float seconds, Vec2 size) const;
        /// A box that holds it from now until so many seconds later, and a little more.
        Rect Reach(float seconds, Vec2 size) const;
    };
    Path CurrentPath() const;
    /// The moments at which two paths are compared, from now to the end of the shorter one.
    static constexpr int kMoments = 9;
    using Track = std::array<Rect, kMoments>;
    /// Where it stands at each moment while both last.
    Track TrackFor(const Path& path, float together, Vec2 size) const;

    /// How the texts placed after it in the same frame see it: kept from the first of them until it is placed again,
    /// since a text only moves when it is spawned and placed, and the text camera only when the screen changes.
    struct Seen {
        // First what every other text looks at, then what those near enough to be compared do, all of it side by
        // side: a crowd's texts lie all over memory, and each new one reads this of every other. What it was worked
        // out from comes last.
        double now = -1;
        std::uint64_t fit = 0;
        float reachFor = -1;
        float trackFor = -1;
        Rect reach;
        /// Not filled yet, so in nobody's way, whatever its box says.
        bool empty = true;
        struct Kept {
            /// Whether every edge lies well inside the largest number.
            bool tame = false;
            Track track;
        } kept;
        Vec2 size{0};
        Path path;
    };
    /// Asked for every pair of texts, so only what is not kept yet is worked out out of line.
    const Seen& SeenBy(double now, std::uint64_t fit, float together) const {
        if (seen_.now != now || seen_.fit != fit || seen_.reachFor != together) LookAgain(now, fit, together);
        return seen_;
    }
    void LookAgain(double now, std::uint64_t fit, float together) const;
    /// Where the others see it at each moment while both last, once `SeenBy` has been asked.
    const Seen::Kept& TrackSeenBy(float together) const {
        if (seen_.trackFor != together) KeepTrack(together);
        return seen_.kept;
    }
    void KeepTrack(float together) const;

    std::vector<Ref<TextMesh>> textMeshOutlines;
    double spawnedAt_ = 0;
    mutable Seen seen_;
    /// The laid-out size of the letters, kept while the text and its font size stay.
    mutable struct Layout {
        std::string text;
        float fontSize = -1;
        Vec2 size{0};
    } layout_;
    /// How its clip moves it. The clips outlive it: they are shared with the template.
    struct Rise {
        const Curve* curve = nullptr;
        float speed = 1;
    } rise_;
};

}  // namespace lantern
