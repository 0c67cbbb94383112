/*
 * Makes the modules' names usable without qualification and lets headers mention classes without
 * including them. It holds declarations only, so it adds nothing at run time. Each namespace is
 * declared before its using-directive, even when it is empty, because a directive must name a
 * namespace the compiler already knows. Every file that includes this header gets all of these
 * names in its global scope.
 */
#pragma once

// The namespaces of the main game's modules, with the classes that headers mention without including them.
// The modules call each other all the time, so their names are opened to one another here.

// clang-format off
namespace AI::Cars {}
using namespace AI::Cars;

namespace Architecture {}
using namespace Architecture;

namespace AudioSystem {
    // A forward declaration is enough for references, pointers and function signatures. Code that
    // calls a member, derives from the class or holds one by value needs its full header.
    class SoundEmitter;
}
using namespace AudioSystem;

namespace GamePlayMech {
    class BasketProducts;
    class InteractablePriceUI;
    class InteractableStash;
    class PaymentObject;
    class RackGroup;
}
using namespace GamePlayMech;

namespace MiniGames::BoxOfficeMiniGame {
    class BoxOfficeCatchedProduct;
    // The class shares its namespace's name. The short name means the class at global scope only
    // because MiniGames itself is not opened; opening it would make the name ambiguous.
    class BoxOfficeMiniGame;
    class BoxOfficeScreenUI;
    class BoxOfficeUI;
    class CashUI;
    class CreditCardUI;
}
using namespace MiniGames::BoxOfficeMiniGame;

namespace MiniGames::TrashMiniGame {
    class ICleanable;
    class SplatterToClean;
    class TrashController;
}
using namespace MiniGames::TrashMiniGame;

namespace SceneManagement {
    class LoadingScreen;
    class SceneLoader;
}
using namespace SceneManagement;

namespace Services::AuthService {}
using namespace Services::AuthService;

namespace Services::SaveLoadService {
    // Another class named like its namespace, so Services must stay unopened too. Code inside
    // Services finds the namespace first and has to qualify the class.
    class SaveLoadService;
}
using namespace Services::SaveLoadService;

namespace StateMachine {
    // Only these three names are brought out of StateMachine, one by one; opening
    // StateMachine::NPC below does not open its parent.
    class IState;
    class IStateCallback;
    class IStateUpdatable;
}
using StateMachine::IState;
using StateMachine::IStateCallback;
using StateMachine::IStateUpdatable;

namespace StateMachine::NPC {
    // Unlike the classes, this enum is complete here, with int as its underlying type, so it can
    // be passed by value. The definition must keep that type.
    enum class ClientMood;
    class AIPoint;
    class NPCClient;
    class NPCOrderQueue;
    class NpcBehaviour;
}
using namespace StateMachine::NPC;

namespace StateMachine::NPC::Configurations {}
using namespace StateMachine::NPC::Configurations;

namespace StateMachine::NPC::Controllers {
    class NPCClientsController;
}
using namespace StateMachine::NPC::Controllers;

namespace StateMachine::NPC::States {
    class PayProductsState;
}
using namespace StateMachine::NPC::States;

namespace StateMachine::NPC::States::Staff {}
using namespace StateMachine::NPC::States::Staff;

namespace Systems::GameDataSystem {
    class SettingsModule;
}
using namespace Systems::GameDataSystem;

namespace Systems::InteractionSystem {
    class InteractableHandler;
    class InteractionSystemController;
}
using namespace Systems::InteractionSystem;

namespace Systems::ObjectGridSystem {
    // Short names like this one clash easily. A second Grid in another opened namespace would
    // compile here and fail as ambiguous only where the bare name is used.
    class Grid;
    class GridObject;
}
using namespace Systems::ObjectGridSystem;

namespace Systems::PlaceableObjectSystem {
    class MoveObjectUI;
    class ObjectPlaceable;
    class ObjectPlacerController;
    class ObjectTriggerZone;
}
using namespace Systems::PlaceableObjectSystem;

namespace Systems::PointerSystem {
    class Pointer;
    class PointerIcon;
}
using namespace Systems::PointerSystem;

namespace Systems::SelectionSystem {
    // With only this declaration in view, the compiler does not know which classes derive from it,
    // so passing a derived object as this type needs the derived class's header.
    class IInteractable;
    class IRayProvider;
    class ISelectable;
    class ISelectionResponse;
    class SelectionSystemController;
}
using namespace Systems::SelectionSystem;

namespace Timer::UI {}
using namespace Timer::UI;

namespace UI::DataAndTemplate {}
using namespace UI::DataAndTemplate;

namespace UI::License {
    class PreviewUnlockTemplate;
    class UILicenseItemTemplate;
    class UIProgressLevelValue;
}
using namespace UI::License;

namespace UI::Tutorial {
    class TutorialBreatheAnimation;
    class TutorialGuide;
    class TutorialModal;
    class TutorialModule;
    class TutorialPointConnector;
    class TutorialPointer;
    class TutorialTip;
    class UIOutlineShadow;
}
using namespace UI::Tutorial;

namespace UI::Tutorial::Steps {}
using namespace UI::Tutorial::Steps;

namespace UI::UISubscribers {
    class DayNightSubscriber;
    class LevelUISubscriber;
}
using namespace UI::UISubscribers;
// clang-format on
