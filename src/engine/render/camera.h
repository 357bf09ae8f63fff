#pragma once

#include <limits>

#include "engine/core/color.h"
#include "engine/scene/component.h"

namespace lantern {

struct Bitmap;

/// Shows the world along its object's forward axis; the object's scale has no effect on it.
/// Screen points are in units of `Screen::Size()` from the bottom left, and their z is the distance ahead.
class Camera : public Component {
public:
    bool orthographic = false;
    /// Vertical, in degrees.
    float fieldOfView = 60;
    /// Half the height of an orthographic view.
    float orthographicSize = 5;
    /// Slides a perspective view sideways and up without turning it, in units per unit of distance.
    Vec2 lensShift{0};
    float nearClip = 0.3F;
    float farClip = 1000;
    /// Cameras draw in rising order of depth, each over the ones before.
    float depth = 0;
    /// One bit for each layer that it shows.
    int cullingMask = -1;
    /// Whether it starts from `background` instead of what earlier cameras drew.
    bool clears = true;
    Color background = kBlack;
    FIELDS(Camera, Component, orthographic, fieldOfView, orthographicSize, lensShift, nearClip, farClip, depth,
           cullingMask, clears, background)

    /// The running camera whose object is tagged "MainCamera"; none if there is none.
    static Ref<Camera> Main();
    /// The running cameras in drawing order.
    static std::vector<Ref<Camera>> All();

    Vec3 WorldToScreenPoint(Vec3 world) const;
    Vec3 ScreenToWorldPoint(Vec3 point) const;

    Mat4 ViewMatrix() const;
    Mat4 ProjectionMatrix(float aspectRatio) const;
    bool Shows(const GameObject& object) const { return (cullingMask >> object.layer & 1) != 0; }

    /// Draws its view off screen, with smooth edges and the opacity of `background`. Needs a GL context.
    Bitmap Capture(int width, int height) const;

    void Validate() const override;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    /// Half the size of the view, and its centre, at a distance ahead.
    Vec2 HalfView(float distance, float aspectRatio) const;
    Vec2 ViewCenter(float distance) const;

    /// The tangent of half `fieldOfView`, worked out again only when that changes, since life bars and floating
    /// texts project through the camera many times a frame.
    mutable float halfTangentOf_ = std::numeric_limits<float>::quiet_NaN();
    mutable float halfTangent_ = 0;
};

}  // namespace lantern
