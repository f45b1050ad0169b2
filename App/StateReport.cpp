/*
 * Describes the running game as JSON for the driver. StateReport() gathers one snapshot from the
 * game's controller, adverts, clock and devices, leaving the larger parts to helpers that each
 * return a finished JSON value. PrefsReport() does the same for the preference store. The key
 * names are what a reader of the answers depends on, so renaming one changes the interface even
 * where it merely repeats a member's name.
 */
#include "App/StateReport.h"

#include <utility>

#include "App/Game.h"
#include "Engine/Ads/AdNames.h"
#include "Kiv/Application/ControllerMissions.h"
#include "Kiv/Application/ControllerNotifications.h"
#include "Kiv/Application/ControllerStore.h"
#include "Kiv/Application/Counter.h"
#include "Kiv/Application/Entities/Character.h"
#include "Kiv/Application/Entities/KivChainLightning.h"
#include "Kiv/Application/Environment.h"
#include "Kiv/Application/Misc/Mission.h"
#include "Kiv/Application/Popups/CurrencyMission.h"
#include "Kiv/Application/Popups/CurrencyPresent.h"
#include "Kiv/Application/Popups/CurrencyPromotion.h"
#include "Kiv/Application/Popups/Notification.h"
#include "Kiv/Application/Popups/Pause.h"
#include "Kiv/Application/Popups/Process.h"
#include "Kiv/Application/Popups/UnlockIndex.h"
#include "Kiv/Application/Popups/UnlockNewBall.h"
#include "Kiv/Application/Popups/UnlockRandom.h"
#include "Kiv/Application/Screens/Game.h"
#include "Kiv/Application/Screens/GameOver.h"
#include "Kiv/Application/Screens/GameReady.h"
#include "Kiv/Application/Screens/GameRevive.h"
#include "Kiv/Application/Screens/GameWheel.h"
#include "Kiv/Application/Screens/Home.h"
#include "Kiv/Application/Screens/SettingUI.h"
#include "Kiv/Application/Screens/SignIn.h"
#include "Kiv/Application/Screens/Store.h"
#include "Services/AdsManager.h"

