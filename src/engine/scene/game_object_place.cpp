// Where an object is. Nothing is cached: hierarchies are shallow and fighters stand at the top level.

#include <glm/gtc/quaternion.hpp>

#include "engine/scene/game_object.h"

namespace lantern {

void GameObject::SetLocalPosition(Vec3 position) {
    // With a placement set, position_ is neither written nor read; LocalPosition asks the
    // placement too.
    if (placement_) {
        placement_->Place(position);
    } else {
        position_ = position;
    }
}

Mat4 GameObject::LocalMatrix() const {
    Mat4 matrix = glm::mat4_cast(rotation_);
    // Scaling the columns of the rotation applies scale first, then rotation; the fourth column
    // then adds the position.
    for (int axis = 0; axis < 3; ++axis) matrix[axis] *= scale_[axis];
    matrix[3] = glm::vec4(LocalPosition(), 1);
    return matrix;
}

Vec3 GameObject::Position() const {
    return IsTopLevel() ? LocalPosition() : parent_->ToWorld(LocalPosition());
}

void GameObject::SetPosition(Vec3 position) {
    SetLocalPosition(IsTopLevel() ? position : parent_->ToLocal(position));
}

Quat GameObject::Rotation() const {
    return IsTopLevel() ? rotation_ : parent_->Rotation() * rotation_;
}

void GameObject::SetRotation(Quat rotation) {
    // For a unit quaternion the conjugate is the inverse. Under a parent turned 90 degrees about
    // an axis, a world turn of 120 about the same axis is stored as 30.
    rotation_ = IsTopLevel() ? rotation : glm::conjugate(parent_->Rotation()) * rotation;
}

Vec3 GameObject::WorldScale() const {
    return IsTopLevel() ? scale_ : parent_->WorldScale() * scale_;
}

Vec3 GameObject::Forward() const {
    return Rotation() * kForward;
}

void GameObject::LookAt(Vec3 point) {
    const Vec3 position = Position();
    // On the point itself there is no direction to look in.
    if (!NearlyEqual(point, position)) SetRotation(LookRotation(point - position));
}

Mat4 GameObject::WorldMatrix() const {
    return IsTopLevel() ? LocalMatrix() : parent_->WorldMatrix() * LocalMatrix();
}

Vec3 GameObject::ToWorld(Vec3 localPoint) const {
    // Scale, rotation, position, in that order: unrotated, with scale 2 and position 1, a local 3
    // becomes 7.
    const Vec3 inParent = LocalPosition() + rotation_ * (scale_ * localPoint);
    return IsTopLevel() ? inParent : parent_->ToWorld(inParent);
}

Vec3 GameObject::ToLocal(Vec3 worldPoint) const {
    const Vec3 inParent = IsTopLevel() ? worldPoint : parent_->ToLocal(worldPoint);
    // Undoes ToWorld in reverse: 7 less 1 is 6, divided by 2 is 3.
    Vec3 point = glm::conjugate(rotation_) * (inParent - LocalPosition());
    // A flattened axis has lost its coordinate, so it reads 0 instead of dividing by zero.
    for (int axis = 0; axis < 3; ++axis) point[axis] = scale_[axis] == 0 ? 0 : point[axis] / scale_[axis];
    return point;
}

}  // namespace lantern
