#include "Tools/RewardIcons.h"

#include <cmath>

#include "Tools/Shapes.h"

namespace Tools {

namespace {

const Colour kClear{1, 1, 1, 0};

float Cut(float a, float b) { return std::fmax(a, -b); }

// A `width` x `height` picture painted by `shade` of the point in units where the height is 1.
template <typename Shade>
Picture Painted(int width, int height, Shade shade) {
    Picture picture(width, height);
    const float aspect = static_cast<float>(width) / static_cast<float>(height);
    picture.Paint([&](float u, float v) { return shade(P{u * aspect, v}); });
    return picture;
}

// A card whose corners stay round at any aspect: the radius is a share of the height.
Picture Card(int width, int height, float radius) {
    const float aspect = static_cast<float>(width) / static_cast<float>(height);
    return Painted(width, height, [=](P p) {
        return Inside(RoundBox(p, P{aspect * 0.5f, 0.5f}, aspect * 0.5f, 0.5f, radius)) ? Colour{1, 1, 1, 1} : kClear;
    });
}

// A ball with a band across it and a highlight, in greys.
Colour Ball(P p) {
    const P c{0.5f, 0.5f};
    const float d = Length(p - c);
    if (d > 0.46f) return kClear;
    const bool band = std::fabs((p.y - c.y) + (p.x - c.x) * 0.35f) < 0.09f;
    const float light = 1.0f - 0.45f * Length(p - P{0.38f, 0.64f}) / 0.8f;
    const float grey = (band ? 0.62f : 0.95f) * light;
    if (Length(p - P{0.36f, 0.66f}) < 0.08f) return Colour{1, 1, 1, 1};
    return Colour{grey, grey, grey, 1};
}

// A plate seen from above and in front: a light top face on a darker edge.
Colour Plate(P p) {
    const float top = Polygon(p, {P{0.12f, 0.46f}, P{0.72f, 0.46f}, P{0.9f, 0.72f}, P{0.3f, 0.72f}});
    const float edge = Polygon(p, {P{0.12f, 0.32f}, P{0.72f, 0.32f}, P{0.72f, 0.46f}, P{0.12f, 0.46f}});
    const float side = Polygon(p, {P{0.72f, 0.32f}, P{0.9f, 0.58f}, P{0.9f, 0.72f}, P{0.72f, 0.46f}});
    if (Inside(top)) return Colour{1, 1, 1, 1};
    if (Inside(edge)) return Colour{0.72f, 0.72f, 0.72f, 1};
    if (Inside(side)) return Colour{0.55f, 0.55f, 0.55f, 1};
    return kClear;
}

// A wrapped present in colour: a red box and lid with a gold ribbon and bow.
Colour Present(P p) {
    const Colour red{0.92f, 0.22f, 0.3f, 1}, lid{0.98f, 0.32f, 0.38f, 1}, gold{1.0f, 0.82f, 0.25f, 1};
    const float ribbon = std::fabs(p.x - 0.5f) - 0.06f;
    const float bowLeft = Cut(Circle(p, P{0.39f, 0.8f}, 0.11f), Circle(p, P{0.39f, 0.8f}, 0.05f));
    const float bowRight = Cut(Circle(p, P{0.61f, 0.8f}, 0.11f), Circle(p, P{0.61f, 0.8f}, 0.05f));
    if (Inside(bowLeft) || Inside(bowRight)) return gold;
    if (Inside(RoundBox(p, P{0.5f, 0.63f}, 0.4f, 0.08f, 0.03f))) return Inside(ribbon) ? gold : lid;
    if (Inside(RoundBox(p, P{0.5f, 0.32f}, 0.34f, 0.24f, 0.03f))) return Inside(ribbon) ? gold : red;
    return kClear;
}

// A four-pointed glint.
float Sparkle(P p) {
    const P q = p - P{0.5f, 0.5f};
    const float ax = std::fabs(q.x), ay = std::fabs(q.y);
    return std::sqrt(ax) + std::sqrt(ay) - std::sqrt(0.45f);
}

}  // namespace

std::vector<NamedPicture> RewardIcons() {
    std::vector<NamedPicture> icons;
    auto add = [&](const char* name, Picture picture) { icons.push_back(NamedPicture{name, std::move(picture)}); };
    add("UI/card", Card(240, 310, 0.1f));
    add("UI/tile_wide", Card(340, 92, 0.28f));
    add("UI/prize_ball", Painted(128, 128, Ball));
    add("UI/prize_plate", Painted(128, 128, Plate));
    add("UI/wheel_pointer", Painted(128, 128, [](P p) {
            return Inside(Polygon(p, {P{0.5f, 0.08f}, P{0.86f, 0.78f}, P{0.14f, 0.78f}})) ||
                           Inside(Circle(p, P{0.5f, 0.72f}, 0.22f))
                       ? Colour{1, 1, 1, 1}
                       : kClear;
        }));
    add("UI/present", Painted(128, 128, Present));
    add("Effects/sparkle", Painted(128, 128, [](P p) { return Inside(Sparkle(p)) ? Colour{1, 1, 1, 1} : kClear; }));
    return icons;
}

}  // namespace Tools
