#pragma once

#include "app/Namespaces.h"

#include <array>
#include <string>
#include <string_view>

namespace UI::Tutorial
{

/// The kinds of anchors, and of the entries that act on them.
enum class TutorialPointType
{
    None,
    UseButton,
    LeftJoystick,
    RotatePanel,
    InteractBox,
    InteractStash,
    Garbage,
    PriceSetter,
    PriceSetterUI,
    OpenClose,
    BoxOffice,
    DeliveryShop,
    DeliveryShopUI,
    SkipDelivery,
    LicenseBuy,
    CameraBlend
};

inline constexpr std::array<std::string_view, 16> TutorialPointTypeNames{
    "None",           "UseButton",    "LeftJoystick",  "RotatePanel", "InteractBox", "InteractStash",
    "Garbage",        "PriceSetter",  "PriceSetterUI", "OpenClose",   "BoxOffice",   "DeliveryShop",
    "DeliveryShopUI", "SkipDelivery", "LicenseBuy",    "CameraBlend"};

/// One entry of the tutorial: an anchor, and the texts that go with it.
struct TutorialData
{
    static constexpr std::string_view KeyRoot = "Tutorial/";
    static constexpr std::string_view KeyModal = "Tutorial/ModalWindow/";
    static constexpr std::string_view KeyTip = "Tutorial/Tip/";
    static constexpr std::string_view KeyPanel = "Tutorial/RightPanel/";
    static constexpr std::string_view KeyPanelTitle = "Tutorial/RightPanel/{0}/title/";
    static constexpr std::string_view KeyPanelDescription = "Tutorial/RightPanel/{0}/description/";

    /// The name of a text. All its keys are empty when it is.
    struct Data
    {
        bool IsEmpty() const { return keyLocalization.empty(); }
        std::string ModalKey() const;
        std::string TipKey() const;
        std::string PanelTitleKey() const;
        std::string PanelDescriptionKey() const;
        bool operator==(const Data&) const = default;

        std::string keyLocalization;
    };

    TutorialPointType tutorialPointType = TutorialPointType::None;
    Data modal;
    Data tip;
    Data panel;
};

}
