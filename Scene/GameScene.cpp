/*
 * Assembles the whole game under one root object and hands back its controller. A Builder used for
 * a single call makes the world first, then the screens and popups, then the counter and the
 * sub-controllers, and then the world pools. Later stages lean on earlier ones through the
 * controller's fields and the builder's own banner and text pointers, so they cannot be swapped
 * freely. Only when all of them are wired does the scene initialise what is pending; naming the
 * store tiles and warming the pools come after that.
 */
#include "Scene/GameScene.h"

#include <initializer_list>

#include "Kiv/Application/Elements.h"

#include "Scene/BallTemplate.h"
#include "Scene/Screens/BackdropLayout.h"
#include "Scene/Screens/GameLayout.h"
#include "Scene/Screens/NotificationLayout.h"
#include "Scene/Screens/HomeLayout.h"
#include "Scene/Screens/CurrencyMissionLayout.h"
#include "Scene/Screens/CurrencyPromotionLayout.h"
#include "Scene/Screens/GameOverLayout.h"
#include "Scene/Screens/ReviveLayout.h"
#include "Scene/Screens/PauseLayout.h"
#include "Scene/Screens/UnlockLayout.h"
#include "Scene/Screens/PresentLayout.h"
#include "Scene/Screens/ReadyLayout.h"
#include "Scene/Screens/SettingLayout.h"
#include "Scene/Screens/StoreLayout.h"
#include "Scene/Screens/SignInLayout.h"
#include "Scene/Screens/UiKit.h"
#include "Scene/Screens/WheelLayout.h"
#include "Kiv/Application/Generator.h"
#include "Kiv/Application/Generators/Plate.h"
#include "Kiv/Application/Misc/PresentButton.h"
#include "Scene/SnowTemplate.h"
#include "Scene/SoundPart.h"
#include "Scene/WorldTemplates.h"

#include "Engine/Input/UiBlocker.h"
#include "Engine/Render/CanvasGroup.h"
#include "Engine/Render/MeshRenderer.h"
#include "Engine/Render/RenderSettings.h"
#include "Engine/Render/RectTransform.h"
#include "Engine/Render/UIText.h"
#include "Kiv/Application/Control.h"
#include "Kiv/Application/ControllerApplications.h"
#include "Kiv/Application/ControllerMissions.h"
#include "Kiv/Application/ControllerNotifications.h"
#include "Kiv/Application/ControllerStore.h"
#include "Kiv/Application/Counter.h"
#include "Kiv/Application/Entities/Character.h"
#include "Kiv/Application/Environment.h"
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
#include "Kiv/Entities/Text.h"
#include "Kiv/Settings.h"

namespace Scene {

namespace {

using namespace Kiv::Application;

// Holds references to the caller's scene, values, buttons and assets, so it must not outlive the
// call that made it. Its last pointer fields carry objects from BuildUi over to BuildControllers.
class Builder {
public:
    Builder(Engine::Scene& scene, const SceneValues& values, ButtonDirectory& buttons, Engine::AssetRegistry& assets)
        : scene(scene), values(values), buttons(buttons), assets(assets) {}

    Controller* Build() {
        Engine::GameObject* root = scene.CreateObject("Controller");
        controller = root->Add<Controller>();
        // The controller fills its own back-reference, the same field that Entity and Screen set
        // on the objects they make.
        controller->controller = controller;
        controller->autocreate = true;
        scene.CreateObject("Settings", root)->Add<Kiv::Settings>()->controller = controller;

        // Texts come before the counter: its start writes them, and a text takes its parts when
        // it is set up, in creation order.
        BuildWorld(root);
        // Needs the environment made by BuildWorld, because the backdrop and foreground are stored
        // on it.
        BuildUi(root);
        // Reads banners, currencyText and flyingBonus, which stay null until BuildUi has run.
        BuildControllers(root);
        // The canvas is looked up by the name BuildUi gave it, so the two strings must stay the
        // same.
        BuildWorldPools(scene, controller, root, scene.Find("Canvas"), assets, values.cameraTilt);
        const TrackValues& track = values.track;
        // The three numbers are assigned by position: corridor half-width, extra drop, extra
        // forward gap. All are floats, so swapping two of them would still compile.
        controller->generator->components.plate->settings.plate.space = {track.corridor, track.drop, track.gap};
        Environment* environment = controller->environment;
        environment->streaks = controller->elements->streaks;
        // Copies the character pointer as BuildWorld left it; a ball assigned to the controller
        // later would not be followed.
        environment->ballBoost = [ball = controller->character] { return ball->GetBoost(); };
        // The references must be in place before this, since objects use them once they start. The
        // catalogue's start has the store tiles built, so naming them has to wait until this is
        // done.
        scene.InitializePending();
        NameStoreTiles(*controller->screens.store, buttons);
        WarmWorldPools(*controller);
        return controller;
    }

private:
    // A live entity of type T on a new object: wired to the controller, created on its first frame.
    template <typename T>
    T* Live(const char* name, Engine::GameObject* parent) {
        // The flag goes up after Entity has set the controller, so an object created on its first
        // frame already has its back-reference.
        T* entity = Entity<T>(name, parent);
        entity->autocreate = true;
        return entity;
    }

