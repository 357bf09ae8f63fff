#include "game/combat/view/text_mesh_value.h"

#include <bit>
#include <cstring>
#include <type_traits>
#ifdef __SSE2__
#include <emmintrin.h>
#endif

#include "engine/animation/animation.h"
#include "engine/assets/resources.h"
#include "engine/render/camera.h"
#include "engine/scene/game_time.h"
#include "engine/ui/text_layout.h"
#include "engine/ui/text_mesh.h"
#include "game/combat/battlefield.h"
#include "game/combat/view/keep_texts_clear.h"
#include "game/foundation/rules/number_helper.h"

namespace lantern {

REGISTER_COMPONENT(TextMeshValue);

namespace {

struct Style {
    const char* path;
    int preloaded;
    float z;
};

constexpr std::array<Style, 6> kStyles{{
    {"Prefabs/UI/TextMeshDamage", 100, 1},
    {"Prefabs/UI/TextMeshHeal", 100, 1},
    {"Prefabs/UI/TextMeshLevelUp", 5, 10},
    {"Prefabs/UI/TextMeshExpUp", 5, 1},
    {"Prefabs/UI/TextMeshValue", 25, 1},
    {"Prefabs/UI/TextMeshShield", 10, 1},
}};

/// Four numbers worked out at once, each exactly as it would be alone.
using Lanes = float __attribute__((vector_size(4 * sizeof(float))));
using LaneMask = std::int32_t __attribute__((vector_size(4 * sizeof(float))));

/// The lesser and the greater of each pair, as `glm::min` and `glm::max` choose them.
Lanes Least(Lanes first, Lanes second) {
    return second < first ? second : first;
}

Lanes Most(Lanes first, Lanes second) {
    return first < second ? second : first;
}

Lanes Every(float value) {
    return Lanes{value, value, value, value};
}

/// The lengths that overlap, and zero for the others, not-a-number as well. One step where the processor has it.
Lanes Overlapping(Lanes lengths) {
#ifdef __SSE2__
    // The greater of each length and zero, or the zero where they cannot be compared.
    return _mm_max_ps(lengths, __m128{});
#else
    return lengths > 0 ? lengths : Lanes{};
#endif
}

/// The numbers of the lanes named, in that order. Where the processor can shuffle into another register, in one step
/// rather than a copy and a shuffle.
template <int kFirst, int kSecond, int kThird, int kFourth>
Lanes Spread(Lanes values) {
#ifdef __SSE2__
    return _mm_castsi128_ps(_mm_shuffle_epi32(_mm_castps_si128(values), _MM_SHUFFLE(kFourth, kThird, kSecond, kFirst)));
#else
    return __builtin_shufflevector(values, values, kFirst, kSecond, kThird, kFourth);
#endif
}

/// Each number where its lane of the mask is set, and nothing elsewhere.
Lanes Only(Lanes values, LaneMask mask) {
    return std::bit_cast<Lanes>(std::bit_cast<LaneMask>(values) & mask);
}

/// Left, bottom, right and top.
Lanes EdgesOf(const Rect& rect) {
    static_assert(sizeof rect == sizeof(Lanes));
    Lanes edges;
    std::memcpy(&edges, &rect, sizeof edges);
    return edges;
}

/// Far enough inside the largest number that a difference of two is a number too.
bool Tame(Lanes values) {
    constexpr float kFar = 1e37F;
    const auto tame = std::bit_cast<std::array<std::uint64_t, 2>>(values < kFar && values > -kFar);
    return (tame[0] & tame[1]) == ~std::uint64_t{0};
}

struct TextStage {
    Ref<GameObject> parentObject;
    Ref<Camera> textMeshCamera;
    Ref<GameObject> canvas;
    std::array<Ref<TextMeshValue>, kStyles.size()> templates;

    /// Makes the text camera's world the screen. At every spawn, because the window can change its shape.
    void FitCamera() {
        if (!textMeshCamera) {
            canvas = Scene::Current().Find("CanvasOverlay");
            textMeshCamera = parentObject->GetComponent<Camera>();
        }
        const Vec3 position = canvas->Position();
        const Vec3 scale = canvas->LocalScale();
        if (position != parentObject->Position() || scale != parentObject->LocalScale()) ++fit;
        parentObject->SetPosition(position);
        parentObject->SetLocalScale(scale);
        textMeshCamera->orthographicSize = position.y;
    }

