#pragma once

#include <nlohmann/json.hpp>

namespace Kiv::Application {
class Elements;
}

namespace App {

/// The live elements of every world pool, one object each: `kind` (the pool), `slot` (its
/// place in the pool), `index` and `speed` (a track plate's step and the speed it gives a
/// landing ball; null for other kinds), world `position`, `scale`, and `children`, the names of
/// the live pieces it carries (pads, gems, ...).
nlohmann::json WorldReport(const Kiv::Application::Elements& elements);

}  // namespace App
