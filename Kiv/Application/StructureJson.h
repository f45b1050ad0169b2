#pragma once

#include "Kiv/Application/ControllerStore.h"
#include "Kiv/Json.h"

/// How the store catalogue maps from its JSON resource (Kiv::Json::Get<ControllerStore::Structure>).
namespace Kiv::Application {

KIV_JSON_RECORD(ControllerStore::Structure::Balls, currency, flag, video, mission)
KIV_JSON_RECORD(ControllerStore::Structure::Plates, currency)
KIV_JSON_RECORD(ControllerStore::Structure, balls, plates)

}  // namespace Kiv::Application
