/*
 * Reads the numbers of one primitive and cuts it into triangles with shared corners and a gradient
 * share for each point. Read checks the count of the numbers and stores them, and Cut relies on
 * that when it picks the builder for the kind. Spheres, lathes, tubes, rings and discs are all
 * described as a row of hoops that Sweep skins, while boxes, plates and grids list their triangles
 * themselves. The tolerance decides how many sides round forms get, unless the shape fixes them,
 * and how finely a tube's path is smoothed.
 */
#include "engine/render/model/shape.h"

#include <span>

#include "engine/core/document.h"

namespace lantern {
namespace {

using Vec4 = glm::vec4;

/// A cross-section of a swept surface. Without axes it is a single point.
struct Hoop {
    Vec3 center;
    Vec3 axisA{0};
    Vec3 axisB{0};
    float share = 0;
};

// A single number fills all four places, so a sphere of 0.5 has three radii of 0.5. A list must
// have exactly `count` numbers, and the places after them stay 0.
Vec4 ReadNumbers(const Document& source, int count) {
    if (source.IsScalar()) return Vec4(source.AsFloat());
    if (std::ssize(source.Items()) != count) source.Fail(fmt::format("expected {} numbers", count));
    Vec4 numbers(0);
    for (int index = 0; index < count; ++index) numbers[index] = source.children[index].AsFloat();
    return numbers;
}

// The middle of a chord lies about radius * pi² / (2 * sides²) inside its circle, and this solves
// that for the sides. Radius 1 with tolerance 0.008 gives pi * sqrt(62.5), about 24.8, so 25
// sides. The limits win over the tolerance for tiny and huge radii.
int SidesFor(float radius, float tolerance) {
    return std::clamp(static_cast<int>(std::lround(kPi * std::sqrt(std::abs(radius) / (2 * tolerance)))), 4, 40);
}

float AngleOf(int step, int steps) {
    return 2 * kPi * static_cast<float>(step) / static_cast<float>(steps);
}

// Points at heights -1, 0 and 1 get 0, 0.5 and 1. The floor under the divisor keeps a level shape
// from dividing by zero, and its points all get 0. There must be at least one point.
void ShareByHeight(Surface& surface) {
    const auto [low, high] = std::ranges::minmax_element(surface.points, {}, [](Vec3 point) { return point.y; });
    surface.shares.clear();
    for (const Vec3& point : surface.points)
        surface.shares.push_back((point.y - low->y) / std::max(high->y - low->y, 1e-6F));
}

/// Skins the hoops. The outside is on the outside when they advance along B x A.
Surface Sweep(std::span<const Hoop> hoops, int sides) {
    Surface surface;
    int lastStart = 0;
    int lastCount = 0;
    for (const Hoop& hoop : hoops) {
        const int start = static_cast<int>(surface.points.size());
        // Only axisA is tested, so a builder that wants a point must make that axis exactly zero.
        const int count = hoop.axisA == Vec3(0) ? 1 : sides;
        for (int side = 0; side < count; ++side) {
            const float angle = AngleOf(side, sides);
            surface.points.push_back(hoop.center + hoop.axisA * std::cos(angle) + hoop.axisB * std::sin(angle));
            surface.shares.push_back(hoop.share);
        }
        // Each side joins two neighbouring hoops by two triangles. The remainders close the loop
        // and also send every side to the one point of a pointed hoop, where one of the triangles
        // would have no area and is left out. The first hoop has nothing behind it.
        for (int side = 0; lastCount > 0 && side < sides; ++side) {
            const int behind = lastStart + side % lastCount;
            const int ahead = start + (side + 1) % count;
            if (count > 1) surface.triangles.push_back({behind, start + side, ahead});
            if (lastCount > 1) surface.triangles.push_back({behind, ahead, lastStart + (side + 1) % lastCount});
        }
        lastStart = start;
        lastCount = count;
    }
    return surface;
}

/// The profile is radius and height.
Surface Lathe(std::span<const Vec4> profile, int sides) {
    std::vector<Hoop> hoops;
    for (const Vec4& point : profile) {
        // Shares go by position in the profile, not by height: three points get 0, 0.5 and 1. A
        // single point would divide by zero, which the minimum in Shape::Read rules out.
        const float share = static_cast<float>(hoops.size()) / static_cast<float>(profile.size() - 1);
        hoops.push_back({kUp * point.y, kRight * point.x, kForward * point.x, share});
    }
    return Sweep(hoops, sides);
}

Surface Sphere(Vec3 radii, int sides) {
    // Half as many bands as sides, because the profile covers half a turn: 8 sides give 4 bands.
    const int bands = std::max((sides + 1) / 2, 2);
    std::vector<Vec4> profile;
    for (int band = 0; band <= bands; ++band) {
        const float angle = AngleOf(band, 2 * bands);
        // The sine of pi is not quite 0 in floats, and Sweep would make a tiny hoop of the top
        // instead of a point.
        profile.emplace_back(band == bands ? 0 : std::sin(angle), -std::cos(angle), 0, 0);
    }
    Surface surface = Lathe(profile, sides);
    for (Vec3& point : surface.points) point *= radii;
    return surface;
}

Surface Box(Vec3 size) {
    Surface surface;
    for (int corner = 0; corner < 8; ++corner) {
        // The bits of the number choose the side in x, y and z: corner 5 is binary 101, so it lies
        // at (0.5, -0.5, 0.5) times the size. The triangles below depend on this numbering.
        surface.points.push_back((Vec3(corner & 1, corner >> 1 & 1, corner >> 2) - 0.5F) * size);
    }
    surface.triangles = {{0, 2, 3}, {0, 3, 1}, {4, 5, 7}, {4, 7, 6}, {0, 4, 6}, {0, 6, 2},
                         {1, 3, 7}, {1, 7, 5}, {2, 6, 7}, {2, 7, 3}, {0, 1, 5}, {0, 5, 4}};
    ShareByHeight(surface);
    return surface;
}

/// A smooth curve through the points, halved until it is within the tolerance.
std::vector<Vec4> Smoothed(std::vector<Vec4> path, float tolerance) {
    // Each round at most doubles the segments, so two can become sixteen. The given points are
    // kept, and a path of two stays straight.
    for (int round = 0; round < 3 && path.size() > 2; ++round) {
        std::vector<Vec4> finer{path.front()};
        for (std::size_t next = 1; next < path.size(); ++next) {
            const Vec4 from = path[next - 1];
            const Vec4 to = path[next];
            // An end has no neighbour beyond it, so one is extrapolated along a parabola: for 0,
            // 1, 4 it is 3 * (0 - 1) + 4 = 1. The loop's demand for more than two points keeps
            // these indices in range.
            const Vec4 before = next > 1 ? path[next - 2] : 3.0F * (from - to) + path[next + 1];
            const Vec4 after = next + 1 < path.size() ? path[next + 1] : 3.0F * (to - from) + before;
            // How far the curve leaves the middle of the segment. For the values 0, 1, 1, 0 it is
            // 2 / 16, so the new point is 1.125. The radius counts like a coordinate.
            const Vec4 bulge = (from + to - before - after) / 16.0F;
            if (glm::length(bulge) > 1.5F * tolerance) finer.push_back((from + to) / 2.0F + bulge);
            finer.push_back(to);
        }
        path = std::move(finer);
    }
    return path;
}

/// The path is position and radius. Blunt ends are rounded off.
Surface Tube(const std::vector<Vec4>& path, int sides, float flat) {
    std::vector<Hoop> hoops;
    Vec3 depth = kForward;
    const std::size_t last = path.size() - 1;
    for (std::size_t index = 0; index <= last; ++index) {
        const Vec3 along = Normalized(Vec3(path[std::min(index + 1, last)] - path[index > 0 ? index - 1 : 0]));
        // Each hoop's axes are derived from the depth of the one before, which keeps the tube from
        // twisting suddenly at bends. Where the path runs along that depth there is no
        // perpendicular, and kRight stands in.
        Vec3 width = Normalized(glm::cross(along, depth));
        if (width == Vec3(0)) width = kRight;
        depth = glm::cross(width, along);

        const Vec3 center(path[index]);
        // Smoothing can push a radius below 0 between points. At 0 the hoop becomes a point.
        const float radius = std::max(path[index].w, 0.0F);
        const auto add = [&](float advance, float girth) {
            hoops.push_back({center + along * radius * advance, width * radius * girth, depth * radius * girth * flat,
                             static_cast<float>(index) / static_cast<float>(last)});
        };
        // With radius 0.5, an end gets a tip 0.4 beyond it and, with more than 6 sides, a narrower
        // hoop 0.275 beyond it. The tip comes first at the start and last at the end, since Sweep
        // needs the hoops in order along the path.
        const bool rounded = radius > 0 && sides > 6;
        if (index == 0 && radius > 0) add(-0.8F, 0);
        if (index == 0 && rounded) add(-0.55F, 0.7F);
        add(0, 1);
        if (index == last && rounded) add(0.55F, 0.7F);
        if (index == last && radius > 0) add(0.8F, 0);
    }
    return Sweep(hoops, sides);
}

Surface Ring(float radius, float girth, int steps, int sides) {
    std::vector<Hoop> hoops;
    // The last hoop lies on the first but has points of its own, so the gradient can end at 1
    // where it began at 0.
    for (int step = 0; step <= steps; ++step) {
        const Vec3 outward(std::cos(AngleOf(step, steps)), 0, std::sin(AngleOf(step, steps)));
        hoops.push_back(
            {outward * radius, kUp * girth, outward * girth, static_cast<float>(step) / static_cast<float>(steps)});
    }
    return Sweep(hoops, sides);
}

/// A fan from the middle of the outline, from where all of it must be visible.
Surface Plate(std::vector<Vec4> outline, float thick) {
    const int count = static_cast<int>(outline.size());
    Vec3 middle(0);
    float area = 0;
    for (int index = 0; index < count; ++index) {
        middle += Vec3(outline[index].x, outline[index].y, 0) / static_cast<float>(count);
        // Sums to twice the signed area, which is negative for a clockwise outline. Reversing such
        // an outline makes the front face the same way whichever way it was drawn.
        area += glm::cross(Vec3(outline[index]), Vec3(outline[(index + 1) % count])).z;
    }
    if (area < 0) std::ranges::reverse(outline);

    Surface surface;
    for (const Vec4& point : outline) surface.points.emplace_back(point.x, point.y, 0);
    // The middle gets index `count` and the one behind it `count + 1`. The back uses the outline
    // in the opposite order so that it faces away from the front.
    surface.points.push_back(middle + kForward * thick);
    if (thick > 0) surface.points.push_back(middle - kForward * thick);
    for (int index = 0; index < count; ++index) {
        surface.triangles.push_back({count, index, (index + 1) % count});
        if (thick > 0) surface.triangles.push_back({count + 1, (index + 1) % count, index});
    }
    ShareByHeight(surface);
    return surface;
}

Surface Disc(Vec2 radii, int sides, int bands) {
    std::vector<Hoop> hoops;
    // Runs from the rim to the middle, where the radii reach 0 and the hoop becomes a point.
    // Reversing this order or the sign of kUp would turn the disc's face over.
    for (int band = bands; band >= 0; --band) {
        const float share = static_cast<float>(band) / static_cast<float>(bands);
        hoops.push_back({Vec3(0), kRight * radii.x * share, -kUp * radii.y * share, share});
    }
    return Sweep(hoops, sides);
}

Surface Grid(Vec2 size, int columns, int rows) {
    Surface surface;
    for (int row = 0; row <= rows; ++row) {
        for (int column = 0; column <= columns; ++column) {
            const Vec2 share = Vec2(column, row) / Vec2(columns, rows);
            const int here = static_cast<int>(surface.points.size());
            surface.points.emplace_back((share.x - 0.5F) * size.x, 0, (share.y - 0.5F) * size.y);
            surface.shares.push_back(share.y);
            if (row == rows || column == columns) continue;
            // Points are numbered along the rows, so `columns + 1` further on is the neighbour in
            // the next row. In a grid of 2 by 1, the first cell uses 0, 3, 4 and 0, 4, 1.
            surface.triangles.push_back({here, here + columns + 1, here + columns + 2});
            surface.triangles.push_back({here, here + columns + 2, here + 1});
        }
    }
    return surface;
}

}  // namespace

void Shape::Read(Kind shapeKind, const Document& source) {
    kind = shapeKind;
    // A tube point is a position and a radius, and a grid is two sizes, then columns and rows.
    const int count = kind == Kind::tube || kind == Kind::grid ? 4 : kind == Kind::sphere || kind == Kind::box ? 3 : 2;
    if (kind != Kind::lathe && kind != Kind::tube && kind != Kind::plate) {
        values = {ReadNumbers(source, count)};
        if (kind == Kind::grid && std::min(values[0].z, values[0].w) < 1)
            source.Fail("a grid needs a column and a row");
        return;
    }
    for (const Document& point : source.Items()) values.push_back(ReadNumbers(point, count));
    // A plate needs an area, and a lathe or tube needs two points because shares are divided by
    // one less than their number.
    if (values.size() < (kind == Kind::plate ? 3U : 2U)) source.Fail("this shape needs more points");
}

// Needs a successful Read, since it takes the first value at once.
Surface Shape::Cut(float tolerance) const {
    const Vec4 first = values.front();
    const auto sidesFor = [&](float radius) { return sides > 0 ? sides : SidesFor(radius, tolerance); };
    const auto widest = [&](int axis) {
        return std::ranges::max(values, {}, [=](Vec4 value) { return value[axis]; })[axis];
    };
    switch (kind) {
        case Kind::sphere: return Sphere(Vec3(first), sidesFor(std::max({first.x, first.y, first.z})));
        case Kind::box: return Box(Vec3(first));
        case Kind::lathe: return Lathe(values, sidesFor(widest(0)));
        // A flattened tube gets the sides of its smaller radius: 0.4 with a flat of 0.5 counts as
        // 0.2. A flat above 1 adds none.
        case Kind::tube: return Tube(Smoothed(values, tolerance), sidesFor(widest(3) * std::min(flat, 1.0F)), flat);
        // `sides` fixes only the steps around the ring, while its cross-section goes by the girth.
        case Kind::ring: return Ring(first.x, first.y, sidesFor(first.x), SidesFor(first.y, tolerance));
        case Kind::plate: return Plate(values, thick);
        case Kind::disc: return Disc(Vec2(first), sidesFor(2 * std::max(first.x, first.y)), bands);
        case Kind::grid: break;
    }
    return Grid(Vec2(first), static_cast<int>(first.z), static_cast<int>(first.w));
}

}  // namespace lantern
