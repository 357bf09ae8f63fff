/*
 * Converts between world, screen and clip space, and keeps the enabled cameras in a list held
 * through the current scene. `HalfView` and `ViewCenter` give the extent and middle of the view at
 * a distance; the point conversions and the orthographic projection build on them. The perspective
 * matrix is made separately and has to agree with them, or points would not land where they are
 * drawn.
 */
#include "engine/render/camera.h"

#include <glm/ext/matrix_clip_space.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/core/error.h"
#include "engine/render/gl/world_painter.h"
#include "engine/scene/scene.h"
#include "engine/scene/screen.h"

namespace lantern {
namespace {

struct RunningCameras {
    std::vector<Ref<Camera>> list;
};

std::vector<Ref<Camera>>& Running() {
    return Scene::Current().Local<RunningCameras>().list;
}

}  // namespace

REGISTER_COMPONENT(Camera);

void Camera::OnEnable() {
    Running().emplace_back(this);
}

void Camera::OnDisable() {
    std::erase(Running(), this);
}

void Camera::Validate() const {
    // A perspective view needs its near plane in front of the camera; an orthographic one may
    // start at or behind it.
    if (nearClip >= farClip || (!orthographic && nearClip <= 0)) throw Error("its clip distances enclose nothing");
}

Ref<Camera> Camera::Main() {
    for (const auto& camera : Running()) {
        if (camera->Owner().tag == std::string_view("MainCamera")) return camera;
    }
    return nullptr;
}

std::vector<Ref<Camera>> Camera::All() {
    // Sorts a copy, so the running list keeps the order of enabling, which `Main` goes by and
    // which also settles equal depths.
    auto cameras = Running();
    std::ranges::stable_sort(cameras, {}, [](const Ref<Camera>& camera) { return camera->depth; });
    return cameras;
}

Vec2 Camera::HalfView(float distance, float aspectRatio) const {
    if (!orthographic && fieldOfView != halfTangentOf_) {
        halfTangentOf_ = fieldOfView;
        halfTangent_ = std::tan(fieldOfView * kDegreesToRadians / 2);
    }
    // With a 90 degree field of view, distance 10 gives a half height of 10, and a half width of
    // 20 at aspect ratio 2.
    const float height = orthographic ? orthographicSize : distance * halfTangent_;
    return {height * aspectRatio, height};
}

Vec2 Camera::ViewCenter(float distance) const {
    return orthographic ? Vec2(0) : lensShift * distance;
}

Vec3 Camera::WorldToScreenPoint(Vec3 world) const {
    const Screen& screen = Screen::Current();
    const Vec3 local = glm::conjugate(Owner().Rotation()) * (world - Owner().Position());
    const Vec2 half = HalfView(local.z, screen.AspectRatio());
    // In the camera's own plane a perspective view has no extent, so the centre is used instead of
    // dividing by zero.
    const Vec2 offset = half.y == 0 ? Vec2(0) : (Vec2(local) - ViewCenter(local.z)) / half;
    return {(offset + 1.0F) * 0.5F * screen.Size(), local.z};
}

Vec3 Camera::ScreenToWorldPoint(Vec3 point) const {
    const Screen& screen = Screen::Current();
    const Vec2 offset = Vec2(point) / screen.Size() * 2.0F - 1.0F;
    const Vec3 local(ViewCenter(point.z) + offset * HalfView(point.z, screen.AspectRatio()), point.z);
    return Owner().Position() + Owner().Rotation() * local;
}

Mat4 Camera::ViewMatrix() const {
    Mat4 view = glm::mat4_cast(glm::conjugate(Owner().Rotation()));
    // The right side still sees a pure rotation, so the column becomes the rotated negative
    // position.
    view[3] = view * glm::vec4(-Owner().Position(), 1);
    return view;
}

Mat4 Camera::ProjectionMatrix(float aspectRatio) const {
    const Vec2 low = ViewCenter(nearClip) - HalfView(nearClip, aspectRatio);
    const Vec2 high = ViewCenter(nearClip) + HalfView(nearClip, aspectRatio);
    if (orthographic) return glm::orthoLH_NO(low.x, high.x, low.y, high.y, nearClip, farClip);
    Mat4 projection = glm::perspectiveLH_NO(fieldOfView * kDegreesToRadians, aspectRatio, nearClip, farClip);
    // Makes clip x equal scale * (x - shift * z), which matches the middle that `ViewCenter` gives
    // at depth z.
    for (int axis = 0; axis < 2; ++axis) projection[2][axis] = -lensShift[axis] * projection[axis][axis];
    return projection;
}

Bitmap Camera::Capture(int width, int height) const {
    // Drawn at twice the size, so that halving averages blocks of four pixels and smooths the
    // edges.
    const GlFramebuffer target(2 * width, 2 * height);
    WorldPainter::Clear(background);
    WorldPainter().Paint(*this, {2 * width, 2 * height});
    return target.Read().Halved();
}

}  // namespace lantern
