#include "game/combat/view/text_mesh_value.h"

#include "engine/assets/resources.h"
#include "engine/render/camera.h"
#include "engine/scene/game_time.h"
#include "engine/ui/text_layout.h"
#include "engine/ui/text_mesh.h"
#include "game/combat/battlefield.h"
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
        parentObject->SetPosition(canvas->Position());
        parentObject->SetLocalScale(canvas->LocalScale());
        textMeshCamera->orthographicSize = canvas->Position().y;
    }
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

Rect TextMeshValue::Trail() const {
    const GameObject& text = textMesh->Owner();
    const GameObject& pop = *text.Parent();
    const Vec2 scale = Vec2(Owner().WorldScale());
    // At rest, without the swell of the first moments, so that this is the place that the clip comes back to.
    const Vec2 centre = Vec2(pop.Position()) + Vec2(text.LocalPosition()) * scale;
    const Vec2 size = TextLayout(textMesh->text, {.fontSize = textMesh->fontSize, .bold = true}).Size() * scale *
                      Vec2(text.LocalScale());
    // The clip eases out over the text's life, so a newer text, rising faster, gains on this one by at most
    // 2f / (1 + f) of the way that this one has risen, where f is the share of its life that is left.
    const float risen = std::max(0.0F, pop.Position().y - Owner().Position().y);
    const float left = std::clamp(1.0F - static_cast<float>(Time::Now() - spawnedAt_) / lifeTime, 0.0F, 1.0F);
    return {centre - size * 0.5F - Vec2(0, risen * 2 * left / (1 + left)), centre + size * 0.5F};
}

void TextMeshValue::MakeRoom() {
    // A text rises fastest when it is new, so a newer one would catch up with an older one from below: the stretch that
    // it could catch up from is kept clear too. The nearest free place wins, a few lines up or a text aside at most, to
    // stay by the character; with none free, the least covered one.
    const Rect start = Trail();
    std::vector<Rect> trails;
    for (const auto& spawned : Pool().Spawned()) {
        const auto other = spawned.As<TextMeshValue>();
        if (other && other.Get() != this && !other->textMesh->text.empty()) trails.push_back(other->Trail());
    }
    const Vec2 step = start.Size() * 1.08F;
    Vec2 best{0};
    float bestCovered = kInfinity;
    for (int up = 0; up < 5 && bestCovered > 0; ++up) {
        for (const float aside : {0.0F, -1.0F, 1.0F}) {
            const Vec2 shift = step * Vec2(aside, static_cast<float>(up));
            const Rect place{start.min + shift, start.max + shift};
            float covered = 0;
            for (const Rect& trail : trails) {
                const Rect common = place.Intersect(trail);
                if (!common.IsEmpty()) covered += common.Size().x * common.Size().y;
            }
            if (covered < bestCovered) std::tie(best, bestCovered) = std::pair(shift, covered);
            if (covered == 0) break;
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
