/*
 * Draws the UI pictures and one particle texture from formulas, without reading any image. Shape
 * turns a distance function into a white silhouette, with negative distances inside the figure;
 * Shaded lets a function choose the colour and alpha of each point. Both pass their function to
 * Paint, in coordinates where y grows upwards. Icons gathers the results with the names they are
 * saved under.
 */
#include "Tools/Icons.h"

#include <cmath>
#include <functional>

#include "Tools/Shapes.h"

namespace Tools {

namespace {

const Colour kWhite{1, 1, 1, 1};
// White with zero alpha, so interpolating across an edge fades the alpha without darkening the
// colour.
const Colour kClear{1, 1, 1, 0};

}  // namespace

Picture Shape(int width, int height, const std::function<float(P)>& distance) {
    Picture picture(width, height);
    // Height spans 0..1 and width 0..aspect, so circles stay round on wide pictures: at 256 x 128,
    // x runs from 0 to 2.
    const float aspect = static_cast<float>(width) / static_cast<float>(height);
    picture.Paint([&](float u, float v) { return Inside(distance(P{u * aspect, v})) ? kWhite : kClear; });
    return picture;
}

Picture Shaded(int size, const std::function<Colour(P)>& shade) {
    Picture picture(size, size);
    picture.Paint([&](float u, float v) { return shade(P{u, v}); });
    return picture;
}

namespace {

float Gear(P p) {
    const P q = p - P{0.5f, 0.5f};
    const float angle = std::atan2(q.y, q.x);
    // The cosine peaks eight times per turn, giving eight teeth of radius 0.43 with gaps at 0.35.
    // The 0.2 threshold makes each tooth slightly narrower than its gap.
    const float teeth = std::cos(angle * 8.0f) > 0.2f ? 0.43f : 0.35f;
    return Cut(Length(q) - teeth, Length(q) - 0.14f);
}

float Lock(P p) {
    const float body = RoundBox(p, P{0.5f, 0.36f}, 0.3f, 0.22f, 0.05f);
    // A ring from radius 0.13 to 0.22, with everything below y = 0.58 cut away to leave the arch.
    const float shackle = Cut(Cut(Circle(p, P{0.5f, 0.6f}, 0.22f), Circle(p, P{0.5f, 0.6f}, 0.13f)), p.y - 0.58f);
    // The legs continue the ring's band: its middle radius is 0.175, hence x = 0.5 ± 0.175, and
    // half its thickness is 0.045. They reach down into the body so no gap shows.
    const float legs = Union(RoundBox(p, P{0.325f, 0.56f}, 0.045f, 0.06f, 0.0f), RoundBox(p, P{0.675f, 0.56f}, 0.045f, 0.06f, 0.0f));
    const float keyhole = Union(Circle(p, P{0.5f, 0.4f}, 0.05f), RoundBox(p, P{0.5f, 0.31f}, 0.022f, 0.07f, 0.0f));
    return Cut(Union(body, Union(shackle, legs)), keyhole);
}

float Home(P p) {
    const float roof = Polygon(p, {P{0.1f, 0.5f}, P{0.9f, 0.5f}, P{0.5f, 0.88f}});
    const float walls = RoundBox(p, P{0.5f, 0.33f}, 0.27f, 0.2f, 0.02f);
    // The door reaches down to 0.12, just past the walls' lower edge at 0.13, so the opening is
    // not closed by a sill.
    const float door = RoundBox(p, P{0.5f, 0.23f}, 0.07f, 0.11f, 0.02f);
    return Cut(Union(roof, walls), door);
}

float Gift(P p) {
    const float box = RoundBox(p, P{0.5f, 0.35f}, 0.32f, 0.23f, 0.03f);
    // The lid starts at 0.55, below the box's top at 0.58, and the overlap joins them into one
    // silhouette.
    const float lid = RoundBox(p, P{0.5f, 0.62f}, 0.37f, 0.07f, 0.03f);
    const float bowLeft = Cut(Circle(p, P{0.38f, 0.76f}, 0.1f), Circle(p, P{0.38f, 0.76f}, 0.045f));
    const float bowRight = Cut(Circle(p, P{0.62f, 0.76f}, 0.1f), Circle(p, P{0.62f, 0.76f}, 0.045f));
    return Union(Union(box, lid), Union(bowLeft, bowRight));
}

Colour Gem(P p) {
    // A cut stone: a table, a crown of two facets each side and a pavilion to a point.
    const float outline = Polygon(p, {P{0.5f, 0.1f}, P{0.92f, 0.58f}, P{0.75f, 0.82f}, P{0.25f, 0.82f}, P{0.08f, 0.58f}});
    // Must come first: the facet tests below only divide up the stone and would colour points
    // outside it.
    if (!Inside(outline)) return kClear;
    if (p.y > 0.58f) return Inside(Polygon(p, {P{0.35f, 0.58f}, P{0.65f, 0.58f}, P{0.75f, 0.82f}, P{0.25f, 0.82f}})) ? Colour{1, 1, 1, 1} : Colour{0.85f, 0.85f, 0.85f, 1};
    if (Inside(Polygon(p, {P{0.35f, 0.58f}, P{0.5f, 0.1f}, P{0.65f, 0.58f}}))) return Colour{0.92f, 0.92f, 0.92f, 1};
    // What remains beside the central facet is split at the middle, with the left side lighter
    // than the right.
    return p.x < 0.5f ? Colour{0.7f, 0.7f, 0.7f, 1} : Colour{0.58f, 0.58f, 0.58f, 1};
}

// Twelve beams from the centre, widening outwards: the glow behind rewards.
float Rays(P p) {
    const P q = p - P{0.5f, 0.5f};
    const float turn = std::atan2(q.y, q.x) / (2.0f * kPi) * 12.0f;
    // Distance from the middle of the current twelfth of a turn. Using floor keeps this right for
    // the negative angles atan2 returns. Below 0.22, a beam fills 44% of its 30 degrees, about 13
    // degrees.
    const float offset = std::fabs(turn - std::floor(turn) - 0.5f);
    return offset < 0.22f ? Length(q) - 0.5f : 1.0f;
}

// One slice of a wheel of eight, its point at the bottom centre, opening upwards.
float WheelSegment(P p) {
    const P q = p - P{0.5f, 0.0f};
    // The swapped arguments measure the angle from straight up instead of from the x axis, so the
    // slice is symmetric about zero.
    const float angle = std::atan2(q.x, q.y);
    // Half of one eighth of a turn: 22.5 degrees to each side.
    const float half = kPi / 8.0f;
    return std::fabs(angle) <= half ? Length(q) - 0.98f : 1.0f;
}

}  // namespace

std::vector<NamedPicture> Icons() {
    std::vector<NamedPicture> icons;
    auto add = [&](const char* name, Picture picture) { icons.push_back(NamedPicture{name, std::move(picture)}); };
    add("UI/white", Shape(8, 8, [](P) { return -1.0f; }));
    add("UI/panel", Shape(128, 128, [](P p) { return RoundBox(p, P{0.5f, 0.5f}, 0.5f, 0.5f, 0.16f); }));
    // The x centre and half width are 1.0 because this picture is two units wide.
    add("UI/button", Shape(256, 128, [](P p) { return RoundBox(p, P{1.0f, 0.5f}, 1.0f, 0.5f, 0.3f); }));
    add("UI/circle", Shape(128, 128, [](P p) { return Circle(p, P{0.5f, 0.5f}, 0.5f); }));
    // A band 0.07 to either side of radius 0.43, so it runs from 0.36 to the picture's edge at
    // 0.5.
    add("UI/ring", Shape(128, 128, [](P p) { return std::fabs(Length(p - P{0.5f, 0.5f}) - 0.43f) - 0.07f; }));
    add("UI/gem", Shaded(128, Gem));
    add("UI/star", Shape(128, 128, [](P p) { return Star(p, P{0.5f, 0.47f}, 0.48f); }));
    add("UI/rays", Shape(256, 256, Rays));
    add("UI/lock", Shape(128, 128, Lock));
    add("UI/play", Shape(128, 128, [](P p) { return Polygon(p, {P{0.3f, 0.15f}, P{0.85f, 0.5f}, P{0.3f, 0.85f}}); }));
    add("UI/pause", Shape(128, 128, [](P p) {
            return Union(RoundBox(p, P{0.33f, 0.5f}, 0.11f, 0.34f, 0.04f), RoundBox(p, P{0.67f, 0.5f}, 0.11f, 0.34f, 0.04f));
        }));
    add("UI/home", Shape(128, 128, Home));
    add("UI/gear", Shape(128, 128, Gear));
    add("UI/arrow_left", Shape(128, 128, [](P p) {
            return Union(Segment(p, P{0.3f, 0.5f}, P{0.8f, 0.5f}, 0.07f),
                         Union(Segment(p, P{0.28f, 0.5f}, P{0.52f, 0.74f}, 0.07f), Segment(p, P{0.28f, 0.5f}, P{0.52f, 0.26f}, 0.07f)));
        }));
    // The left arrow mirrored about x = 0.5: its tip at 0.28 becomes 0.72.
    add("UI/arrow_right", Shape(128, 128, [](P p) {
            return Union(Segment(p, P{0.2f, 0.5f}, P{0.7f, 0.5f}, 0.07f),
                         Union(Segment(p, P{0.72f, 0.5f}, P{0.48f, 0.74f}, 0.07f), Segment(p, P{0.72f, 0.5f}, P{0.48f, 0.26f}, 0.07f)));
        }));
    add("UI/check", Shape(128, 128, [](P p) {
            return Union(Segment(p, P{0.18f, 0.5f}, P{0.42f, 0.26f}, 0.08f), Segment(p, P{0.42f, 0.26f}, P{0.84f, 0.74f}, 0.08f));
        }));
    add("UI/cross", Shape(128, 128, [](P p) {
            return Union(Segment(p, P{0.22f, 0.22f}, P{0.78f, 0.78f}, 0.08f), Segment(p, P{0.22f, 0.78f}, P{0.78f, 0.22f}, 0.08f));
        }));
    add("UI/gift", Shape(128, 128, Gift));
    add("UI/wheel_segment", Shape(256, 256, WheelSegment));
    add("Effects/particle", Shaded(64, [](P p) {
            // Scaled so that r is 1 at the middle of each side. Corners go beyond 1, and the clamp
            // below keeps them transparent.
            const float r = Length(p - P{0.5f, 0.5f}) * 2.0f;
            // Squaring gives a soft falloff: halfway out, alpha is 0.25 and not 0.5.
            return Colour{1, 1, 1, std::fmax(0.0f, 1.0f - r) * std::fmax(0.0f, 1.0f - r)};
        }));
    return icons;
}

}  // namespace Tools
