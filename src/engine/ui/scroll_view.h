#pragma once

#include "engine/ui/control.h"

namespace lantern {

class RectTransform;

/// Moves `content` inside its parent, the masked viewport, by dragging or with the wheel. The content is
/// anchored at the top of the viewport, or for a horizontal view at its left.
class ScrollView : public Control {
public:
    Ref<RectTransform> content;
    bool horizontal = false;
    /// Optional. Its anchors show which part of the content is in view; it is disabled when all is.
    Ref<RectTransform> thumb;
    FIELDS(ScrollView, Control, content, horizontal, thumb)

    ScrollView() { feedback = false; }

    /// How far it is scrolled: 0 at the start and 1 at the end.
    float Progress() const;
    /// Lays the content out first, so that rows that were just added count.
    void ScrollTo(float progress);

    void Validate() const override;
    void Arrange() override;

protected:
    void Update() override;
    bool Halt() override;
    bool TakesDrag(Vec2 direction) const override;
    void OnDrag(Vec2 from, Vec2 to) override;
    void OnDragEnd() override { dragging_ = false; }
    bool OnWheel(float notches) override;

private:
    int Axis() const { return horizontal ? 0 : 1; }
    float Range() const;
    float Offset() const;
    void SetOffset(float offset);

    float velocity_ = 0;
    bool dragging_ = false;
};

}  // namespace lantern
