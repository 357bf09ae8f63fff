// Cuts a blueprint's pieces and merges them into one mesh.

#include <glm/matrix.hpp>

#include "engine/render/dice.h"
#include "engine/render/gradient.h"
#include "engine/render/mesh.h"
#include "engine/render/model/blueprint.h"
#include "engine/render/model/model.h"

namespace lantern {
namespace {

Vec3 Rgb(Color color) {
    return {color.r, color.g, color.b};
}

// With radii (2, 2, 1), the point (1.2, 0, 0.1) lies 0.6 across the unit sphere, so its depth
// there is 0.8; each radius grows by the height 0.1, which gives (1.26, 0, 0.88) in the frame.
// Points beyond the rim get depth 0 in place of the root of a negative number.
Vec3 Wrapped(Vec3 point, const Blueprint::Wrap& wrap) {
    const Vec2 across = Vec2(point) / Vec2(wrap.radii);
    const Vec3 onSphere(across, std::sqrt(std::max(1 - glm::dot(across, across), 0.0F)));
    return Vec3(wrap.frame * glm::vec4(onSphere * (wrap.radii + point.z), 1));
}

Surface PlacedSurface(const Blueprint::Piece& piece, MeshDetail detail) {
    const glm::mat3 axes(piece.wrap ? piece.wrap->frame * piece.matrix : piece.matrix);
    // The cut happens in the shape's own units, so a piece stretched four times gets a quarter of
    // the stray. The floor keeps a flattened matrix from dividing by zero.
    const float scale = std::max({Length(axes[0]), Length(axes[1]), Length(axes[2]), 1e-3F});
    Surface surface = piece.shape.Cut(StrayOf(detail) / scale);
    for (Vec3& point : surface.points) {
        point = Vec3(piece.matrix * glm::vec4(point, 1));
        if (piece.wrap) point = Wrapped(point, *piece.wrap);
    }
    // A mirroring matrix turns triangles inside out; swapping two corners puts their fronts
    // outside again.
    if (glm::determinant(axes) < 0) {
        for (auto& triangle : surface.triangles) std::swap(triangle[1], triangle[2]);
    }
    return surface;
}

Vec3 FaceNormal(const Surface& surface, const std::array<int, 3>& triangle) {
    const Vec3 corner = surface.points[triangle[0]];
    return Normalized(
        glm::cross(Normalized(surface.points[triangle[1]] - corner), Normalized(surface.points[triangle[2]] - corner)));
}

/// Each face counts by the angle that it has at the point, so it does not matter how a quad was split.
std::vector<Vec3> SmoothNormals(const Surface& surface) {
    std::vector<Vec3> normals(surface.points.size(), Vec3(0));
    for (const auto& triangle : surface.triangles) {
        const Vec3 normal = FaceNormal(surface, triangle);
        for (int corner = 0; corner < 3; ++corner) {
            const auto edge = [&](int to) {
                return surface.points[triangle[to % 3]] - surface.points[triangle[corner]];
            };
            // The remainder wraps round the corners: from corner 2 the edges run to 0 and 1.
            normals[triangle[corner]] += normal * AngleBetween(edge(corner + 1), edge(corner + 2));
        }
    }
    // A point in no triangle, or whose faces cancel out, has no direction to normalise, so it
    // points up.
    for (Vec3& normal : normals) normal = normal == Vec3(0) ? kUp : glm::normalize(normal);
    return normals;
}

Vec3 Lamplight(std::span<const Blueprint::Lamp> lamps, Vec3 point, Vec3 normal) {
    Vec3 light(0);
    for (const auto& lamp : lamps) {
        // Falls from 1 at the lamp to 0 at its reach. Lamps further off must be skipped, since
        // squaring a negative nearness would light the point again. Halfway, a point that faces
        // the lamp gets 0.25 * 2 * 1, half its colour; one that faces away still gets a tenth of
        // that.
        const float nearness = 1 - Distance(point, lamp.position) / lamp.reach;
        if (nearness <= 0) continue;
        const float facing = 0.55F + 0.45F * glm::dot(normal, Normalized(lamp.position - point));
        light += Rgb(lamp.color) * (nearness * nearness * (3 - 2 * nearness) * facing);
    }
    return light;
}

/// The same at the same place, so that pieces that meet show no seam.
float NoiseAt(Vec3 point) {
    // Points that round to the same sixteenth of a unit seed the dice alike, whichever piece they
    // belong to.
    const glm::ivec3 cell(glm::round(point * 16.0F));
    return Dice(cell.x * 73856093U ^ cell.y * 19349663U ^ cell.z * 83492791U).Signed();
}

void AddPiece(const Blueprint::Piece& piece, const Surface& surface, std::span<const Blueprint::Lamp> lamps, Mesh& mesh,
              std::vector<int>& indexes) {
    const Blueprint::Finish& finish = piece.finish;
    const std::vector<Vec3> smooth = SmoothNormals(surface);
    const auto addVertex = [&](int point, Vec3 normal) {
        const Vec3 position = surface.points[point];
        const Color paint = GradientAt(finish.gradient, surface.shares[point]);
        const Vec3 rgb = Rgb(paint) * (1 + finish.mottle * NoiseAt(position));
        // With a glow of 0.25, a channel of 0.8 splits into 0.6 that takes light and 0.2 that is
        // emitted. A halo emits everything, so lamps add nothing to it.
        const Vec3 albedo = rgb * (finish.halo ? 0 : 1 - finish.glow);
        mesh.vertices.push_back(position);
        mesh.normals.push_back(normal);
        // Smooth even on faceted pieces, so that the copies of a point are pushed the same way and
        // the outline does not split at edges.
        mesh.hulls.push_back(smooth[point]);
        mesh.colors.push_back({albedo.r, albedo.g, albedo.b, paint.a});
        mesh.emissions.push_back(rgb - albedo + albedo * Lamplight(lamps, position, normal));
        mesh.joints.push_back(piece.joint);
        return static_cast<int>(mesh.vertices.size()) - 1;
    };

    const bool facets = finish.facets || piece.shape.kind == Shape::Kind::box || piece.shape.thick > 0;
    // Taken before any vertex is added: smooth pieces add one vertex for each point, in order, so
    // a point's index is this plus its number. Faceted ones add three new vertices for each
    // triangle instead.
    const int first = static_cast<int>(mesh.vertices.size());
    for (int point = 0; !facets && point < std::ssize(surface.points); ++point) addVertex(point, smooth[point]);
    for (const auto& triangle : surface.triangles) {
        const Vec3 normal = facets ? FaceNormal(surface, triangle) : Vec3(0);
        for (const int point : triangle) indexes.push_back(facets ? addVertex(point, normal) : first + point);
    }
}

}  // namespace

Mesh Blueprint::Build(MeshDetail detail) const {
    Mesh mesh;
    std::vector<int> trim;
    for (const Piece& piece : pieces) {
        // Wrapped pieces count as trim whatever their finish says, unless they are halos.
        auto& indexes = piece.finish.halo                 ? mesh.haloTriangles
                        : piece.finish.trim || piece.wrap ? trim
                                                          : mesh.triangles;
        AddPiece(piece, PlacedSurface(piece, detail), lamps, mesh, indexes);
    }
    // Trim has to come last, because only its count is stored: with 30 indexes and 6 of trim, the
    // first 24 have an outline and cast a shadow.
    mesh.triangles.insert(mesh.triangles.end(), trim.begin(), trim.end());
    mesh.trimIndexCount = static_cast<int>(trim.size());
    return mesh;
}

}  // namespace lantern
