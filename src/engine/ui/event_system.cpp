/*
 * Turns a frame's pointer, wheel and key input into calls on controls. A press records the object
 * under the pointer, and moves and the release work from that record. Halting, dragging and the
 * wheel bubble up through the parents, while a click belongs to the touched object's own control.
 */
#include "engine/ui/event_system.h"

#include "engine/core/error.h"
#include "engine/scene/input.h"
#include "engine/scene/scene.h"
#include "engine/ui/ui_tree.h"

namespace lantern {
namespace {

/// The first control, from `object` upwards, that answers and accepts.
template <class Accepts>
Ref<Control> Bubble(Ref<GameObject> object, Accepts accepts) {
    for (; object; object = object->Parent()) {
        auto control = object->GetComponent<Control>();
        if (control && control->Answers() && accepts(*control)) return control;
    }
    return nullptr;
}

}  // namespace

EventSystem& EventSystem::Current() {
    return Scene::Current().Local<EventSystem>();
}

void EventSystem::Process() {
    Input& input = Input::Current();
    Contain("input", [&] {
        if (input.pointerWentDown) Press(input.pointer);
        if (touched_) Move(input.pointer);
        // Press, Move and Release may all run in one frame, so a quick tap still clicks. A pointer
        // that is simply no longer held is released too, so a missed release leaves nothing
        // pressed.
        if (input.pointerWentUp || !input.pointerHeld) Release(input.pointer);
        if (input.wheel != 0)
            Bubble(HitTest(input.pointer), [&](Control& control) { return control.OnWheel(input.wheel); });
        if (focused_ && !(focused_->Answers() && focused_->OnKeys(input))) Focus(nullptr);
    });
    input.wantsText = static_cast<bool>(focused_);
}

void EventSystem::Press(Vec2 point) {
    if (pressed_) pressed_->pressed_ = false;
    lastPoint_ = point;
    touched_ = HitTest(point);
    pressWasOnInterface_ = touched_ != nullptr;
    pressed_ = touched_ ? touched_->GetComponent<Control>() : nullptr;
    const auto halted = Bubble(touched_, [](Control& control) { return control.Halt(); });
    // A halted press can no longer click, but touched_ stays set, so it can still become a drag.
    if (halted || (pressed_ && !pressed_->Answers())) pressed_ = nullptr;
    if (pressed_ != focused_) Focus(nullptr);
    if (!pressed_) return;
    pressed_->pressed_ = true;
    pressed_->OnPress(point);
}

void EventSystem::Move(Vec2 point) {
    const Vec2 way = point - lastPoint_;
    // lastPoint_ stays at the press until a control takes the drag, so small steps add up: with a
    // threshold of 10, two steps of 6 the same way make 12 and start one.
    if (!dragged_ && glm::length(way) > static_cast<float>(dragThreshold)) {
        dragged_ = Bubble(touched_, [&](const Control& control) { return control.TakesDrag(way); });
        // Without pressed_, Release returns before the click, even if the pressed control is the
        // one dragged.
        if (dragged_ && pressed_) std::exchange(pressed_, nullptr)->pressed_ = false;
    }
    if (dragged_ && dragged_->Answers()) dragged_->OnDrag(std::exchange(lastPoint_, point), point);
}

void EventSystem::Release(Vec2 point) {
    touched_ = nullptr;
    if (const auto dragged = std::exchange(dragged_, nullptr)) dragged->OnDragEnd();
    const auto pressed = std::exchange(pressed_, nullptr);
    if (!pressed) return;
    pressed->pressed_ = false;
    if (!pressed->Answers() || HitTest(point) != &pressed->Owner()) return;
    Focus(pressed);
    pressed->OnClick();
}

void EventSystem::Focus(const Ref<Control>& control) {
    const auto before = std::exchange(focused_, control);
    if (before && before != control) before->OnLoseFocus();
}

void RunInteractiveFrame(double realSeconds) {
    EventSystem::Current().Process();
    Scene::Current().RunFrame(realSeconds);
    Input::Current().EndFrame();
}

}  // namespace lantern
