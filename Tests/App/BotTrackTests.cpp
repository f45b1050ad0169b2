/*
 * Starts a real run, lets the bot's track capture it, and measures the captured chains against the
 * plates standing in the scene. Pieces and plates share no key, so they are paired by the z at
 * which they start, and each pair is compared in world space.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "App/BotTrack.h"
#include "Engine/Physics/Volume.h"
#include "Engine/Scene/GameObject.h"
#include "Kiv/Application/Elements.h"
#include "Kiv/Application/Entities/Plate.h"
#include "Kiv/Pool.h"
#include "Support/AppFixture.h"

using Kiv::Application::State;

// The bot reads a chain's width and forward span from the shared measures; the plates the
// templates build must give the same, where their landing volume actually lies in the world.
TEST(BotTrack, ChainSpansMatchThePlatesTheTemplatesBuild) {
    Tests::AppFixture app(1798018200, 1);
    ASSERT_TRUE(app.Until(State::MENU));
    app.C().ChangeState(State::GAME, 0);
    app.Frames(30);
    App::BotTrack track;
    track.Capture(app.C());
    const Kiv::Pool* plates = app.C().elements->plate;
    int compared = 0;
    for (int32_t i = 0; i < plates->Count(); ++i) {
        const auto* plate = static_cast<const Kiv::Application::Entities::Plate*>(plates->Element(i));
        const Engine::BoxVolume* volume = plate->collider2;
        if (!volume->enabled) continue;
        const Engine::Mat4 world = plate->gameObject->WorldMatrix();
        // With w = 1 the matrix applies its translation too, so a local point on the volume comes
        // out as a world position.
        auto at = [&](float x, float z) { return Engine::Vec3(world * Engine::Vec4(x, 0.0f, z, 1.0f)); };
        const Engine::Vec3 start = at(0.0f, 0.0f);
        const Engine::Vec3 end = at(0.0f, volume->size.z);
        const Engine::Vec3 side = at(volume->size.x * 0.5f, 0.0f);
        for (const App::BotTrack::Piece& piece : track.pieces) {
            if (piece.kind != App::BotTrack::Kind::CHAIN || std::abs(piece.zStart - start.z) > 0.01f) continue;
            EXPECT_NEAR(piece.x, start.x, 1e-3f);
            EXPECT_NEAR(piece.half, side.x - start.x, 1e-3f) << "plate " << i;
            EXPECT_NEAR(piece.zEnd, end.z, 0.01f) << "plate " << i;
            EXPECT_NEAR(piece.SurfaceAt(end.z), end.y, 0.02f) << "plate " << i;
            ++compared;
        }
    }
    // Plates without a matching piece are passed over silently, so this floor stops a capture that
    // pairs nothing from passing.
    EXPECT_GE(compared, 3);
}
