#pragma once

#include "Engine/Core/MathTypes.h"
#include "Kiv/Application/Misc/Item.h"
#include "Kiv/Application/Screens/Screen.h"

namespace Kiv {
class Pool;
class ScrollView;
}  // namespace Kiv

namespace Kiv::Entities {
class Button;
class Text;
}  // namespace Kiv::Entities

namespace Kiv::Application::Misc {
class DisplayStoreElement;
}

namespace Kiv::Application::Screens {

/// The skin store: a ball tab and a plate tab of tiles under category separators, and a
/// video button that pays gems. Shown in STORE; closing it goes back to the previous state.
class Store : public Screen {
public:
    struct Buttons {
        Kiv::Entities::Button* section1 = nullptr;
        Kiv::Entities::Button* section2 = nullptr;
        Kiv::Entities::Button* close = nullptr;
        Kiv::Entities::Button* video = nullptr;
    };
    struct Texts {
        Kiv::Entities::Text* title = nullptr;
    };
    /// The band of content heights (tile y plus the content's scroll) shown in a tab's window.
    struct View {
        float low = 0.0f;
        float high = 0.0f;
    };

    Buttons buttons;
    Texts texts;
    Node* decoration1 = nullptr;
    Node* decoration2 = nullptr;
    Node* background = nullptr;
    Node* foreground = nullptr;
    /// The gem pill on the page, shaken when gems are short (the counter's own node when unset).
    Node* currency = nullptr;
    /// The tab roots and the scrolled content nodes that hold their tiles.
    Node* section1 = nullptr;
    Node* section2 = nullptr;
    Node* sectionContent1 = nullptr;
    Node* sectionContent2 = nullptr;
    Kiv::Pool* separators = nullptr;
    Kiv::Pool* elements = nullptr;
    /// What each tab's window shows, and the scroll views that move the content nodes.
    View view1;
    View view2;
    Kiv::ScrollView* scroll1 = nullptr;
    Kiv::ScrollView* scroll2 = nullptr;

    /// Content heights where each tab's first row starts.
    static constexpr float kBallsTop = 2670.0f;
    static constexpr float kPlatesTop = 570.0f;

    /// The content scroll that brings a selected tile at `tileY` into view (0: the top).
    static float ScrollTarget(Misc::Item::Type type, float tileY);

    /// Builds every tile and separator once (the catalogue calls it when loaded).
    virtual void OnContent();
    /// Refreshes every tile and separator; with `action`, scrolls each tab to its selected tile.
    virtual void OnUpdateData(bool action);
    /// The tab buttons.
    virtual void OnSection1();
    virtual void OnSection2();
    /// Hides, then back to the previous state (the back key too).
    virtual void OnClose();
    /// A rewarded video for 50 gems; a video that cannot play shakes the button.
    virtual void OnVideo();

    /// True while the tile's tab is open and the tile lies inside the tab's window.
    bool IsInView(const Misc::DisplayStoreElement& tile) const;
    /// Draws the eye to the video button after `delay` seconds (a purchase was refused).
    void DrawToVideo(double delay);

protected:
    /// Opens on the ball tab and flies the header in; the show is reported once the backdrop is in.
    double AnimateShow() override;
    /// Covers the screen with the foreground, hides behind it, then uncovers.
    double AnimateHide() override;
    void OnCreate() override;

private:
    void OpenTab(bool balls);
    void UpdateScrollRanges();
};

}  // namespace Kiv::Application::Screens
