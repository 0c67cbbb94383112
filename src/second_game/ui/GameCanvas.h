#pragma once

#include "engine/Engine.h"
#include "engine/render/Texture.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Widget.h"
#include "engine/widgets/controls/TextField.h"
#include "engine/widgets/text/Label.h"

namespace Quendal
{

class ItemScript;

/// The screen overlay of the game and its panels. Each group of operations has a source file of its own.
class GameCanvas final : public Behaviour, public Singleton<GameCanvas>
{
public:
    // Values and messages
    void UpdateStatus();
    void Show_SpendGet(int amount);
    void UpdateHealth();
    void UpdateStamina();
    /// The hint under the crosshair: `message` or, when that is empty, the item's name and verb.
    void Show_Warning(const ItemScript& item, std::string_view message);
    void Hide_Warning();
    void Show_WarningShort(std::string_view message);
    Routine ShowHint(std::string text);
    /// A message that stays for two seconds.
    void ShowWarningPanel(std::string_view text, bool isPositive);
    void Show_Warning_Not(std::string_view text, bool isPositive) { ShowWarningPanel(text, isPositive); }
    void Hide_Warning_Not();
    void Show_GrabbingHint();
    void Hide_GrabbingHint();
    Routine Show_Blood_Effect();
    void Blink();
    void CloseEyes();

    // Panels
    /// Shows a panel and hands it the cursor, while the player stands still; and the reverse.
    void Open(Node& panel);
    void Close(Node& panel);
    void Click_Pause();
    void Click_Continue();
    void Click_ButtonPause();
    void Click_Settings();
    void Click_Close_Settings();
    void Click_Restart();
    void Click_BacktoMenu();
    void Show_GameUI() { Panel_GameUI->SetActive(true); }
    void Hide_GameUI() { Panel_GameUI->SetActive(false); }
    void Click_ShowNote();
    void ToogleMap();
    void Click_Tab();

    // The shop's panels
    void Show_Panel_SellerShop();
    void Hide_Panel_SellerShop(bool showHammer);
    void Show_Inventory() { ShowStorage(0); }
    void Show_OrderBoxShipment() { ShowStorage(2); }
    void Hide_Inventory() { Panel_Inventory->SetActive(false); }
    void Show_Panel_Product_Price(std::string productName);
    void Click_Product_Price_Increase();
    void Click_Product_Price_Decrease();
    void Click_Product_Price_Save();
    void ShowPriceStatus();
    void Show_Panel_ShopName();
    void InputChange_TextShopName();
    void Submit_ShopName();
    void SelectColor(Color color);

    Ref<Image> image_Blinking;
    Ref<Image> Button_Build;
    Ref<Image> Button_Rotate;
    TexturePtr Sprite_Touch;
    Ref<Node> Panel_WarningPanel;
    Ref<Node> Panel_GameUI;
    Ref<Node> Panel_Pause;
    Ref<Node> Panel_Settings;
    Ref<Node> Panel_Inventory;
    Ref<Image> Image_Sprite_Blood;
    Ref<Image> Image_Health;
    Ref<Image> Image_Stamina;
    Ref<Label> Text_Info;
    bool isGameOver = false;
    /// The pause or the supplier's list is open.
    bool isPaused = false;
    Ref<Widget> Crosshair;
    Ref<Label> Text_Money;
    Ref<Label> Text_Experience;
    Ref<Label> Text_GrabHint;
    std::vector<Ref<Node>> Panels_Mobile;
    Ref<Node> Button_Interact;
    Ref<Node> Button_GetProductBackToOrderBox;
    Ref<Node> Button_Mechanics;
    Ref<Node> Button_Jump;
    Ref<Label> Text_Map;
    Ref<Node> Panel_ShopName;
    Ref<TextField> inputfield_ShopName;
    Ref<Node> Panel_Product_Price;
    Ref<TextField> InputField_Product_Price;
    Ref<Label> Text_Product_Cost;
    Ref<Label> Text_Product_Status;
    Ref<Node> Button_Hire_Cleaner;
    Ref<Node> Button_Hire_Cashier;
    Ref<Node> Button_Hire_Cleaner_Remover;
    Ref<Node> Button_Hire_Cashier_Remover;
    Ref<Label> Button_Hire_Cleaner_SalaryText;
    Ref<Label> Button_Hire_Cashier_SalaryText;
    std::string currentProductName;
    double lastTabClick = 0;
    Ref<Node> MapPanel;
    Ref<Node> MapPanelCamera;
    Ref<Node> Panel_SpendGetNotification;
    Ref<Label> Text_SpendGetNotification;
    Color color_positive;
    Color color_negative;

private:
    void OnCreate() override { BecomeInstance(); }
    void OnStart() override;
    void OnUpdate() override;
    void PressEscape();
    void ToggleTools();
    void ShowStorage(int tab);
    /// What the price field holds, or the price in force when that is no price.
    int EnteredPrice() const;
    void EnterPrice(int price);
    void ClosePricePanel();

    Task<> _warningTimer;
};

inline GameCanvas& Hud()
{
    return GameCanvas::Instance();
}

}
