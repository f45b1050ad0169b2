/*
 * Draws the settings and store sprites and the promoted games' icons from signed distances. Each
 * glyph function answers for one point, built from simple shapes joined with Union and trimmed
 * with Cut; Shape or Shaded turns that into a picture, which the list pairs with its name. Some
 * glyphs use a plain 1 or -1 where no distance is worked out, so only the sign of a result may be
 * relied on.
 */
#include "Tools/SettingIcons.h"

#include <cmath>

#include "Tools/Colour.h"
#include "Tools/Shapes.h"

namespace Tools {

namespace {


// The part of a ring (centre, radius, half width) whose angle from +x lies within `from`..`to`.
float Arc(P p, P centre, float radius, float width, float from, float to) {
    const P q = p - centre;
    const float angle = std::atan2(q.y, q.x);
    const float ring = std::fabs(Length(q) - radius) - width;
    // atan2 gives -pi to pi, so a span cannot run across the -x direction. Beyond the span the
    // fixed 1 counts as outside, and Union then goes by the other shape.
    return angle >= from && angle <= to ? ring : 1.0f;
}

float Speaker(P p) {
    // Polygon needs counter-clockwise points; in the opposite order its normals would face inwards
    // and no point would test as inside.
    const float body = Union(RoundBox(p, P{0.27f, 0.5f}, 0.09f, 0.12f, 0.02f),
                             Polygon(p, {P{0.3f, 0.38f}, P{0.52f, 0.2f}, P{0.52f, 0.8f}, P{0.3f, 0.62f}}));
    const float waves = Union(Arc(p, P{0.5f, 0.5f}, 0.14f, 0.035f, -0.9f, 0.9f), Arc(p, P{0.5f, 0.5f}, 0.27f, 0.035f, -0.9f, 0.9f));
    return Union(body, waves);
}

float Note(P p) {
    const float heads = Union(Circle(p, P{0.3f, 0.25f}, 0.11f), Circle(p, P{0.7f, 0.33f}, 0.11f));
    // Each stem stands 0.09 right of its head's centre, inside the 0.11 radius, so the two join.
    const float stems = Union(Segment(p, P{0.39f, 0.27f}, P{0.39f, 0.8f}, 0.035f), Segment(p, P{0.79f, 0.35f}, P{0.79f, 0.88f}, 0.035f));
    return Union(Union(heads, stems), Segment(p, P{0.39f, 0.8f}, P{0.79f, 0.88f}, 0.06f));
}

float Phone(P p) {
    // The screen's centre is 0.02 above the body's, so the frame is 0.11 thick at the bottom and
    // 0.07 at the top.
    const float body = Cut(RoundBox(p, P{0.5f, 0.5f}, 0.17f, 0.3f, 0.05f), RoundBox(p, P{0.5f, 0.52f}, 0.11f, 0.21f, 0.01f));
    const float left = Union(Segment(p, P{0.2f, 0.38f}, P{0.2f, 0.62f}, 0.03f), Segment(p, P{0.1f, 0.44f}, P{0.1f, 0.56f}, 0.03f));
    const float right = Union(Segment(p, P{0.8f, 0.38f}, P{0.8f, 0.62f}, 0.03f), Segment(p, P{0.9f, 0.44f}, P{0.9f, 0.56f}, 0.03f));
    return Union(body, Union(left, right));
}

float Bubble(P p) {
    // The tail's upper corners, at heights 0.36 and 0.4, lie above the box's lower edge at 0.32,
    // so no gap opens between them.
    return Union(RoundBox(p, P{0.5f, 0.56f}, 0.36f, 0.24f, 0.12f), Polygon(p, {P{0.22f, 0.16f}, P{0.44f, 0.36f}, P{0.26f, 0.4f}}));
}

float Heart(P p) {
    const float lobes = Union(Circle(p, P{0.35f, 0.6f}, 0.17f), Circle(p, P{0.65f, 0.6f}, 0.17f));
    return Union(lobes, Polygon(p, {P{0.5f, 0.16f}, P{0.81f, 0.53f}, P{0.19f, 0.53f}}));
}

float Camera(P p) {
    const float body = Union(RoundBox(p, P{0.5f, 0.45f}, 0.36f, 0.25f, 0.07f), RoundBox(p, P{0.5f, 0.72f}, 0.12f, 0.06f, 0.02f));
    const float lens = Cut(Circle(p, P{0.5f, 0.45f}, 0.15f), Circle(p, P{0.5f, 0.45f}, 0.09f));
    return Union(Cut(body, Circle(p, P{0.5f, 0.45f}, 0.15f)), lens);
}

float Flag(P p) {
    const float pole = Segment(p, P{0.24f, 0.12f}, P{0.24f, 0.88f}, 0.04f);
    // One offset moves both the lower and the upper edge, so the cloth keeps its height of 0.36
    // while it ripples.
    const float wave = 0.05f * std::sin((p.x - 0.28f) * 2.0f * kPi * 1.4f);
    const bool inside = p.x >= 0.28f && p.x <= 0.84f && p.y >= 0.5f + wave && p.y <= 0.86f + wave;
    return Union(pole, inside ? -1.0f : 1.0f);
}

float Video(P p) {
    return Union(RoundBox(p, P{0.42f, 0.5f}, 0.28f, 0.2f, 0.06f), Polygon(p, {P{0.66f, 0.5f}, P{0.9f, 0.3f}, P{0.9f, 0.7f}}));
}

float Trophy(P p) {
    const float cup = Cut(Circle(p, P{0.5f, 0.62f}, 0.25f), RoundBox(p, P{0.5f, 0.95f}, 0.4f, 0.08f, 0.0f));
    // 3.15 is just above pi, which lets the left handle run right up to the end of atan2's range.
    const float handles = Union(Arc(p, P{0.25f, 0.66f}, 0.1f, 0.03f, 1.2f, 3.15f), Arc(p, P{0.75f, 0.66f}, 0.1f, 0.03f, -0.1f, 1.9f));
    const float base = Union(RoundBox(p, P{0.5f, 0.3f}, 0.05f, 0.1f, 0.0f), RoundBox(p, P{0.5f, 0.16f}, 0.2f, 0.05f, 0.02f));
    return Union(Union(Cut(cup, RoundBox(p, P{0.5f, 0.85f}, 0.3f, 0.02f, 0.0f)), handles), base);
}

float Restore(P p) {
    // The gap runs from about 2.17 radians to pi, the upper left of the ring, and the arrowhead
    // sits at its lower end.
    const float arc = Arc(p, P{0.5f, 0.5f}, 0.28f, 0.055f, -kPi, 0.5f * kPi + 0.6f);
    return Union(arc, Polygon(p, {P{0.23f, 0.38f}, P{0.34f, 0.56f}, P{0.12f, 0.56f}}));
}

// A rounded box filling a `width` x `height` picture; `radius` in parts of the height. Buttons
// take their sprite's size when pressed, so each button's sprite is made at the size it shows.
Picture Box(int width, int height, float radius) {
    // Distances are in units of the height, so x spans 0 to aspect: 440 x 110 gives aspect 4 and
    // centre (2, 0.5), and a radius of 0.5 makes half-circle ends 55 pixels in radius.
    const float aspect = static_cast<float>(width) / static_cast<float>(height);
    return Shape(width, height, [aspect, radius](P p) {
        return RoundBox(p, P{aspect * 0.5f, 0.5f}, aspect * 0.5f, 0.5f, radius);
    });
}

// A promoted game's icon: a rounded tile in its colours with a white emblem.
Picture AppIcon(float hue, const std::function<float(P)>& emblem) {
    return Shaded(128, [hue, emblem](P p) {
        // Testing the tile first keeps the emblem from drawing outside the rounded corners.
        if (!Inside(RoundBox(p, P{0.5f, 0.5f}, 0.48f, 0.48f, 0.14f))) return Colour{1, 1, 1, 0};
        const Colour tile = Mix(Hsv(hue, 0.75f, 0.95f), Hsv(hue + 0.08f, 0.85f, 0.6f), 1.0f - p.y);
        return Inside(emblem(p)) ? Colour{1, 1, 1, 1} : tile;
    });
}

}  // namespace

std::vector<NamedPicture> SettingIcons() {
    std::vector<NamedPicture> icons;
    auto add = [&](const char* name, Picture picture) { icons.push_back(NamedPicture{name, std::move(picture)}); };
    add("UI/tab", Box(440, 110, 0.5f));
    add("UI/tile", Box(200, 250, 0.1f));
    add("UI/switch", Box(170, 90, 0.5f));
    add("UI/pill", Box(500, 140, 0.5f));
    add("UI/bar", Box(820, 120, 0.3f));
    add("UI/card", Box(820, 190, 0.15f));
    add("UI/disc", Shape(170, 170, [](P p) { return Circle(p, P{0.5f, 0.5f}, 0.5f); }));
    add("UI/sound", Shape(128, 128, Speaker));
    add("UI/music", Shape(128, 128, Note));
    add("UI/vibration", Shape(128, 128, Phone));
    add("UI/bubble", Shape(128, 128, Bubble));
    add("UI/heart", Shape(128, 128, Heart));
    add("UI/camera", Shape(128, 128, Camera));
    add("UI/flag", Shape(128, 128, Flag));
    add("UI/video", Shape(128, 128, Video));
    add("UI/trophy", Shape(128, 128, Trophy));
    add("UI/restore", Shape(128, 128, Restore));
    add("Applications/skyhop", AppIcon(0.58f, [](P p) {
            return Union(Circle(p, P{0.5f, 0.62f}, 0.14f), RoundBox(p, P{0.5f, 0.28f}, 0.26f, 0.05f, 0.03f));
        }));
    add("Applications/tilefall", AppIcon(0.95f, [](P p) {
            return Union(RoundBox(p, P{0.36f, 0.62f}, 0.12f, 0.12f, 0.03f), RoundBox(p, P{0.62f, 0.36f}, 0.12f, 0.12f, 0.03f));
        }));
    add("Applications/orbitrun", AppIcon(0.12f, [](P p) {
            return Union(Circle(p, P{0.5f, 0.5f}, 0.12f), Arc(p, P{0.5f, 0.5f}, 0.3f, 0.04f, -kPi, kPi));
        }));
    return icons;
}

}  // namespace Tools
