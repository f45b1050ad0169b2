#pragma once

namespace Kiv::Application::Entities {

/// The ball's lose test, fed the plates around it one by one in pool order: the run is lost when
/// the ball lies more than `kDepth` below them. `a` follows the last plate the ball is over, `b`
/// the last one just ahead of it; where no plate is near, both stay at the ball's height and the
/// test cannot fire.
class LoseTest {
public:
    /// How far below the plates around it the ball may fall.
    static constexpr float kDepth = 60.0f;
    /// The forward reach of a plate on each side of its z.
    static constexpr float kReach = 12.0f;

    LoseTest(float ballY, float ballZ) : y(ballY), z(ballZ), a(ballY), b(ballY) {}

    void Plate(float plateY, float plateZ) {
        if (plateZ < z && z < plateZ + kReach)
            a = plateY - kDepth;
        else if (plateZ - kReach < z && z < plateZ + kReach)
            b = plateY - kDepth;
    }

    bool Fallen() const { return y < (a + b) * 0.5f; }

private:
    float y, z;
    float a, b;
};

}  // namespace Kiv::Application::Entities
