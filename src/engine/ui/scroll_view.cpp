/*
 * Scrolls by moving the content's `pos`, which is itself the record of how far it is scrolled.
 * Drags, the wheel, gliding and ScrollTo all end in SetOffset, which keeps the offset between 0
 * and Range(). A drag also leaves a velocity that Update wears down once the drag has ended.
 */
#include "engine/ui/scroll_view.h"

#include "engine/core/error.h"
#include "engine/scene/game_time.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_tree.h"

namespace lantern {

REGISTER_COMPONENT(ScrollView);

void ScrollView::Validate() const {
    if (!content) throw Error("a scroll view needs its content");
}

float ScrollView::Range() const {
    // Content 400 long in a viewport of 100 can move by 300; content that fits gives 0, not a
    // negative range.
    return std::max(content->Extent()[Axis()] - AreaOf(*content->Owner().Parent()).Size()[Axis()], 0.0F);
}

float ScrollView::Offset() const {
    return horizontal ? -content->pos.x : content->pos.y;
}

void ScrollView::SetOffset(float offset) {
    const float allowed = std::clamp(offset, 0.0F, Range());
    // A clamped offset means that an end was reached, so the glide stops. OnDrag therefore sets
    // the velocity before it calls this.
    if (allowed != offset) velocity_ = 0;
    content->pos[Axis()] = horizontal ? -allowed : allowed;
}

float ScrollView::Progress() const {
    return Range() > 0 ? Offset() / Range() : 0;
}

void ScrollView::ScrollTo(float progress) {
    RebuildLayout(Owner());
    velocity_ = 0;
    SetOffset(progress * Range());
}

void ScrollView::Arrange() {
    // Clamps again, since the content or the viewport may have changed size.
    SetOffset(Offset());
    if (!thumb) return;
    thumb->GetComponent<Image>()->SetEnabled(Range() > 0);
    if (Range() <= 0) return;
    const float length = content->Extent()[Axis()];
    const float from = Offset() / length;
    // Length 400, range 300 and offset 0 give 0 to 0.25; a vertical thumb then takes 0.75 to 1,
    // the top quarter, because y points up.
    const float to = from + 1 - Range() / length;
    thumb->anchor = horizontal ? Anchor{{from, 0}, {to, 1}} : Anchor{{0, 1 - to}, {1, 1 - from}};
}

void ScrollView::Update() {
    constexpr float kSpeedLeftAfterASecond = 0.03F;
    constexpr float kSlowest = 10;
    if (dragging_ || std::abs(velocity_) < kSlowest) return;
    // The power makes the decay depend on time and not on the frame rate.
    velocity_ *= std::pow(kSpeedLeftAfterASecond, Time::UnscaledDelta());
    SetOffset(Offset() + velocity_ * Time::UnscaledDelta());
}

bool ScrollView::Halt() {
    // A list that has all but stopped looks still, and a player expects its rows to answer.
    constexpr float kVisibleSpeed = 150;
    return std::abs(std::exchange(velocity_, 0)) > kVisibleSpeed;
}

bool ScrollView::TakesDrag(Vec2 direction) const {
    return Range() > 0 && std::abs(direction[Axis()]) >= std::abs(direction[1 - Axis()]);
}

void ScrollView::OnDrag(Vec2 from, Vec2 to) {
    const Vec3 way = Owner().ToLocal({to, 0}) - Owner().ToLocal({from, 0});
    const float moved = horizontal ? -way.x : way.y;
    dragging_ = true;
    // Averaging with the old velocity softens one jerky frame, and the floor of 5 ms keeps a tiny
    // delta from giving a huge speed.
    velocity_ = Lerp(velocity_, moved / std::max(Time::UnscaledDelta(), 0.005F), 0.5F);
    SetOffset(Offset() + moved);
}

bool ScrollView::OnWheel(float notches) {
    constexpr float kUnitsPerNotch = 60;
    velocity_ = 0;
    SetOffset(Offset() - notches * kUnitsPerNotch);
    return Range() > 0;
}

}  // namespace lantern
