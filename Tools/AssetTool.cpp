// Generates every texture and sound the game names into a resource folder:
//   stairfall_assets OUTPUT_DIR [ICON_THEME_DIR ICON_NAME]
// With ICON_THEME_DIR, the launcher's icon is also written there at each size, in the layout
// of an icon theme (SIZExSIZE/apps/ICON_NAME.png).
// Everything is derived from fixed numbers, so each build writes the same files.
#include <cstdio>
#include <filesystem>
#include <string>

#include "Tools/AppIcon.h"
#include "Tools/Icons.h"
#include "Tools/RewardIcons.h"
#include "Tools/SettingIcons.h"
#include "Tools/Skins.h"
#include "Tools/Sounds.h"

namespace {

// Skin numbers by series: classics, patterns, flags, gradients, specials.
constexpr int kSeries[][2] = {{1001, 1010}, {2001, 2024}, {3001, 3010}, {4001, 4010}, {5001, 5012}};

bool Save(const std::filesystem::path& root, const std::string& name, const Tools::Picture& picture) {
    const std::filesystem::path path = root / (name + ".png");
    std::filesystem::create_directories(path.parent_path());
    return picture.SavePng(path.string());
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2 && argc != 4) {
        std::fprintf(stderr, "usage: stairfall_assets OUTPUT_DIR [ICON_THEME_DIR ICON_NAME]\n");
        return 2;
    }
    const std::filesystem::path root = argv[1];
    bool ok = true;
    for (const auto& series : kSeries) {
        for (int index = series[0]; index <= series[1]; ++index) {
            ok = Save(root, "Balls/" + std::to_string(index), Tools::BallSkin(index)) && ok;
            ok = Save(root, "Plates/" + std::to_string(index), Tools::PlateSkin(index)) && ok;
        }
    }
    ok = Save(root, "Plates/2026", Tools::PlateSkin(2026)) && ok;
    ok = Save(root, "Plates/2027", Tools::PlateSkin(2027)) && ok;
    for (const auto& icon : Tools::Icons()) ok = Save(root, icon.name, icon.picture) && ok;
    for (const auto& icon : Tools::RewardIcons()) ok = Save(root, icon.name, icon.picture) && ok;
    for (const auto& icon : Tools::SettingIcons()) ok = Save(root, icon.name, icon.picture) && ok;
    for (const auto& sound : Tools::Sounds()) {
        const std::filesystem::path path = root / (sound.name + ".wav");
        std::filesystem::create_directories(path.parent_path());
        ok = Tools::SaveWav(path.string(), sound.samples) && ok;
    }
    if (argc == 4) {
        for (const int size : Tools::kAppIconSizes) {
            const std::string folder = std::to_string(size) + "x" + std::to_string(size) + "/apps/";
            ok = Save(argv[2], folder + argv[3], Tools::AppIcon(size)) && ok;
        }
    }
    return ok ? 0 : 1;
}
