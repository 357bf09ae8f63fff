/*
 * Finds pictures by path, remembers their sizes and borders, and turns them into bitmaps on
 * demand. Load reads a file once to learn its size and stores an entry in a map; a Sprite is just
 * a pointer to that entry, which is why equal paths compare equal. Rasterise goes back to the file
 * for the pixels.
 */
#include "engine/ui/sprite.h"

#include <SDL_image.h>

#include <map>

#include "engine/assets/content.h"
#include "engine/core/text_util.h"
#include "engine/ui/paint/pixels.h"

namespace lantern {

struct Sprite::Data {
    std::string path;
    /// The file is read again each time the picture is rasterised, rather than kept: most of the sprites of a folder
    /// are never drawn, and a drawn one is rasterised only once at each size.
    std::string file;
    bool isSvg = false;
    Vec2 size;
    float border = 0;
};

namespace {

constexpr std::string_view kFolder = "art/";

float RootAttribute(std::string_view svg, std::string_view name) {
    svg = svg.substr(std::min(svg.find("<svg"), svg.size()));
    svg = svg.substr(0, svg.find('>'));
    // Only the root tag is searched, and the leading space keeps "width" from matching inside
    // "stroke-width". A missing attribute gives 0.
    const std::size_t found = svg.find(fmt::format(" {}=\"", name));
    if (found == std::string_view::npos) return 0;
    return static_cast<float>(ParseNumber(Split(svg.substr(found), '"').at(1)).value_or(0));
}

Vec2 PngSize(std::string_view png) {
    constexpr std::size_t kWidthAt = 18;
    constexpr std::size_t kHeightAt = 22;
    // A PNG header stores each side as four bytes, high byte first. These are the lower two,
    // enough for sides up to 65535: bytes 1 and 0 make 256.
    const auto word = [&](std::size_t at) { return std::uint8_t(png[at]) << 8 | std::uint8_t(png[at + 1]); };
    return png.size() > kHeightAt + 1 ? Vec2(word(kWidthAt), word(kHeightAt)) : Vec2();
}

}  // namespace

Sprite Sprite::Load(std::string_view path) {
    // Never emptied: a sprite is a plain pointer into it.
    static std::map<std::string, Data, std::less<>> loaded;
    auto found = loaded.find(path);
    if (found == loaded.end()) {
        const std::string svgFile = fmt::format("{}{}.svg", kFolder, path);
        const auto svg = Content::Read(svgFile);
        const std::string file = svg ? svgFile : fmt::format("{}{}.png", kFolder, path);
        const auto bytes = svg ? svg : Content::Read(file);
        // A miss is not remembered, so the next call for this path looks for the files again.
        if (!bytes) return {};
        const Vec2 size = svg ? Vec2(RootAttribute(*svg, "width"), RootAttribute(*svg, "height")) : PngSize(*bytes);
        if (size.x <= 0 || size.y <= 0)
            throw Error("content/{}{}.svg:1: the picture needs a width and a height", kFolder, path);
        const float border = svg ? RootAttribute(*svg, "data-border") : 0;
        // A std::map does not move its entries when others are added, so pointers handed out
        // earlier stay valid.
        found = loaded.emplace(path, Data{std::string(path), file, svg.has_value(), size, border}).first;
    }
    Sprite sprite;
    sprite.data_ = &found->second;
    return sprite;
}

std::vector<Sprite> Sprite::LoadAll(std::string_view folder) {
    std::vector<Sprite> sprites;
    for (const std::string& file : Content::List(fmt::format("{}{}", kFolder, folder))) {
        // Cuts off the folder and the extension: "art/Images/Panel.svg" becomes "Images/Panel".
        if (const Sprite sprite = Load(file.substr(kFolder.size(), file.rfind('.') - kFolder.size())))
            sprites.push_back(sprite);
    }
    return sprites;
}

Sprite Sprite::FromDocument(const Document& source) {
    // An empty text means no sprite and is accepted; a name that finds nothing is an error.
    if (source.AsString().empty()) return {};
    const Sprite sprite = Load(source.text);
    if (!sprite) source.Fail(fmt::format("there is no sprite \"{}\"", source.text));
    return sprite;
}

std::string Sprite::Name() const {
    // Without a slash, rfind gives npos, and adding 1 wraps to 0, so the whole path is the name.
    return data_ ? data_->path.substr(data_->path.rfind('/') + 1) : "";
}

Vec2 Sprite::Size() const {
    return data_ ? data_->size : Vec2();
}

float Sprite::Border() const {
    return data_ ? data_->border : 0;
}

// Must not be called on an empty sprite, since it follows `data_` unchecked.
Bitmap Sprite::Rasterise(int width) const {
    const auto bytes = Content::Read(data_->file);
    if (!bytes) throw Error("content/{} cannot be read", data_->file);
    // The stream reads straight from `bytes` without copying, so `bytes` must outlive it. Height 0
    // below lets SDL_image keep the SVG's proportions.
    SDL_RWops* stream = SDL_RWFromConstMem(bytes->data(), static_cast<int>(bytes->size()));
    SDL_Surface* surface = data_->isSvg ? IMG_LoadSizedSVG_RW(stream, width, 0) : IMG_LoadPNG_RW(stream);
    SDL_RWclose(stream);
    if (!surface) throw Error("content/art/{} is not a picture: {}", data_->path, SDL_GetError());
    Bitmap bitmap = TakeSurface(surface);
    while (bitmap.width >= 2 * width && bitmap.height >= 2) bitmap = bitmap.Halved();
    return bitmap;
}

}  // namespace lantern
