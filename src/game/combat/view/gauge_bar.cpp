/*
 * Places a life bar on the in-game canvas over its character. Awake hooks the bar to the
 * character's life and moves it to the canvas; after that Follow projects the character's position
 * each frame and places the bar only if something the placement depends on has changed. Remember
 * stores those inputs and StandsAt compares them.
 */
#include "game/combat/view/gauge_bar.h"

#include "engine/render/camera.h"
#include "engine/scene/screen.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "game/combat/fighter/life.h"
#include "game/profile/initializer.h"

namespace lantern {

REGISTER_COMPONENT(GaugeBar);

void GaugeBar::Awake() {
    // Must be read before SetParent below, after which the parent is the canvas.
    character_ = Owner().Parent();
    const auto life = character_->GetComponent<Life>();
    life->eventChangeLife.Add(this, [this](const Life& changed) { imageFill->fillAmount = changed.lifeRate; });
    life->eventDie.Add(this, [this] { Owner().SetActive(false); });
    life->eventResurrect.Add(this, [this] { Owner().SetActive(true); });
    if (const auto marker = character_->Find("GaugeOffSet")) offSet = marker->LocalPosition();

    Owner().SetParent(Initializer::GetCanvasInGame(), Keep::Local);
    Owner().SetLocalScale(Vec3(1));
    Owner().SetLocalRotation({});
    rect_ = Owner().GetComponent<RectTransform>();
}

bool GaugeBar::StandsAt(Vec2 point) const {
    // placed_ is tested first because it vouches for rect_, which may be none.
    if (!placed_ || !canvas_ || point != point_ || rect_->pos != pos_) return false;
    const GameObject& canvas = canvas_->Owner();
    const Screen& screen = Screen::Current();
    return Owner().Parent() == &canvas && !canvas.Parent() && screen.pixels == pixels_ &&
           screen.resolution == resolution_ && canvas_->reference == reference_ &&
           canvas.LocalRotation() == canvasRotation_ && canvas.LocalScale() == canvasScale_;
}

void GaugeBar::Remember(Vec2 point) {
    const auto parent = Owner().Parent();
    canvas_ = parent && !parent->Parent() ? parent->GetComponent<Canvas>() : nullptr;
    // On a nested canvas this stays false, so Follow places the bar anew every frame.
    placed_ = rect_ && canvas_;
    if (!placed_) return;
    const Screen& screen = Screen::Current();
    point_ = point;
    pos_ = rect_->pos;
    pixels_ = screen.pixels;
    resolution_ = screen.resolution;
    reference_ = canvas_->reference;
    canvasRotation_ = canvas_->Owner().LocalRotation();
    canvasScale_ = canvas_->Owner().LocalScale();
}

void GaugeBar::Follow() {
    const auto camera = Camera::Main();
    if (!camera || !character_) return;
    const Vec2 point(camera->WorldToScreenPoint(character_->Position() + offSet));
    if (StandsAt(point)) return;
    Owner().SetPosition({point, 0});
    // Comes after SetPosition, so that pos_ holds the place it led to, and a move by other means
    // shows up as a difference.
    Remember(point);
}

}  // namespace lantern
