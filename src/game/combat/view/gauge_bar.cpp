#include "game/combat/view/gauge_bar.h"

#include "engine/render/camera.h"
#include "engine/ui/image.h"
#include "game/combat/fighter/life.h"
#include "game/profile/initializer.h"

namespace lantern {

REGISTER_COMPONENT(GaugeBar);

void GaugeBar::Awake() {
    character_ = Owner().Parent();
    const auto life = character_->GetComponent<Life>();
    life->eventChangeLife.Add(this, [this](const Life& changed) { imageFill->fillAmount = changed.lifeRate; });
    life->eventDie.Add(this, [this] { Owner().SetActive(false); });
    life->eventResurrect.Add(this, [this] { Owner().SetActive(true); });
    if (const auto marker = character_->Find("GaugeOffSet")) offSet = marker->LocalPosition();

    Owner().SetParent(Initializer::GetCanvasInGame(), Keep::Local);
    Owner().SetLocalScale(Vec3(1));
    Owner().SetLocalRotation({});
}

void GaugeBar::Follow() {
    const auto camera = Camera::Main();
    if (camera && character_)
        Owner().SetPosition({Vec2(camera->WorldToScreenPoint(character_->Position() + offSet)), 0});
}

}  // namespace lantern
