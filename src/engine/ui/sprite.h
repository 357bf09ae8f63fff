#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"

namespace lantern {

struct Bitmap;
struct Document;

/// Names a picture of `content/art`: an SVG, or a PNG that the build rendered. Two sprites of one path
/// are equal. The picture is read and decoded only when it is drawn.
class Sprite {
public:
    Sprite() = default;

    /// By resource path, such as "Images/UI/Panel". An empty sprite when there is none.
    static Sprite Load(std::string_view path);
    /// Every sprite below a folder, sorted by path.
    static std::vector<Sprite> LoadAll(std::string_view folder);
    static Sprite FromDocument(const Document& source);

    explicit operator bool() const { return data_ != nullptr; }
    bool operator==(const Sprite&) const = default;
    const void* Identity() const { return data_; }

    /// The last part of its path.
    std::string Name() const;
    Vec2 Size() const;
    /// How much of each edge keeps its size when the sprite is sliced: the SVG's `data-border`.
    float Border() const;

    /// At least `width` pixels wide where the source allows, and not needlessly more.
    Bitmap Rasterise(int width) const;

private:
    struct Data;
    const Data* data_ = nullptr;
};

}  // namespace lantern