    // Wires the controller but leaves autocreate at T's own default; Live is the variant that
    // switches it on.
    template <typename T>
    T* Entity(const char* name, Engine::GameObject* parent) {
        T* entity = scene.CreateObject(name, parent)->template Add<T>();
        entity->controller = controller;
        return entity;
    }

    // The order follows the hierarchy: the World node must exist before the ball that hangs from
    // it, and the rig before the snow and the main camera.
    void BuildWorld(Engine::GameObject* root) {
        Environment* environment = Live<Environment>("Environment", root);
        controller->environment = environment;
        values.environment.ApplyTo(*environment);
        auto* render = environment->gameObject->Add<Engine::RenderSettings>();
        render->fogStart = values.fog.start;
        render->fogEnd = values.fog.end;
        environment->renderSettings = render;
        environment->parent = Live<Kiv::Entity>("World", environment->gameObject);
        environment->audio.menu = AddMusic(scene, environment->gameObject, assets, "menu");
        environment->audio.game = AddMusic(scene, environment->gameObject, assets, "game");

        // The main camera is a child of this rig, so moving the rig moves the view while the tilt
        // stays on the camera alone.
        Kiv::Entity* rig = Live<Kiv::Entity>("CameraRig", root);
        controller->cameras.parent = rig;
        Engine::ParticleEmitter* snow = BuildSnow(scene, rig->gameObject, assets);
        // The environment gets a play and stop switch instead of the emitter. The lambda copies
        // the pointer, so the emitter must live as long as the environment may call it.
        environment->snowParticle = [snow](bool play) {
            if (play)
                snow->Play();
            else
                snow->Stop();
        };
        Engine::GameObject* mainCamera = scene.CreateObject("MainCamera", rig->gameObject);
        // Looking down the staircase from above and behind the ball.
        mainCamera->localRotation = {values.cameraTilt, 0.0f, 0.0f};
        mainCamera->Add<Engine::Camera>()->farClip = values.farClip;
        // The controller keeps the entity and not the Engine::Camera; code that needs the camera
        // component has to get it from the entity's object.
        controller->cameras.main = mainCamera->Add<Kiv::Entity>();
        controller->cameras.main->autocreate = true;
        Engine::GameObject* uiCamera = scene.CreateObject("UICamera", root);
        // Switched off from the start: the controller has its UI camera entity, but this camera
        // renders no view.
        uiCamera->Add<Engine::Camera>()->enabled = false;
        controller->cameras.ui = uiCamera->Add<Kiv::Entity>();
        controller->cameras.ui->autocreate = true;

        controller->character = BuildBall(scene, controller, environment->parent->gameObject, assets, values.ball);
    }

