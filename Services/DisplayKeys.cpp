#include "Services/DisplayKeys.h"

namespace {

constexpr std::string_view keys[] = {
    // Mission goals.
    "PLAY {0} GAMES",
    "COLLECT {0} GEMS",
    "COLLECT {0} GEMS IN {1} GAME{2}",
    "COLLECT {0} GEMS ({1} GAME{2} LEFT)",
    "GET {0} POINTS",
    "GET {0} POINTS IN {1} GAME{2}",
    "GET {0} POINTS ({1} GAME{2} LEFT)",
    "JUMP {0} TIMES",
    "JUMP {0} TIMES IN {1} GAME{2}",
    "JUMP {0} TIMES ({1} GAME{2} LEFT)",
    "TAKE BOOST {0} TIMES",
    "TAKE BOOST {0} TIMES IN {1} GAME{2}",
    "TAKE BOOST {0} TIMES ({1} GAME{2} LEFT)",
    // Mission panel and reward.
    "MISSION ^1/^2",
    "SKIP",
    "CLAIM",
    // Home screen.
    "NORMAL",
    "ENDLESS",
    "TAP TO PLAY",
    "DRAG TO STEER",
    "BEST",
    // In-game screen and pause popup.
    "FLYING TIME",
    "PAUSED",
    "RESUME",
    "MENU",
    "SETTINGS",
    // Notifications.
    "NEW BEST SCORE",
    "MISSION COMPLETE",
    "NEW COLORS",
    // Game over screen and the timed present.
    "RESTART",
    "NEXT",
    "HOME",
    "STORE",
    "RATE US",
    "FREE GEMS",
    "SHARE",
    "RANDOM BALL",
    "RANDOM PLATE",
    "OPEN",
    "GET MORE",
    // Revive screen.
    "CONTINUE?",
    "WATCH A VIDEO TO CONTINUE",
    "CONTINUE",
    "NO, THANKS",
    // Store screen.
    "BALLS",
    "PLATES",
    "CURRENCY BALLS",
    "FLAG BALLS",
    "SPECIAL BALLS",
    "CHALLENGE BALLS",
    "RANDOM",
    // Unlock popups.
    "NEW BALL",
    "NEW PLATE",
    "UNLOCK",
    "OK",
    // Fortune wheel.
    "LUCKY WHEEL",
    "FREE SPIN",
    "SPIN AGAIN",
    "FREE SPIN IN ^1:^2:^3",
    // Daily rewards.
    "DAILY REWARD",
    "DAY ^1",
    "TODAY",
    "DOUBLE",
    "NEXT REWARD IN",
    "CLOSE",
    // Settings screen.
    "SOUND",
    "MUSIC",
    "VIBRATION",
    "ON",
    "OFF",
    "GAME SERVICES",
    "RESTORE PURCHASES",
    "REMOVE ADS",
    "MORE GAMES",
    // Progress popup.
    "PLEASE WAIT",
    // Settings screen: the button that shows an advert.
    "WATCH AN AD",
    // In-game display: the level label.
    "LEVEL ^1",
};

}  // namespace

const std::span<const std::string_view> DisplayKeys::all{keys};