namespace App {

namespace {

using namespace Kiv::Application;
using Json = nlohmann::json;
using Mission = Misc::Mission;

// Flattens two levels into one object: the three score fields become "score", "best" and "update",
// and the counter's own reset, resetTime and isGameWin sit beside the fields of its values. Keys
// keep the members' spelling, as in "charactorRevivePostionZ".
Json CounterReport(const Counter& counter) {
    const auto& v = counter.values;
    return Json{{"score", v.score.current},
                {"best", v.score.best},
                {"update", v.score.update},
                {"currency", v.currency},
                {"level", v.level},
                {"levelDistance", v.levelDistance},
                {"time", v.time},
                {"reset", counter.reset},
                {"resetTime", counter.resetTime},
                {"isGameWin", counter.isGameWin},
                {"buildIndex", v.buildIndex},
                {"charactorRevivePostionZ", v.charactorRevivePostionZ},
                {"needShowIntAd", v.needShowIntAd},
                {"newBallNotifyTime", v.newBallNotifyTime}};
}

// Reports the current mission, which has to exist when this is called. "complete" appears twice
// with different sources: inside "values" it belongs to this mission, while the outer one, like
// "skipped", comes from the missions controller.
Json MissionReport(ControllerMissions& missions) {
    const Mission* m = missions.GetCurrentMission();
    const auto& v = m->values;
    return Json{{"index", m->index},
                {"type", Mission::TypeName(m->type)},
                {"behaviour", Mission::BehaviourName(m->behaviour)},
                {"state", Mission::StateName(m->state)},
                {"reset", m->reset},
                {"values",
                 {{"start", v.start},
                  {"complete", v.complete},
                  {"current", v.current},
                  {"games", v.games},
                  {"plays", v.plays},
                  {"attempts", v.attempts},
                  {"currency", v.currency}}},
                {"description", missions.GetCurrentMissionDescription()},
                {"skipped", missions.skipped},
                {"complete", missions.GetCompleteMissions()}};
}

Json BallReport(Entities::Character& ball) {
    const Engine::Vec3 p = ball.gameObject->WorldPosition();
    const Engine::PhysicsBody* body = ball.components.rigidBody;
    // A ball without a rigid body is reported with zero velocity, so the key is present either
    // way.
    const Engine::Vec3 v = body != nullptr ? body->velocity : Engine::Vec3(0.0f);
    // The JSON library reads a braced list as an object when every item is a pair starting with a
    // string, and otherwise as an array. That is why the three coordinates below come out as [x,
    // y, z].
    return Json{{"alive", ball.states.create},
                {"position", {p.x, p.y, p.z}},
                {"velocity", {v.x, v.y, v.z}},
                {"speed", ball.speed},
                {"ground", ball.ground},
                {"boost", ball.boost},
                {"hasEnd", ball.hasEnd},
                {"flyTime", ball.flyTime},
                {"effType", Entities::EffTypeName(ball.effType)},
                {"lightning", ball.uvLight1 != nullptr && ball.uvLight1->gameObject->ActiveSelf()}};
}

// Names and nodes of every screen or popup, in the controller's field order.
template <typename F>
void ForEachPanel(const Controller& c, F&& visit) {
    // The visitor receives true for a screen and false for a popup, then the name and the panel.
    // Null panels are passed on as well, so the visitor has to test for them.
    const auto& s = c.screens;
    std::pair<const char*, const Kiv::Panel*> screens[] = {
        {"menu", s.menu},     {"game", s.game},   {"ready", s.ready}, {"finish", s.finish},      {"revive", s.revive},
        {"store", s.store},   {"more", s.more},   {"wheel", s.wheel}, {"promotion", s.promotion}};
    const auto& p = c.popups;
    // The dot in a name such as "currency.mission" is part of one flat string and does not make a
    // nested object.
    std::pair<const char*, const Kiv::Panel*> popups[] = {{"process", p.process},
                                                          {"pause", p.pause},
                                                          {"currency.mission", p.currency.mission},
                                                          {"currency.present", p.currency.present},
                                                          {"currency.promotion", p.currency.promotion},
                                                          {"unlock.index", p.unlock.index},
                                                          {"unlock.random", p.unlock.random},
                                                          {"unlock.newBall", p.unlock.newBall}};
    for (const auto& [name, panel] : screens) visit(true, name, panel);
    for (const auto& [name, panel] : popups) visit(false, name, panel);
}

// Returns the first shown banner in the order score, color, mission: if score and mission are both
// up, only "score" is reported. The names are string literals, so the returned pointer outlives
// the local array. Null means that no banner is shown.
const char* NotificationShown(const ControllerNotifications& notifications) {
    std::pair<const char*, const Kiv::Panel*> banners[] = {
        {"score", notifications.score}, {"color", notifications.color}, {"mission", notifications.mission}};
    for (const auto& [name, banner] : banners)
        if (banner != nullptr && banner->IsShown()) return name;
    return nullptr;
}

// The clips started most recently, oldest first.
Json RecentSounds(const Engine::AudioDevice& audio) {
    // Starts as an explicit array because a default Json is null: with nothing played the answer
    // is [] and not null.
    Json sounds = Json::array();
    for (int32_t i = 0; i < audio.PlayedCount(); ++i) sounds.push_back(audio.Played(i).name);
    return sounds;
}

}  // namespace

Json StateReport(Game& game) {
    Controller& c = game.GetController();
    // Both lists may hold several names or none; an empty one is still written as [].
    Json screens = Json::array(), popups = Json::array();
    ForEachPanel(c, [&](bool screen, const char* name, const Kiv::Panel* panel) {
        // The flag from ForEachPanel() picks the list, and names are added in visiting order,
        // which says nothing about which panel opened last or lies on top.
        if (panel != nullptr && panel->IsShown()) (screen ? screens : popups).push_back(name);
    });
    const char* banner = NotificationShown(*c.controllers.notifications);
    // Status is fetched once, so the advert keys taken from it describe the same moment.
    // "nextIntTime" does not belong to it and is read from AdsManager.
    const Engine::AdNetworkStatus ads = game.GetAds().Status();
    // The "store" object pairs the store's current indices with those the environment holds
    // ("shownBall", "shownPlate"), so a difference between the two is visible in the report.
    ControllerStore& store = *c.controllers.store;
    // Absent things are written as null instead of being left out, so the set of keys stays the
    // same. Each choice wraps both sides in Json because the conditional operator needs a common
    // type.
    return Json{{"time", game.GetClock().Time()},
                {"clock", game.GetClock().WallSeconds()},
                {"state", StateName(c.state)},
                {"p", StateName(c.p)},
                {"paused", c.IsPause()},
                {"gameType", GameTypeName(c.counter->gameType)},
                {"colorIndex", c.environment->colorIndex},
                {"isChr", c.isChr},
                {"isSlopeMode", c.isSlopeMode},
                {"counter", CounterReport(*c.counter)},
                {"mission", MissionReport(*c.controllers.mission)},
                {"ball", BallReport(*c.character)},
                {"store",
                 {{"ball", store.GetCurrentIndex(Misc::Item::Type::BALL)},
                  {"plate", store.GetCurrentIndex(Misc::Item::Type::PLATE)},
                  {"shownBall", c.environment->index.ball},
                  {"shownPlate", c.environment->index.plate}}},
                {"screens", screens},
                {"popups", popups},
                {"notification", banner != nullptr ? Json(banner) : Json(nullptr)},
                {"ads",
                 {{"banner", ads.bannerShown},
                  {"interstitialLoaded", ads.interstitialLoaded},
                  {"rewardedLoaded", ads.rewardedLoaded},
                  {"showing", ads.showing == Engine::FullScreenKind::NONE
                                  ? Json(nullptr)
                                  : Json(Engine::FullScreenKindName(ads.showing))},
                  {"nextIntTime", AdsManager::Instance().NextIntTime()}}},
                {"vibrations", game.GetVibrator().Count()},
                {"sounds", RecentSounds(game.GetAudio())},
                {"lastUrl", game.LastUrl().empty() ? Json(nullptr) : Json(game.LastUrl())}};
}

Json PrefsReport(Game& game) {
    // An explicit object, so that an empty store answers {} and not null. The library sorts keys
    // by name, so the order of Entries() is not kept.
    Json prefs = Json::object();
    for (const Engine::PreferenceEntry& entry : game.GetStore().Entries()) {
        // The stored type survives: the number 5 is written as 5 and the text "5" as "5". Whatever
        // is not an int32_t is taken to be a string, and std::get would throw for another type, so
        // a new kind of value needs its own branch.
        if (const auto* number = std::get_if<int32_t>(&entry.value))
            prefs[entry.key] = *number;
        else
            prefs[entry.key] = std::get<std::string>(entry.value);
    }
    return prefs;
}

}  // namespace App
