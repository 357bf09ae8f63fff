#include "engine/render/gl/draw_list.h"

#include <glm/gtc/quaternion.hpp>
#include <limits>

#include "engine/animation/clip_player.h"
#include "engine/render/camera.h"
#include "engine/render/mesh.h"
#include "engine/render/particle_system.h"
#include "engine/scene/running.h"

namespace lantern {
namespace {

/// A mesh is cut finely enough that the corners of its round shapes stray from their curves by at most this many
/// pixels, which does not show.
constexpr float kUnseenStray = 1.52F;
/// Room for poses and shadows, which reach beyond a mesh at rest.
constexpr float kCullingMargin = 1.5F;
/// Pixels around a box on screen, for the rounding of the rasteriser and of the box's own corners.
constexpr int kBoxMargin = 2;
/// A figure that faces the camera all but squarely is not mirrored.
constexpr float kFlipFrom = 0.3F;

void PoseJoints(const MeshRenderer& renderer, const Mat4& world, DrawItem& item) {
    const std::vector<Joint>& joints = renderer.model.Joints();
    std::array<JointPose, Model::kMaxJoints> poses;
    if (const auto player = renderer.GetComponent<ClipPlayer>()) player->Pose(joints, poses);

    std::array<Mat4, Model::kMaxJoints> matrices;
    item.jointCount = static_cast<int>(joints.size());
    for (std::size_t index = 0; index < joints.size(); ++index) {
        const Joint& joint = joints[index];
        Mat4 local = glm::mat4_cast(poses[index].rotation);
        for (int axis = 0; axis < 3; ++axis) local[axis] *= poses[index].scale[axis];
        local[3] = glm::vec4(joint.pivot + poses[index].position, 1) - local * glm::vec4(joint.pivot, 0);
        matrices[index] = (joint.parent < 0 ? world : matrices[joint.parent]) * local;
        const Mat4 rows = glm::transpose(matrices[index]);
        for (int row = 0; row < 3; ++row) item.rows[3 * index + row] = rows[row];
    }
}

}  // namespace

std::vector<DrawList::Drawable> DrawList::Gather() {
    // The scene's running lists hold them all, in the order that they started running; a walk through every object
    // of the scene, most of them the interface's, would take far longer than putting those few in order.
    struct Placed {
        /// The sibling indexes from the top of the hierarchy down to the object, then the component's place among
        /// the object's components, counted from below zero so that it comes before the object's children.
        std::vector<int> place;
        Drawable drawable;
    };
    std::vector<Placed> placed;
    const auto add = [&](const Component& component, Drawable drawable) {
        const auto& components = drawable.object->ComponentList();
        const auto own = std::ranges::find_if(components, [&](const auto& each) { return each.get() == &component; });
        std::vector<int> place{static_cast<int>(own - components.begin()) - static_cast<int>(components.size())};
        for (const GameObject* at = drawable.object; at; at = at->Parent().Get()) place.push_back(at->SiblingIndex());
        std::ranges::reverse(place);
        placed.push_back({std::move(place), drawable});
    };
    for (const MeshRenderer* mesh : Running<MeshRenderer>()) add(*mesh, {&mesh->Owner(), mesh, nullptr});
    for (const ParticleSystem* particles : Running<ParticleSystem>())
        add(*particles, {&particles->Owner(), nullptr, particles});
    std::ranges::sort(placed, {}, &Placed::place);
    std::vector<Drawable> drawables;
    drawables.reserve(placed.size());
    for (const Placed& each : placed) drawables.push_back(each.drawable);
    return drawables;
}

DrawList::Eye::Eye(const Camera& camera, glm::ivec2 size)
    : position(camera.Owner().Position()),
      rotation(camera.Owner().Rotation()),
      orthographic(camera.orthographic),
      nearClip(camera.nearClip) {
    const Mat4 projection = camera.ProjectionMatrix(static_cast<float>(size.x) / static_cast<float>(size.y));
    viewProjection = projection * camera.ViewMatrix();
    pixelsPerUnit = projection[1][1] * static_cast<float>(size.y) / 2;
}

DrawList::DrawList(const Camera& camera, glm::ivec2 size, MeshBuffers& buffers, const std::vector<Drawable>* drawables)
    : eye_(camera, size), buffers_(buffers) {
    viewProjection = eye_.viewProjection;
    eyeRotation = eye_.rotation;
    std::optional<std::vector<Drawable>> gathered;
    if (!drawables) drawables = &gathered.emplace(Gather());
    for (const Drawable& drawable : *drawables) {
        if (!camera.Shows(*drawable.object)) continue;
        if (drawable.mesh) Add(*drawable.mesh);
        if (drawable.particles) particleSystems.push_back(drawable.particles);
    }
}

void DrawList::Add(const MeshRenderer& renderer) {
    if (!renderer.mesh && !renderer.model) return;
    const auto bufferAt = [&](MeshDetail detail) {
        if (renderer.mesh) return &buffers_.Of(renderer.mesh);
        return &buffers_.Of(renderer.model.KeyOf(detail), [&] { return renderer.model.Cut(detail); });
    };
    const Mat4 world = Place(renderer, eyeRotation);
    // The coarse mesh serves for the bounds, which the margin covers, so that finer ones are cut only when drawn.
    const MeshBuffer* coarse = bufferAt(MeshDetail::Coarse);
    const auto sighting = Sight(eye_, world, coarse->center, coarse->radius);
    if (!sighting) return;

    DrawItem& item = items.emplace_back();
    item.renderer = &renderer;
    item.distance = sighting->distance;
    item.pixelsPerUnit = sighting->pixelsPerUnit;
    item.buffer = bufferAt(sighting->detail);
    if (renderer.castsShadow) item.shadowBuffer = bufferAt(ShadowDetail(sighting->detail));
    item.mirrored = glm::determinant(glm::mat3(world)) < 0;
    PoseJoints(renderer, world, item);
}

std::optional<DrawList::Sighting> DrawList::Sight(const Eye& eye, const Mat4& world, Vec3 center, float radius) {
    const float scale = std::max({Length(Vec3(world[0])), Length(Vec3(world[1])), Length(Vec3(world[2]))});
    if (scale == 0) return std::nullopt;
    const Vec3 placed(world * glm::vec4(center, 1));
    const Mat4 rows = glm::transpose(eye.viewProjection);
    for (int side = 0; side < 4; ++side) {
        const glm::vec4 plane = side % 2 == 0 ? rows[3] + rows[side / 2] : rows[3] - rows[side / 2];
        if (glm::dot(plane, glm::vec4(placed, 1)) < -(radius * scale + kCullingMargin) * Length(Vec3(plane)))
            return std::nullopt;
    }
    Sighting sighting{};
    sighting.distance = glm::dot(placed - eye.position, eye.rotation * kForward);
    sighting.pixelsPerUnit = eye.pixelsPerUnit / (eye.orthographic ? 1 : std::max(sighting.distance, eye.nearClip));
    sighting.detail = MeshDetail::Fine;
    for (const MeshDetail coarser : {MeshDetail::Coarse, MeshDetail::Medium, MeshDetail::Normal}) {
        if (StrayOf(coarser) * sighting.pixelsPerUnit * scale > kUnseenStray) continue;
        sighting.detail = coarser;
        break;
    }
    return sighting;
}

Mat4 DrawList::Place(const MeshRenderer& renderer, Quat eyeRotation) {
    const GameObject& object = renderer.Owner();
    Mat4 world = object.WorldMatrix();
    const glm::vec4 position = world[3];
    if (renderer.billboard) {
        world = glm::mat4_cast(eyeRotation);
        for (int axis = 0; axis < 3; ++axis) world[axis] *= object.WorldScale()[axis];
    } else if (renderer.turnToCamera != 0) {
        const float sideOn = glm::dot(object.Forward(), eyeRotation * kRight);
        world = glm::mat4_cast(AngleAxis(renderer.turnToCamera * sideOn, kUp)) * world;
        if (sideOn > kFlipFrom) world[0] = -world[0];
    }
    world[3] = position;
    return world;
}

std::optional<PixelBox> DrawList::ScreenBox(const Mat4& viewProjection, glm::ivec2 size, std::span<const Vec3> points) {
    const PixelBox whole{{0, 0}, size};
    glm::vec2 low(std::numeric_limits<float>::max());
    glm::vec2 high(std::numeric_limits<float>::lowest());
    for (const Vec3& point : points) {
        const glm::vec4 clip = viewProjection * glm::vec4(point, 1);
        // Not greater also for a coordinate that is not a number.
        if (!(clip.w > 1e-6F)) return whole;
        const glm::vec2 at = (glm::vec2(clip) / clip.w * 0.5F + 0.5F) * glm::vec2(size);
        if (!(std::abs(at.x) < 1e7F && std::abs(at.y) < 1e7F)) return whole;
        low = glm::min(low, at);
        high = glm::max(high, at);
    }
    if (points.empty()) return std::nullopt;
    const PixelBox box =
        PixelBox{glm::ivec2(glm::floor(low)) - kBoxMargin, glm::ivec2(glm::ceil(high)) + kBoxMargin}.Intersect(whole);
    if (box.IsEmpty()) return std::nullopt;
    return box;
}

}  // namespace lantern