    // Runs after BuildUi, since the counter and the notifications are handed labels and banners
    // made there.
    void BuildControllers(Engine::GameObject* root) {
        Counter* counter = Live<Counter>("Counter", root);
        controller->counter = counter;
        counter->currency = Live<Kiv::Entity>("CurrencyIcon", counter->gameObject);

        // The control's node carries the scheme's element colour: a hidden mesh keeps it.
        Engine::GameObject* controlObject = scene.CreateObject("Control", root);
        controlObject->Add<Engine::MeshRenderer>()->enabled = false;
        // Wired by hand and not through Live, which would make a new object; the control has to
        // sit on the same object as the hidden mesh.
        Control* control = controlObject->Add<Control>();
        control->controller = controller;
        control->autocreate = true;
        control->scale = values.control.scale;
        control->factor = values.control.factor;
        control->cameraPositionRange = values.control.cameraPositionRange;
        control->cameraPositionFactor = values.control.cameraPositionFactor;
        control->elementPositionRange = values.control.elementPositionRange;
        controller->control = control;

        counter->texts.currency = currencyText;
        counter->texts.time = flyingBonus;

        controller->controllers.mission = Live<ControllerMissions>("ControllerMissions", root);
        controller->controllers.applications = Live<ControllerApplications>("ControllerApplications", root);
        ControllerNotifications* notifications = Live<ControllerNotifications>("ControllerNotifications", root);
        // The indices follow BuildUi: 0 is the best score, 1 the new colours, 2 the completed
        // mission. A change on one side only would show the wrong caption.
        notifications->score = banners[0];
        notifications->color = banners[1];
        notifications->mission = banners[2];
        controller->controllers.notifications = notifications;
        // The catalogue asks the store screen to build its tiles at start.
        controller->controllers.store = Live<ControllerStore>("ControllerStore", root);
    }

    // Anchors on the parent's opposite corners with a zero size delta make the rect as large as
    // its parent: on the 1080 by 1920 canvas a panel is 1080 by 1920 too.
    Engine::GameObject* Panel(const char* name, Engine::GameObject* parent) {
        Engine::GameObject* object = scene.CreateObject(name, parent);
        auto* rect = object->Add<Engine::RectTransform>();
        rect->anchorMin = {0.0f, 0.0f};
        rect->anchorMax = {1.0f, 1.0f};
        rect->sizeDelta = {0.0f, 0.0f};
        object->Add<Engine::CanvasGroup>();
        return object;
    }

    // Unlike Live, this does not turn autocreate on, so a screen or popup is not marked here for
    // creation on the first frame.
    template <typename T>
    T* Screen(const char* name, Engine::GameObject* canvas) {
        T* screen = Panel(name, canvas)->template Add<T>();
        screen->controller = controller;
        return screen;
    }

    // The rect and the UIText go on before the Text, which takes its parts from the object when it
    // is set up.
    Kiv::Entities::Text* Label(const char* name, Engine::GameObject* parent, const char* pattern) {
        Engine::GameObject* object = scene.CreateObject(name, parent);
        object->Add<Engine::RectTransform>();
        object->Add<Engine::UIText>();
        auto* text = object->Add<Kiv::Entities::Text>();
        text->parameter = pattern;
        return text;
    }

