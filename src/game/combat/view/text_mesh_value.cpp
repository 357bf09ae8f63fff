#include "game/combat/view/text_mesh_value.h"

#include "engine/assets/resources.h"
#include "engine/render/camera.h"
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

void TextMeshValue::SetDamage(double value, bool isCritical) {
    SetString(NumberHelper::GetNumString(value));
    if (isCritical) textMesh->Owner().SetLocalScale(textMesh->Owner().LocalScale() * 1.5F);
}

void TextMeshValue::SetValue(double value, bool isCritical) {
    SetString(NumberHelper::GetNumString(value));
    if (isCritical) Owner().SetLocalScale(Owner().LocalScale() * 1.3F);
}

void TextMeshValue::SetExp(double value) {
    SetString("exp+" + NumberHelper::GetNumString(value));
}

void TextMeshValue::SetString(const std::string& info) {
    textMesh->text = info;
    if (textMeshShadow) textMeshShadow->text = info;
    for (const auto& outline : textMeshOutlines) outline->text = info;
}

void TextMeshValue::SetBattleInfo(const std::string& info, Color color) {
    SetString(info);
    textMesh->color = color;
}

}  // namespace lantern
