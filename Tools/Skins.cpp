/*
 * Paints ball and plate textures from a skin number alone. LookOf turns the number into a design,
 * palette, count and seed; ShadeLook then colours one point of that look, and Paint calls it for
 * many samples per pixel. Hashes of the number supply the variation and nothing is stored, so
 * changing a table, a hash key or a formula changes skins that already have numbers. Balls and
 * plates share the designs, with the ball flag adjusting them to a surface that wraps.
 */
#include "Tools/Skins.h"

#include <array>
#include <cmath>

#include "Tools/Shapes.h"

namespace Tools {

namespace {

// Every skin is one of these designs in a palette of three colours, both derived from its
// number, so each number looks different and the same number always looks the same.
enum class Design {
    BANDS, SEGMENTS, CHECKER, DOTS, DIAGONAL, CHEVRON, GRADIENT, TARGET, WAVES, DIAMONDS,
    FLAG_ROWS, FLAG_COLUMNS, FLAG_CROSS, FLAG_DISC, FLAG_QUARTERS, FLAG_STAR, FLAG_DIAGONAL,
    MARBLE, SWIRL, CAMO, RAINBOW, GLOW, SCALES, CONFETTI,
};

struct Palette {
    Colour a, b, c;
};

struct Look {
    Design design;
    Palette palette;
    int count;  // how many stripes, cells or dots along u
    uint32_t seed;
};

// Family by the thousands digit: classics, patterns, flags, gradients, specials.
Look LookOf(int index) {
    const int family = index / 1000;
    const int k = index % 1000;
    const uint32_t seed = static_cast<uint32_t>(index);
    static constexpr std::array<Design, 10> kClassic = {Design::BANDS,   Design::SEGMENTS, Design::CHECKER, Design::DOTS,
                                                        Design::DIAGONAL, Design::CHEVRON, Design::GRADIENT, Design::TARGET,
                                                        Design::WAVES,    Design::DIAMONDS};
    static constexpr std::array<Design, 12> kPatterns = {Design::CHECKER, Design::DOTS,   Design::DIAGONAL, Design::CHEVRON,
                                                         Design::TARGET,  Design::WAVES,  Design::DIAMONDS, Design::MARBLE,
                                                         Design::SWIRL,   Design::CAMO,   Design::SCALES,   Design::CONFETTI};
    static constexpr std::array<Design, 10> kFlags = {Design::FLAG_ROWS,  Design::FLAG_COLUMNS, Design::FLAG_CROSS,
                                                      Design::FLAG_DISC,  Design::FLAG_QUARTERS, Design::FLAG_STAR,
                                                      Design::FLAG_DIAGONAL, Design::FLAG_ROWS, Design::FLAG_COLUMNS,
                                                      Design::FLAG_CROSS};
    static constexpr std::array<Design, 5> kGradients = {Design::GRADIENT, Design::RAINBOW, Design::GLOW, Design::WAVES,
                                                         Design::SWIRL};
    static constexpr std::array<Design, 10> kSpecials = {Design::MARBLE, Design::CAMO,     Design::SCALES, Design::CONFETTI,
                                                         Design::GLOW,   Design::FLAG_STAR, Design::SWIRL, Design::TARGET,
                                                         Design::RAINBOW, Design::DIAMONDS};
    // Hash stays below 1, so spread runs from 0.25 to just under 0.6. That keeps the first two
    // hues well apart, and the third colour stays pale through its low saturation even where its
    // hue comes round near the first.
    const float hue = Hash(seed, 1);
    const float spread = 0.25f + 0.35f * Hash(seed, 2);
    Palette palette{Hsv(hue, 0.75f, 0.95f), Hsv(hue + spread, 0.8f, 0.85f), Hsv(hue + 2 * spread, 0.25f, 1.0f)};
    // Gives 2, 4, 6, 8 or 10. An even count matters on the ball: the last segment then differs in
    // colour from the first where u = 1 meets u = 0.
    const int count = 2 + (k % 5) * 2;
    switch (family) {
        case 1:
            // k must be at least 1 in this and the other cases: 1001 takes entry 0, 1011 takes
            // entry 0 again, and k = 0 would index outside the table.
            return {kClassic[static_cast<std::size_t>((k - 1) % 10)], palette, count, seed};
        case 2:
            // Two rounds of the patterns; the second in darker, richer colours.
            if (k > 12) palette = Palette{Hsv(hue, 0.9f, 0.6f), Hsv(hue + spread, 0.6f, 1.0f), Hsv(hue + 0.5f, 0.9f, 0.9f)};
            return {kPatterns[static_cast<std::size_t>((k - 1) % 12)], palette, count, seed};
        case 3: {
            // Flag-like: bold, flat, few colours.
            static constexpr std::array<std::array<float, 3>, 10> kHues = {{{0.0f, 0.62f, 0.15f},  {0.33f, 0.0f, 0.12f},
                                                                            {0.6f, 0.13f, 0.0f},   {0.0f, 0.33f, 0.62f},
                                                                            {0.13f, 0.0f, 0.75f},  {0.55f, 0.95f, 0.1f},
                                                                            {0.08f, 0.42f, 0.7f},  {0.9f, 0.16f, 0.5f},
                                                                            {0.7f, 0.08f, 0.33f},  {0.45f, 0.0f, 0.6f}}};
            const auto& h = kHues[static_cast<std::size_t>((k - 1) % 10)];
            palette = Palette{Hsv(h[0], 0.85f, 0.9f), Colour{0.97f, 0.97f, 0.97f, 1}, Hsv(h[1], 0.85f, 0.75f)};
            // Even k trades the white for a third hue, so the third column of kHues is read only
            // in every second row.
            if (k % 2 == 0) palette.b = Hsv(h[2], 0.9f, 0.95f);
            // Flag designs read neither count nor seed, so 3011 looks the same as 3001.
            return {kFlags[static_cast<std::size_t>((k - 1) % 10)], palette, 3, seed};
        }
        case 4:
            return {kGradients[static_cast<std::size_t>((k - 1) % 5)], palette, 2 + k, seed};
        default:
            return {kSpecials[static_cast<std::size_t>((k - 1) % 10)], palette, count, seed};
    }
}

// Floor, unlike a cast, keeps the result in 0..1 for negative x too: -0.25 gives 0.75.
float Fract(float x) { return x - std::floor(x); }

// The design at (u, v); `ball` wraps u around the sphere (integer counts keep the seam clean).
Colour ShadeLook(const Look& look, float u, float v, bool ball) {
    const Palette& p = look.palette;
    const float n = static_cast<float>(look.count);
    // On a sphere, v spans half the distance u does: square cells need half as many rows.
    const float rows = ball ? n * 0.5f : n;
    switch (look.design) {
        case Design::BANDS:
            // Paint samples strictly inside 0..1, so the cast equals a floor and the last stripe
            // is n - 1.
            return static_cast<int>(v * n) % 2 == 0 ? p.a : p.b;
        case Design::SEGMENTS:
            return static_cast<int>(u * n) % 2 == 0 ? p.a : p.c;
        case Design::CHECKER:
            return (static_cast<int>(u * n) + static_cast<int>(v * rows)) % 2 == 0 ? p.a : p.b;
        case Design::DOTS: {
            const P cell{Fract(u * n) - 0.5f, Fract(v * rows) - 0.5f};
            return Inside(Circle(cell, P{}, 0.28f)) ? p.c : p.a;
        }
        case Design::DIAGONAL:
            return static_cast<int>(std::floor((u + v * (ball ? 0.5f : 1.0f)) * n)) % 2 == 0 ? p.a : p.b;
        case Design::CHEVRON: {
            const float zig = std::fabs(Fract(u * n) - 0.5f);
            // Dividing zig by n keeps the chevron's slope the same at any count.
            return static_cast<int>(std::floor((v + zig / n) * rows * 1.5f)) % 2 == 0 ? p.a : p.b;
        }
        case Design::GRADIENT:
            return Mix(p.a, p.b, v);
        case Design::TARGET: {
            // On the ball r is 0 at the equator and nears 1 at the poles, so the rings become
            // bands of latitude.
            const float r = ball ? std::fabs(v - 0.5f) * 2.0f : Length(P{u - 0.5f, v - 0.5f}) * 1.6f;
            const int ring = static_cast<int>(r * n);
            return ring % 3 == 0 ? p.a : (ring % 3 == 1 ? p.c : p.b);
        }
        case Design::WAVES: {
            const float wave = std::sin(u * 2 * kPi * n) * 0.06f;
            // v + wave can fall below zero, where a cast would round towards zero and thicken the
            // lowest band: (0.01 - 0.06) * 4 = -0.2 floors to -1, and -1 % 2 is not 0, so it takes
            // the other colour.
            return static_cast<int>(std::floor((v + wave) * rows)) % 2 == 0 ? p.a : p.c;
        }
        case Design::DIAMONDS: {
            const float x = std::fabs(Fract(u * n) - 0.5f), y = std::fabs(Fract(v * rows) - 0.5f);
            return x + y < 0.35f ? p.b : ((x + y) < 0.42f ? p.c : p.a);
        }
        case Design::FLAG_ROWS:
            return v > 2.0f / 3.0f ? p.a : (v > 1.0f / 3.0f ? p.b : p.c);
        case Design::FLAG_COLUMNS: {
            // Doubling u draws the flag twice round the ball, each copy on half the circumference;
            // the flags below do the same.
            const float x = ball ? Fract(u * 2.0f) : u;
            return x < 1.0f / 3.0f ? p.a : (x < 2.0f / 3.0f ? p.b : p.c);
        }
        case Design::FLAG_CROSS: {
            const float x = ball ? Fract(u * 2.0f) : u;
            const bool outer = std::fabs(x - 0.38f) < 0.11f || std::fabs(v - 0.5f) < 0.11f;
            const bool inner = std::fabs(x - 0.38f) < 0.05f || std::fabs(v - 0.5f) < 0.05f;
            return inner ? p.c : (outer ? p.b : p.a);
        }
        case Design::FLAG_DISC: {
            const P q{(ball ? Fract(u * 2.0f) : u) - 0.5f, (v - 0.5f) * (ball ? 1.0f : 1.0f)};
            return Inside(Circle(q, P{}, 0.22f)) ? p.a : p.b;
        }
        case Design::FLAG_QUARTERS: {
            const bool right = (ball ? Fract(u * 2.0f) : u) > 0.5f;
            return (right == (v > 0.5f)) ? p.a : p.c;
        }
        case Design::FLAG_STAR: {
            const P q{(ball ? Fract(u * 2.0f) : u), v};
            return Inside(Star(q, P{0.5f, 0.5f}, 0.3f)) ? p.b : p.a;
        }
        case Design::FLAG_DIAGONAL: {
            const float x = ball ? Fract(u * 2.0f) : u;
            const float d = x - v;
            return std::fabs(d) < 0.12f ? p.b : (d > 0 ? p.a : p.c);
        }
        case Design::MARBLE: {
            // u * 4 makes two full sine periods and the noise repeats every 8 cells, so both match
            // where u wraps; any new factors must keep this.
            const float t = std::sin((u * 4.0f + 2.5f * Noise(u * 8, v * 8, 8, look.seed)) * kPi);
            return Mix(p.c, p.a, 0.5f + 0.5f * t);
        }
        case Design::SWIRL: {
            const float angle = ball ? u : std::atan2(v - 0.5f, u - 0.5f) / (2 * kPi) + 0.5f;
            const float radius = ball ? v : Length(P{u - 0.5f, v - 0.5f}) * 2.0f;
            return static_cast<int>(std::floor((angle + radius * 0.8f) * n)) % 2 == 0 ? p.a : p.b;
        }
        case Design::CAMO: {
            // Each noise period equals its scale on u, which closes the seam. The second seed
            // differs so the two layers do not follow each other.
            const float a = Noise(u * 6, v * 6, 6, look.seed), b = Noise(u * 10, v * 10, 10, look.seed + 7);
            return a > 0.62f ? p.b : (b > 0.55f ? Shade(p.a, 0.6f) : p.a);
        }
        case Design::RAINBOW:
            return Hsv(Hash(look.seed, 3) + v * 0.8f, 0.75f, 0.95f);
        case Design::GLOW: {
            const float r = ball ? std::fabs(v - 0.5f) * 2.0f : Length(P{u - 0.5f, v - 0.5f}) * 1.5f;
            return Mix(p.c, p.a, std::fmin(1.0f, r * r * 1.4f));
        }
        case Design::SCALES: {
            const float row = std::floor(v * rows * 1.5f);
            const float shift = std::fmod(row, 2.0f) * 0.5f;
            // q.y runs from -1 to 0, putting the circle's centre on the top edge of its cell, and
            // the radius of 0.62 exceeds half a cell so neighbours overlap.
            const P q{Fract(u * n + shift) - 0.5f, Fract(v * rows * 1.5f) - 1.0f};
            return Inside(Circle(q, P{}, 0.62f)) ? (Circle(q, P{}, 0.62f) > -0.08f ? p.b : p.a) : p.c;
        }
        case Design::CONFETTI: {
            const int cx = static_cast<int>(u * n * 2), cy = static_cast<int>(v * rows * 2);
            // Gives each cell its own number as long as cy stays below 131; with the counts of at
            // most 10 that confetti gets, cy reaches 19.
            const uint32_t cell = static_cast<uint32_t>(cx * 131 + cy);
            const P q{Fract(u * n * 2) - 0.5f, Fract(v * rows * 2) - 0.5f};
            // The dot shifts by up to 0.15 and has radius 0.2, so it reaches at most 0.35 from the
            // middle and is never clipped by its cell.
            if (!Inside(Circle(q, P{Hash(cell, 5, look.seed) * 0.3f - 0.15f, 0}, 0.2f))) return p.c;
            return Hsv(Hash(cell, 9, look.seed), 0.8f, 0.95f);
        }
    }
    return p.a;
}

}  // namespace

Picture BallSkin(int index) {
    const Look look = LookOf(index);
    Picture picture(256, 128);
    picture.Paint([&](float u, float v) {
        // A soft darkening towards the poles reads as roundness on a flat-lit ball.
        const float pole = std::fabs(v - 0.5f) * 2.0f;
        // The factor falls from 1 at the equator to 0.82 at the poles; halfway, at v = 0.75, it is
        // 0.955.
        return Shade(ShadeLook(look, u, v, true), 1.0f - 0.18f * pole * pole);
    });
    return picture;
}

Picture PlateSkin(int index) {
    Picture picture(128, 128);
    // Must come before LookOf, which would treat 2026 as an ordinary pattern number, as it does
    // for BallSkin: k = 26, dots.
    if (index == 2026) {  // the slope track: bright chevrons running down the track
        picture.Paint([](float u, float v) {
            const float chevron = Fract(v * 3.0f + std::fabs(u - 0.5f) * 1.2f);
            const bool edge = u < 0.06f || u > 0.94f;
            return edge ? Colour{0.98f, 0.98f, 1.0f, 1} : (chevron < 0.45f ? Colour{0.2f, 0.55f, 0.95f, 1} : Colour{0.1f, 0.3f, 0.7f, 1});
        });
        return picture;
    }
    if (index == 2027) {  // the winter track: packed snow with icy flecks
        picture.Paint([](float u, float v) {
            const float n = Noise(u * 16, v * 16, 16, 2027);
            // 64 cells over 128 pixels make each fleck 2 x 2 pixels, and the threshold picks
            // roughly 3 in 100 cells.
            const float fleck = Hash(static_cast<uint32_t>(u * 64), static_cast<uint32_t>(v * 64), 77);
            if (fleck > 0.97f) return Colour{0.6f, 0.85f, 1.0f, 1};
            return Mix(Colour{0.86f, 0.92f, 0.98f, 1}, Colour{1, 1, 1, 1}, n);
        });
        return picture;
    }
    const Look look = LookOf(index);
    picture.Paint([&](float u, float v) {
        // A thin dark rim outlines the plate's faces.
        const bool rim = u < 0.03f || u > 0.97f || v < 0.03f || v > 0.97f;
        const Colour c = ShadeLook(look, u, v, false);
        return rim ? Shade(c, 0.7f) : c;
    });
    return picture;
}

}  // namespace Tools
