#include "game/combat/view/text_mesh_value.h"

#include <bit>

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

/// Each number where its lane of the mask is set, and nothing elsewhere.
Lanes Only(Lanes values, LaneMask mask) {
    return std::bit_cast<Lanes>(std::bit_cast<LaneMask>(values) & mask);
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
    // No obstacle until it is filled.
    textMesh->text.clear();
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

const TextMeshValue::Seen& TextMeshValue::SeenBy(double now, std::uint64_t fit, float together) const {
    if (seen_.now != now || seen_.fit != fit) {
        seen_ = {.now = now, .fit = fit, .size = RestSize(), .path = CurrentPath()};
    }
    if (seen_.reachFor != together)
        std::tie(seen_.reach, seen_.reachFor) = std::pair(seen_.path.Reach(together, seen_.size), together);
    return seen_;
}

const TextMeshValue::Track& TextMeshValue::KeptTrackFor(double now, const Path& path, float together, Vec2 size) const {
    // A text taken from the pool again within the step is younger.
    if (kept_.now != now || kept_.age != path.age || kept_.together != together || kept_.size != size ||
        kept_.position != path.position || kept_.scale != path.scale || kept_.inside != path.inside) {
        kept_ = {now, path.age, together, size, path.position, path.scale, path.inside, TrackFor(path, together, size)};
    }
    return kept_.places;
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
    // The overlaps with the other texts, the three columns of a line at a time. The heights are worked out four
    // lines at a time: the first four, then the fifth in every lane.
    const Lanes lowLines{lines[0], lines[1], lines[2], lines[3]};
    const Lanes highLines = Every(lines[4]);
    const Lanes sideways{columns[0], columns[1], columns[2], columns[2]};
    // Apart rather than in an array, so that they stay in registers.
    Lanes line0{}, line1{}, line2{}, line3{}, line4{};
    Track mine;
    float mineFor = -1;
    // The edges of every place at each moment of its own track, worked out once for all the others.
    struct Places {
        Lanes right, left, lowTop, lowBottom, highTop, highBottom;
    };
    std::array<Places, kMoments> myPlaces{};
    for (const auto& spawned : Pool().Spawned()) {
        // The pool of this class holds nothing else.
        const auto* text = static_cast<const TextMeshValue*>(spawned.Target());
        if (!text || text == this || text->textMesh->text.empty()) continue;
        const float together = std::min(myLeft, left(*text));
        const Seen& seen = text->SeenBy(now, fit, together);
        if (anyPlace.Intersect(seen.reach).IsEmpty()) continue;
        // Texts spawned together last equally long, and stand next to each other in the pool.
        if (together != mineFor) {
            std::tie(mine, mineFor) = std::pair(TrackFor(path, together, size), together);
            for (int moment = 0; moment < kMoments; ++moment) {
                const Rect& mineThen = mine[moment];
                myPlaces[moment] = {.right = mineThen.max.x + sideways + gap.x,
                                    .left = mineThen.min.x + sideways - gap.x,
                                    .lowTop = mineThen.max.y + lowLines + gap.y,
                                    .lowBottom = mineThen.min.y + lowLines - gap.y,
                                    .highTop = mineThen.max.y + highLines + gap.y,
                                    .highBottom = mineThen.min.y + highLines - gap.y};
            }
        }
        const Track& theirs = text->KeptTrackFor(now, seen.path, together, seen.size);
        for (int moment = 0; moment < kMoments; ++moment) {
            const Places& mineThen = myPlaces[moment];
            const Rect& theirsThen = theirs[moment];
            const Lanes theirTop = Every(theirsThen.max.y);
            const Lanes theirBottom = Every(theirsThen.min.y);
            const Lanes widths =
                Least(mineThen.right, Every(theirsThen.max.x)) - Most(mineThen.left, Every(theirsThen.min.x));
            const Lanes lowHeights = Least(mineThen.lowTop, theirTop) - Most(mineThen.lowBottom, theirBottom);
            const Lanes highHeights = Least(mineThen.highTop, theirTop) - Most(mineThen.highBottom, theirBottom);
            const LaneMask wide = widths > 0;
            const LaneMask lowHigh = ~(lowHeights <= 0);
            const LaneMask highHigh = ~(highHeights <= 0);
            // Where a place does not overlap it adds nothing, which leaves its sum as it was to the last bit, and no
            // branch for each place, which a crowd makes hard to foresee.
            const auto add = [&](Lanes& line, int lane) {
                line += Only(widths * Every(lowHeights[lane]), wide & (LaneMask{} + lowHigh[lane]));
            };
            add(line0, 0);
            add(line1, 1);
            add(line2, 2);
            add(line3, 3);
            line4 += Only(widths * highHeights, wide & highHigh);
        }
    }
    std::array<std::array<float, kAside.size()>, kLines> covered{};
    const std::array byLine{line0, line1, line2, line3, line4};
    for (int line = 0; line < kLines; ++line) {
        for (std::size_t column = 0; column < kAside.size(); ++column) covered[line][column] = byLine[line][column];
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
