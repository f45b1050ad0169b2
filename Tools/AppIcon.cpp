#include "Tools/AppIcon.h"

#include <cmath>

#include "Tools/Shapes.h"

namespace Tools {

Picture AppIcon(int size) {
    const Colour clear{0, 0, 0, 0};
    const Colour skyTop = Hsv(0.62f, 0.55f, 0.55f), skyBottom = Hsv(0.58f, 0.45f, 0.85f);
    const Colour plates[] = {Hsv(0.02f, 0.65f, 1.0f), Hsv(0.13f, 0.7f, 1.0f), Hsv(0.47f, 0.6f, 0.9f)};
    const Colour ball{1, 1, 1, 1}, shadow{0, 0, 0, 0.28f};
    Picture picture(size, size);
    picture.Paint([&](float u, float v) {
        const P p{u, v};
        // The rounded square leaves a margin, as icon themes expect.
        if (!Inside(RoundBox(p, P{0.5f, 0.5f}, 0.44f, 0.44f, 0.1f))) return clear;
        Colour colour = Mix(skyBottom, skyTop, v);
        // Three plates stepping down to the right, each casting a soft band below it.
        for (int i = 0; i < 3; ++i) {
            const P centre{0.3f + 0.2f * static_cast<float>(i), 0.56f - 0.15f * static_cast<float>(i)};
            if (Inside(RoundBox(p, P{centre.x, centre.y - 0.035f}, 0.12f, 0.025f, 0.02f)))
                colour = Over(colour, shadow, 1.0f);
            if (Inside(RoundBox(p, centre, 0.12f, 0.03f, 0.025f))) colour = plates[i];
        }
        // The ball above the first plate, lit from the top left.
        const P ballCentre{0.3f, 0.72f};
        const float radius = 0.085f;
        if (Inside(Circle(p, ballCentre, radius))) {
            const float light = std::fmax(0.0f, 1.0f - Length(p - P{0.27f, 0.75f}) / (2.0f * radius));
            colour = Mix(Colour{0.78f, 0.8f, 0.86f, 1.0f}, ball, light);
        }
        return colour;
    });
    return picture;
}

}  // namespace Tools
