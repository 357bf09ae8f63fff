#pragma once

#include "engine/scene/component.h"

namespace lantern {

/// The root of a UI, over everything that cameras draw. It covers the screen, scaled so that at least
/// `reference` fits, and the world positions of its objects are screen points.
class Canvas : public Component, public Placement {
public:
    Vec2 reference{1280, 720};
    /// A higher one is drawn later and touched first. A negative one lies under the text meshes, the others over them.
    int order = 0;
    FIELDS(Canvas, Component, reference, order)

    /// In drawing order, each fitted to the screen as it is now.
    static std::vector<Canvas*> AllRunning();

    Vec3 PlacedPosition() const override;
    void Place(Vec3) override {}
    Rect Area() const override;

protected:
    void OnAttach() override { Owner().SetPlacement(this); }
    void OnEnable() override;
    void OnDisable() override;
    void Update() override { FitScreen(); }

private:
    float Scale() const;
    void FitScreen() { Owner().SetLocalScale(Vec3(Scale())); }
};

}  // namespace lantern
