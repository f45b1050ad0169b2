#pragma once

namespace Kiv::Application::Screens {
class Store;
}

namespace Scene {

class UiKit;
class ButtonDirectory;

/// The store's page: header with the two tabs, the gem pill and the close button, the two
/// scrolling lists (their tiles come from pools filled when the catalogue loads), the video
/// button, and the cover that hides the page as it closes (drawn over the screen beneath).
void BuildStoreLayout(UiKit& kit, Kiv::Application::Screens::Store& store);

/// Names every store tile "store.item.TYPE.INDEX" once the catalogue built them.
void NameStoreTiles(const Kiv::Application::Screens::Store& store, ButtonDirectory& buttons);

}  // namespace Scene
