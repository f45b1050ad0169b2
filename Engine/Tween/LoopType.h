#pragma once

namespace Engine {

/// How a looping sequence starts its next loop.
enum class LoopType {
    /// Every tween goes back to its start values and the sequence plays again.
    RESTART,
    /// Odd loops play the sequence backwards (last step first, each tween from its end to its start).
    YOYO,
    /// Each loop continues from where the last one ended (a move by +1 goes +1, +2, +3, ...).
    INCREMENTAL,
};

}  // namespace Engine