    /// Counts the times that the text camera has moved, which moves every text on the screen.
    std::uint64_t fit = 0;
};

}  // namespace

void TextMeshValue::StaticInit(std::string poolName, const Ref<GameObject>& parent) {
    PoolObject::StaticInit(std::move(poolName), parent);
    auto& stage = Scene::Current().Local<TextStage>();
    if (!stage.parentObject) stage.parentObject = Scene::Current().Find("TextMeshCamera");
    for (std::size_t index = 0; index < kStyles.size(); ++index) {
        stage.templates[index] = Resources::Load<TextMeshValue>(kStyles[index].path);
        Preload(stage.templates[index], kStyles[index].preloaded);
    }
}

Ref<TextMeshValue> TextMeshValue::Spawn(Type type, Vec3 position) {
    const auto index = static_cast<std::size_t>(type);
    if (index >= kStyles.size()) return nullptr;
    auto& stage = Scene::Current().Local<TextStage>();
    stage.FitCamera();

    auto text = PoolObject::Spawn(stage.templates[index], position, {});
    GameObject& object = text->Owner();
    object.SetParent(stage.parentObject);
    object.SetPosition({Vec2(Camera::Main()->WorldToScreenPoint(position + text->offSet)), kStyles[index].z});
    object.SetLocalRotation({});
    // A critical hit enlarges one of these two.
    object.SetLocalScale(Vec3(1));
    text->textMesh->Owner().SetLocalScale(Vec3(1));
    text->textMesh->color.a = 1;
    return text;
}

Ref<TextMeshValue> TextMeshValue::SpawnOver(Type type, const GameObject& character) {
    return Battlefield::IsShown() ? Spawn(type, character.Position()) : nullptr;
}

void TextMeshValue::ShowWord(const GameObject& character, const std::string& word, Color color) {
    if (const auto text = SpawnOver(Type::Value, character)) text->SetBattleInfo(word, color);
}

void TextMeshValue::Awake() {
    if (outlineParent) textMeshOutlines = outlineParent->GetComponentsInChildren<TextMesh>();
    // The first clip is the one that plays whenever the text is spawned.
    const auto animation = GetComponent<Animation>();
    if (!animation || !animation->clips.list || animation->clips.list->empty()) return;
    rise_.speed = animation->speed;
    for (const auto& track : animation->clips.list->front().second->tracks) {
        if (track.target == textMesh->Owner().Parent()->name && track.channel == AnimationClip::Channel::position)
            rise_.curve = &track.curve;
    }
}

void TextMeshValue::OnEnable() {
    despawnTime = lifeTime;
    spawnedAt_ = Time::Now();
    // No obstacle until it is filled, though it may be taken again in the frame in which the others last saw it.
    textMesh->text.clear();
    seen_.now = -1;
}

void TextMeshValue::SetDamage(double value, bool isCritical) {
    if (isCritical) textMesh->Owner().SetLocalScale(textMesh->Owner().LocalScale() * 1.5F);
    SetString(NumberHelper::GetNumString(value));
}

void TextMeshValue::SetValue(double value, bool isCritical) {
    if (isCritical) Owner().SetLocalScale(Owner().LocalScale() * 1.3F);
    SetString(NumberHelper::GetNumString(value));
}

void TextMeshValue::SetExp(double value) {
    SetString("exp+" + NumberHelper::GetNumString(value));
}

void TextMeshValue::SetString(const std::string& info) {
    textMesh->text = info;
    if (textMeshShadow) textMeshShadow->text = info;
    for (const auto& outline : textMeshOutlines) outline->text = info;
    MakeRoom();
}

Vec2 TextMeshValue::RestSize() const {
    if (layout_.text != textMesh->text || layout_.fontSize != textMesh->fontSize) {
        layout_ = {textMesh->text, textMesh->fontSize,
                   TextLayout(textMesh->text, {.fontSize = textMesh->fontSize, .bold = true}).Size()};
    }
    return layout_.size * Vec2(Owner().WorldScale()) * Vec2(textMesh->Owner().LocalScale());
}

TextMeshValue::Path TextMeshValue::CurrentPath() const {
    return {.position = Vec2(Owner().Position()),
            .scale = Vec2(Owner().WorldScale()),
            .inside = textMesh->Owner().LocalPosition(),
            .age = Time::Now() - spawnedAt_,
            .text = this};
}

Rect TextMeshValue::Path::In(float seconds, Vec2 size) const {
    // The clip lifts "Pop"; the text itself stands still inside it. Without the swell of the first moments, which
    // passes too soon to matter.
    const Rise& rise = text->rise_;
    const float clipTime = static_cast<float>(age + seconds) * rise.speed;
    const Vec3 pop = rise.curve ? Vec3(rise.curve->At(std::min(clipTime, rise.curve->End()))) : Vec3(0);
    const Vec2 centre = position + Vec2(pop + inside) * scale;
    return {centre - size * 0.5F, centre + size * 0.5F};
}

Rect TextMeshValue::Path::Reach(float seconds, Vec2 size) const {
    // Loose by a pixel and a little time, for the rounding of the moments in between.
    const Rise& rise = text->rise_;
    std::pair<Vec3, Vec3> lift{Vec3(0), Vec3(0)};
    if (rise.curve) {
        constexpr float kSlack = 1e-3F;
        const float from = static_cast<float>(age) * rise.speed - kSlack;
        const float to = static_cast<float>(age + seconds) * rise.speed + kSlack;
        const auto [least, most] = rise.curve->Range(from, to);
        lift = {Vec3(least), Vec3(most)};
    }
    const Vec2 low = position + Vec2(lift.first + inside) * scale;
    const Vec2 high = position + Vec2(lift.second + inside) * scale;
    return {glm::min(low, high) - size * 0.5F - 1.0F, glm::max(low, high) + size * 0.5F + 1.0F};
}

TextMeshValue::Track TextMeshValue::TrackFor(const Path& path, float together, Vec2 size) const {
    Track places;
    for (int moment = 0; moment < kMoments; ++moment) {
        places[moment] = path.In(together * static_cast<float>(moment) / (kMoments - 1), size);
    }
    return places;
}

void TextMeshValue::LookAgain(double now, std::uint64_t fit, float together) const {
    if (seen_.now != now || seen_.fit != fit) {
        seen_ = {.now = now, .fit = fit, .empty = textMesh->text.empty(), .size = RestSize(), .path = CurrentPath()};
    }
    if (seen_.reachFor != together)
        std::tie(seen_.reach, seen_.reachFor) = std::pair(seen_.path.Reach(together, seen_.size), together);
}

void TextMeshValue::KeepTrack(float together) const {
    seen_.trackFor = together;
    seen_.kept = {true, TrackFor(seen_.path, together, seen_.size)};
    for (const Rect& then : seen_.kept.track) seen_.kept.tame = seen_.kept.tame && Tame(EdgesOf(then));
}

void TextMeshValue::MakeRoom() {
    // It has been filled, scaled or taken again from the pool, and is about to move: the others see it anew.
    seen_.now = -1;
    const std::uint64_t fit = Scene::Current().Local<TextStage>().fit;
    // Texts rise at their own paces, and a faster one catches up with a slower one: each place is tried along both
    // paths, for as long as both last. The nearest free place wins, a few lines up or a text aside at most, to stay
    // by the character; with none free, the least covered one.
    constexpr std::array kAside{0.0F, -1.0F, 1.0F};
    constexpr int kLines = 5;
    const Vec2 size = RestSize();
    const double now = Time::Now();
    const auto left = [now](const TextMeshValue& text) {
        return std::max(0.0F, text.lifeTime - static_cast<float>(now - text.spawnedAt_));
    };
    const Path path = CurrentPath();
    // Outlines reach a little past the letters, and texts side by side keep a word's space between them, or they
    // read as one.
    const Vec2 gap{size.y * 0.3F, size.y * 0.1F};
    const Vec2 step = size + 2.0F * gap;
    // A place's overlap with another text is as wide as its column allows and as high as its line does, so the
    // columns and the lines are measured apart and every place is summed up in one pass over the others.
    std::array<float, kAside.size()> columns{};
    std::array<float, kLines> lines{};
    for (std::size_t column = 0; column < kAside.size(); ++column) columns[column] = step.x * kAside[column];
    for (int line = 0; line < kLines; ++line) lines[line] = step.y * static_cast<float>(line);
    const float myLeft = left(*this);
    const Rect myReach = path.Reach(myLeft, size);
    // Every place lies in this box.
    const auto [leftmost, rightmost] = std::ranges::minmax(columns);
    const auto [lowest, highest] = std::ranges::minmax(lines);
    const Rect anyPlace{myReach.min + Vec2(leftmost, lowest) - gap, myReach.max + Vec2(rightmost, highest) + gap};
    // The overlaps with the other texts, the three columns of a line at a time: the widths of the three columns and
    // the height of the fifth line in the lanes of one vector, the heights of the first four lines in another.
    const Lanes sideways{columns[0], columns[1], columns[2], lines[4]};
    const Lanes lowLines{lines[0], lines[1], lines[2], lines[3]};
    // The sums of the first four lines in each column, then those of the fifth line, whose last lane is not a place.
    // Apart rather than in an array, so that they stay in registers.
    Lanes column0{}, column1{}, column2{}, line4{};
    Track mine;
    float mineFor = -1;
    // The edges of every place at each moment of its own track, worked out once for all the others: right and left
    // with the fifth line's top and bottom in the last lane, then the four lines' tops and bottoms.
    struct Places {
        Lanes high, low, tops, bottoms;
    };
    std::array<Places, kMoments> myPlaces{};
    bool mineTame = false;
    // Where a place does not overlap it adds nothing, which leaves its sum as it was to the last bit, and no branch for
    // each place, which a crowd makes hard to foresee. The quick way zeroes a width or a height that does not overlap
    // before multiplying, which adds a zero as well while both factors are finite; the careful way zeroes each
    // product, for edges so far out that a width or a height may not be.
    const auto addOverlaps = [&]<bool kCareful>(std::bool_constant<kCareful>, const Track& theirs) {
        for (int moment = 0; moment < kMoments; ++moment) {
            const Places& mineThen = myPlaces[moment];
            const Lanes edges = EdgesOf(theirs[moment]);
            // The three widths and the fifth line's height, then the four heights.
            const Lanes across =
                Least(mineThen.high, Spread<2, 2, 2, 3>(edges)) - Most(mineThen.low, Spread<0, 0, 0, 1>(edges));
            const Lanes up =
                Least(mineThen.tops, Spread<3, 3, 3, 3>(edges)) - Most(mineThen.bottoms, Spread<1, 1, 1, 1>(edges));
            // Each place's overlap is its line's height times its column's width, a product of the same two numbers
            // whichever of them comes first; four products a column, as the four lines' heights lie in one vector.
            if constexpr (kCareful) {
                const LaneMask wide = across > 0;
                const LaneMask high = ~(up <= 0);
                const auto add = [&](Lanes& column, int lane) {
                    column += Only(up * Every(across[lane]), high & (LaneMask{} + wide[lane]));
                };
                add(column0, 0);
                add(column1, 1);
                add(column2, 2);
                line4 += Only(across * Every(across[3]), wide & (LaneMask{} + ~(across <= 0)[3]));
            } else {
                const Lanes widths = Overlapping(across);
                const Lanes heights = Overlapping(up);
                column0 += heights * Spread<0, 0, 0, 0>(widths);
                column1 += heights * Spread<1, 1, 1, 1>(widths);
                column2 += heights * Spread<2, 2, 2, 2>(widths);
                line4 += widths * Spread<3, 3, 3, 3>(widths);
            }
        }
    };
    const auto& spawnedTexts = Pool().Spawned();
    // The pool of this class holds nothing else.
    const auto textAt = [&](std::size_t index) {
        return static_cast<const TextMeshValue*>(spawnedTexts[index].Target());
    };
    for (std::size_t index = 0; index < spawnedTexts.size(); ++index) {
        // A crowd's texts lie all over memory, and comparing one with a near text takes long enough for the next ones
        // to be fetched meanwhile: the reference to the one after next, and what the others read of the next.
        if (index + 2 < spawnedTexts.size()) __builtin_prefetch(spawnedTexts[index + 2].Identity());
        if (const auto* next = index + 1 < spawnedTexts.size() ? textAt(index + 1) : nullptr) {
            __builtin_prefetch(&next->lifeTime);
            // A line of the memory's caches on the processors that the game runs on.
            constexpr std::size_t kLine = 64;
            for (std::size_t line = 0; line < sizeof next->seen_; line += kLine)
                __builtin_prefetch(reinterpret_cast<const char*>(&next->seen_) + line);
        }
        const auto* text = textAt(index);
        if (!text || text == this) continue;
        const float together = std::min(myLeft, left(*text));
        const Seen& seen = text->SeenBy(now, fit, together);
        if (anyPlace.Intersect(seen.reach).IsEmpty() || seen.empty) continue;
        // Texts spawned together last equally long, and stand next to each other in the pool.
        if (together != mineFor) {
            std::tie(mine, mineFor) = std::pair(TrackFor(path, together, size), together);
            mineTame = true;
            for (int moment = 0; moment < kMoments; ++moment) {
                const Lanes edges = EdgesOf(mine[moment]);
                // Right, right, right and top; left, left, left and bottom.
                const Lanes highs = __builtin_shufflevector(edges, edges, 2, 2, 2, 3);
                const Lanes lows = __builtin_shufflevector(edges, edges, 0, 0, 0, 1);
                const Lanes gaps{gap.x, gap.x, gap.x, gap.y};
                Places& places = myPlaces[moment];
                places = {.high = highs + sideways + gaps,
                          .low = lows + sideways - gaps,
                          .tops = Every(edges[3]) + lowLines + gap.y,
                          .bottoms = Every(edges[1]) + lowLines - gap.y};
                mineTame =
                    mineTame && Tame(places.high) && Tame(places.low) && Tame(places.tops) && Tame(places.bottoms);
            }
        }
        const auto& [theirsTame, theirs] = text->TrackSeenBy(together);
        if (mineTame && theirsTame) {
            addOverlaps(std::false_type{}, theirs);
        } else {
            addOverlaps(std::true_type{}, theirs);
        }
    }
    std::array<std::array<float, kAside.size()>, kLines> covered{};
    const std::array byColumn{column0, column1, column2};
    for (std::size_t column = 0; column < kAside.size(); ++column) {
        for (int line = 0; line < kLines - 1; ++line) covered[line][column] = byColumn[column][line];
        covered[kLines - 1][column] = line4[column];
    }
    // The HUD's pieces over the battlefield stay where they are for the whole rise.
    for (const Rect& area : KeepTextsClear::Areas()) {
        if (anyPlace.Intersect(area).IsEmpty()) continue;
        const float rise = myLeft;
        if (rise != mineFor) std::tie(mine, mineFor) = std::pair(TrackFor(path, rise, size), rise);
        for (const Rect& mineThen : mine) {
            for (int line = 0; line < kLines; ++line) {
                const float height = glm::min(mineThen.max.y + lines[line] + gap.y, area.max.y) -
                                     glm::max(mineThen.min.y + lines[line] - gap.y, area.min.y);
                if (height <= 0) continue;
                for (std::size_t column = 0; column < kAside.size(); ++column) {
                    const float width = glm::min(mineThen.max.x + columns[column] + gap.x, area.max.x) -
                                        glm::max(mineThen.min.x + columns[column] - gap.x, area.min.x);
                    if (width > 0) covered[line][column] += width * height;
                }
            }
        }
    }
    Vec2 best{0};
    float bestCovered = kInfinity;
    for (int line = 0; line < kLines && bestCovered > 0; ++line) {
        for (std::size_t column = 0; column < kAside.size(); ++column) {
            const float here = covered[line][column];
            if (here < bestCovered) std::tie(best, bestCovered) = std::pair(Vec2(columns[column], lines[line]), here);
            if (here == 0) break;
        }
    }
    // The root, which the clip leaves alone: moving the text inside it would swell the move with the text.
    if (best != Vec2(0)) Owner().SetPosition(Owner().Position() + Vec3(best, 0));
}

void TextMeshValue::SetBattleInfo(const std::string& info, Color color) {
    SetString(info);
    textMesh->color = color;
}

}  // namespace lantern
