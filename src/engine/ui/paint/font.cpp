/*
 * Measures and draws characters with SDL_ttf. A Font tries its faces in order, and measuring and
 * drawing both choose through FaceFor, so they agree on the face and on the "?" fallback. Size and
 * outline are state of a face's single TTF_Font, so Styled must set them right before each use.
 * Advances are cached, pictures are not.
 */
#include "engine/ui/paint/font.h"

#include <SDL_ttf.h>

#include <utility>

#include "engine/core/error.h"
#include "engine/ui/paint/pixels.h"

namespace lantern {
namespace {

// Advances measured at this size are divided by it: 128 becomes 0.5 em, whatever size is drawn
// later.
constexpr int kMeasuringSize = 256;

/// Cuts away the empty margins and moves the corner to match.
Font::Glyph Cropped(const Bitmap& full, Vec2 corner) {
    glm::ivec2 low(full.width, full.height);
    // Starting beyond both ends lets the first visible pixel set both corners. A blank bitmap
    // leaves -1, which gives an empty glyph.
    glm::ivec2 high(-1);
    for (int y = 0; y < full.height; ++y) {
        for (int x = 0; x < full.width; ++x) {
            if (full.bytes[PixelIndex(full, x, y) + 3] == 0) continue;
            low = glm::min(low, {x, y});
            high = glm::max(high, {x, y});
        }
    }
    if (high.x < 0) return {};
    // Bitmap rows run down but the corner's y runs up: cutting 3 columns and 5 rows moves it by
    // (3, -5).
    Font::Glyph glyph{Bitmap(high.x - low.x + 1, high.y - low.y + 1), corner + Vec2(low.x, -low.y)};
    for (int y = 0; y < glyph.bitmap.height; ++y) {
        std::copy_n(&full.bytes[PixelIndex(full, low.x, low.y + y)], glyph.bitmap.width * 4,
                    &glyph.bitmap.bytes[PixelIndex(glyph.bitmap, 0, y)]);
    }
    return glyph;
}

/// Blending treats colours as linear, which thins light strokes on a dark ground. This gives their weight back.
void Thicken(Bitmap& glyph) {
    // An exponent below 1 lifts the middle and keeps the ends: an opacity of 128 becomes 166,
    // while 0 and 255 stay.
    constexpr float kGamma = 0.62F;
    for (std::size_t at = 3; at < glyph.bytes.size(); at += 4)
        glyph.bytes[at] = static_cast<std::uint8_t>(255 * std::pow(static_cast<float>(glyph.bytes[at]) / 255, kGamma));
}

}  // namespace

class Font::Face {
public:
    explicit Face(std::string_view name) {
        const std::string path = fmt::format("/usr/share/fonts/truetype/nanum/{}.ttf", name);
        if (TTF_Init() == 0) font_ = TTF_OpenFont(path.c_str(), size_);
        if (!font_) throw Error("{} cannot be read; install the package fonts-nanum", path);
        TTF_SetFontHinting(font_, TTF_HINTING_NONE);
    }
    ~Face() {
        // The font must close while the library is up. SDL_ttf counts its initialisations, so this
        // quit leaves other faces working.
        TTF_CloseFont(font_);
        TTF_Quit();
    }
    Face(const Face&) = delete;
    Face& operator=(const Face&) = delete;

    TTF_Font* Styled(int size, int outline) {
        // Set only on a change, because SDL_ttf drops its cached glyphs when either is set. The
        // pointer is the same each time, so a later call restyles what an earlier one returned.
        if (std::exchange(size_, size) != size) TTF_SetFontSize(font_, size);
        if (TTF_GetFontOutline(font_) != outline) TTF_SetFontOutline(font_, outline);
        return font_;
    }

    /// Some faces map characters to blank glyphs, which counts as not having them.
    bool Has(char32_t character) {
        int left = 0;
        int right = 0;
        if (!TTF_GlyphIsProvided32(font_, character)) return false;
        TTF_GlyphMetrics32(Styled(size_, 0), character, &left, &right, nullptr, nullptr, nullptr);
        // A space is blank by nature, so it passes without any width.
        return character == ' ' || right > left;
    }

private:
    TTF_Font* font_ = nullptr;
    int size_ = kMeasuringSize;
};

Font::Font(bool bold) {
    faces_.push_back(std::make_unique<Face>(bold ? "NanumSquareRoundB" : "NanumSquareRoundR"));
    faces_.push_back(std::make_unique<Face>(bold ? "NanumGothicBold" : "NanumGothic"));
}

Font::~Font() = default;

Font& Font::Get(bool bold) {
    // The first call builds both weights, whichever it asks for, and they live until the program
    // ends.
    static Font regularFont(false);
    static Font boldFont(true);
    return bold ? boldFont : regularFont;
}

Font::Face& Font::FaceFor(char32_t& character) {
    for (const auto& face : faces_) {
        if (face->Has(character)) return *face;
    }
    // Changes the caller's variable, so the metrics and the drawing that follow use "?" as well.
    character = '?';
    return *faces_.front();
}

float Font::Advance(char32_t character) {
    // Entered under the character asked for, before FaceFor may replace it, so a missing one is
    // searched for only once.
    const auto [entry, isNew] = advances_.try_emplace(character);
    if (isNew) {
        int advance = 0;
        TTF_Font* font = FaceFor(character).Styled(kMeasuringSize, 0);
        TTF_GlyphMetrics32(font, character, nullptr, nullptr, nullptr, nullptr, &advance);
        entry->second = static_cast<float>(advance) / kMeasuringSize;
    }
    return entry->second;
}

Font::Glyph Font::Rasterise(char32_t character, int pixelSize, int outline) {
    Face& face = FaceFor(character);
    int left = 0;
    int top = 0;
    // The metrics are read before the outline is switched on below, since both calls style the
    // same font.
    TTF_Font* plain = face.Styled(pixelSize, 0);
    TTF_GlyphMetrics32(plain, character, &left, nullptr, nullptr, &top, nullptr);
    // Ink left of the pen or above the ascent widens the picture, and the outline adds its width:
    // a left of -1 with an outline of 2 starts at -3.
    const Vec2 corner(std::min(left, 0) - outline, std::max(top, TTF_FontAscent(plain)) + outline);
    SDL_Surface* drawn = TTF_RenderGlyph32_Blended(face.Styled(pixelSize, outline), character, {255, 255, 255, 255});
    // A character that cannot be drawn becomes an empty glyph here, where TakeSurface would throw.
    Glyph glyph = drawn ? Cropped(TakeSurface(drawn), corner) : Glyph();
    Thicken(glyph.bitmap);
    return glyph;
}

}  // namespace lantern