    // Creation order under the canvas is drawing order: backdrop, screens, popups, banners and at
    // the end the foreground. Moving a call here therefore changes what covers what.
    void BuildUi(Engine::GameObject* root) {
        Engine::GameObject* canvas = scene.CreateObject("Canvas", root);
        // Layout sizes are in these units: the mission popup's centred title, 1000 wide, leaves 40
        // free on either side.
        canvas->Add<Engine::RectTransform>()->sizeDelta = {1080.0f, 1920.0f};

        UiKit kit(scene, assets, buttons);
        Environment* environment = controller->environment;
        environment->background = BuildBackdrop(kit, canvas);
        // A reference, so that the assignments through s land in the controller; a copy would lose
        // them.
        auto& s = controller->screens;
        s.menu = Screen<Screens::Home>("menu", canvas);
        BuildHomeLayout(kit, *s.menu);
        s.game = Screen<Screens::Game>("game", canvas);
        BuildGameLayout(kit, *s.game);
        s.ready = Screen<Screens::GameReady>("ready", canvas);
        BuildReadyLayout(kit, *s.ready);
        s.finish = Screen<Screens::GameOver>("finish", canvas);
        s.finish->counterVideoButton = values.finish.counterVideoButton;
        BuildGameOverLayout(kit, *s.finish, controller);
        // The timed present hangs in the slot the result screen keeps for it.
        Engine::GameObject* presentSlot = s.finish->gameObject->FindChild("Buttons")->FindChild("Present");
        // The slot was found by two names, so the result screen's layout must run first and keep a
        // "Buttons" object with a "Present" child. The button does not come from Screen or Entity,
        // hence the controller set by hand below.
        Misc::PresentButton* present = BuildPresentButton(kit, presentSlot);
        present->controller = controller;
        s.finish->buttons.present = present;
        s.revive = Screen<Screens::GameRevive>("revive", canvas);
        BuildReviveLayout(kit, *s.revive, controller);
        s.store = Screen<Screens::Store>("store", canvas);
        BuildStoreLayout(kit, *s.store);
        s.more = Screen<Screens::SettingUI>("more", canvas);
        BuildSettingLayout(kit, *s.more);
        s.wheel = Screen<Screens::GameWheel>("wheel", canvas);
        BuildWheelLayout(kit, *s.wheel, values.wheel);
        s.promotion = Screen<Screens::SignIn>("promotion", canvas);
        BuildSignInLayout(kit, *s.promotion);

        auto& p = controller->popups;
        p.process = Screen<Popups::Process>("process", canvas);
        p.pause = Screen<Popups::Pause>("pause", canvas);
        BuildPauseLayout(kit, *p.pause);
        p.currency.mission = Screen<Popups::CurrencyMission>("currency.mission", canvas);
        BuildCurrencyMissionLayout(kit, *p.currency.mission);
        p.currency.present = Screen<Popups::CurrencyPresent>("currency.present", canvas);
        BuildCurrencyPresentLayout(kit, *p.currency.present);
        // The new-ball offer first: the skin it grants is presented over it.
        p.unlock.newBall = Screen<Popups::UnlockNewBall>("unlock.newBall", canvas);
        p.unlock.random = Screen<Popups::UnlockRandom>("unlock.random", canvas);
        p.unlock.index = Screen<Popups::UnlockIndex>("unlock.index", canvas);
        // The arguments run index, random, new ball, but the panels' drawing order is still that
        // of the three creation lines above.
        BuildUnlockLayouts(kit, *p.unlock.index, *p.unlock.random, *p.unlock.newBall);
        // Gems paid for anything, over every other popup.
        p.currency.promotion = Screen<Popups::CurrencyPromotion>("currency.promotion", canvas);
        BuildCurrencyPromotionLayout(kit, *p.currency.promotion);

        // These cover what is drawn before them: a finger on one reaches nothing below it.
        for (Kiv::Panel* covering : std::initializer_list<Kiv::Panel*>{
                 s.finish, s.revive, s.store, s.more, s.wheel, s.promotion, p.process, p.pause, p.currency.mission,
                 p.currency.present, p.currency.promotion, p.unlock.index, p.unlock.random, p.unlock.newBall})
            covering->gameObject->Add<Engine::UiBlocker>();

        // Banners are made after the blocker loop and are not in its list, so they get no
        // UiBlocker here and are drawn over the popups.
        banners[0] = Screen<Popups::Notification>("notification.score", canvas);
        banners[1] = Screen<Popups::Notification>("notification.color", canvas);
        banners[2] = Screen<Popups::Notification>("notification.mission", canvas);
        BuildNotificationLayout(kit, *banners[0], "NEW BEST SCORE", "UI/star");
        BuildNotificationLayout(kit, *banners[1], "NEW COLORS", "UI/circle");
        BuildNotificationLayout(kit, *banners[2], "MISSION COMPLETE", "UI/check");
        // Made after every screen, popup and banner, so that the transition cover lies over all of
        // them.
        environment->foreground = BuildForeground(kit, canvas);

        currencyText = Label("CurrencyText", s.game->gameObject, "^1");
        // Only this label is flagged for creation here; flyingBonus keeps the default of its type.
        currencyText->autocreate = true;
        flyingBonus = Label("FlyingBonus", s.game->gameObject, "+^1");
        PlaceCounterTexts(kit, currencyText, flyingBonus);
    }

    Engine::Scene& scene;
    const SceneValues& values;
    ButtonDirectory& buttons;
    Engine::AssetRegistry& assets;
    // Null until Build creates it. The helpers copy it into each object they wire, so none of them
    // may run earlier.
    Controller* controller = nullptr;
    Popups::Notification* banners[3] = {};
    Kiv::Entities::Text* currencyText = nullptr;
    Kiv::Entities::Text* flyingBonus = nullptr;
};

}  // namespace

// The Builder is a temporary, gone when this returns. The objects it made stay in the scene, and
// the snow and boost lambdas capture object pointers, not the builder.
Controller* BuildGameScene(Engine::Scene& scene, const SceneValues& values, ButtonDirectory& buttons,
                           Engine::AssetRegistry& assets) {
    return Builder(scene, values, buttons, assets).Build();
}

}  // namespace Scene
