#include "App/WindowedStart.h"

#include <future>
#include <string>

#include "App/Platform.h"

namespace App {

std::unique_ptr<Game> StartWindowed(const Options& options) {
    // Settled here so that the builder thread calls no SDL function while this one opens SDL's
    // video. The two threads share nothing else until the join below.
    const std::string language = Game::LanguageFor(options);
    const std::string storePath = Game::StorePathFor(options);
    std::future<std::unique_ptr<Game>> built = std::async(
        std::launch::async, [&options, &language, &storePath] { return std::make_unique<Game>(options, language, storePath); });
    std::unique_ptr<Platform> platform = Platform::Open(options);
    std::unique_ptr<Game> game = built.get();
    if (platform == nullptr) return nullptr;
    game->Attach(std::move(*platform));
    return game;
}

}  // namespace App
