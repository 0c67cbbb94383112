/*
 * Builds the hidden dialog in which the player picks one of four tools and hires or dismisses a
 * cashier and a cleaner. All clicks go to the MechanicSelectionManager, which also keeps the
 * dialog and the tool buttons. The staff widgets go to the GameCanvas instead: StaffCard returns
 * them as an Offer, and BuildToolPanel copies its parts into the hud's fields.
 */
#include "second_game/scenes/screens/ToolPanel.h"

#include "engine/core/Decimal.h"
#include "engine/widgets/kit/Kit.h"
#include "second_game/people/MechanicSelectionManager.h"
#include "second_game/ui/GameCanvas.h"

namespace Quendal
{

namespace
{
// The number is what the manager receives on a click, so it must agree with the tool it stands for
// there: 1 is Free Hands, 4 is Clean. The name serves as both the caption and the node's name.
Ref<Button> ToolButton(Node& row, MechanicSelectionManager& tools, int number, std::string name, std::string_view icon)
{
    const auto card = kit::Card(row, {.gap = 4, .padding = 16}).Grow().Named(name);
    kit::Picture(card, fmt::format("pictures/icons/{0}.png", icon), 104);
    kit::Text(card, name, TextStyles::Heading.Sized(24).Centered());

    Button& button = card.node->Add<Button>();
    button.OnClick.Subscribe(&tools, [&tools, number] { tools.Click_Select_Mechanic(number); });
    OutlineEffect& highlight = card.node->Add<OutlineEffect>();
    // Entering one card lights its outline and puts out the others in the row, so at most one
    // stays lit after that. Nothing happens on leaving, so the last card entered keeps its
    // outline. The lambda refers to the row node itself, which has to live as long as the card.
    card.widget->parts.target->OnEnter.Subscribe(&highlight, [&row, &highlight] {
        for (const Ref<OutlineEffect>& other : row.GetAllInTree<OutlineEffect>())
            other->SetEnabled(other == Ref(highlight));
    });
    return button;
}

// The parts of a staff card that change during play, returned together so that the caller can pass
// them to the hud.
struct Offer
{
    Ref<Node> hire, dismiss;
    Ref<Label> salary;
};

// The two handlers are methods of the manager, taken as auto so that their types need not be
// spelled out. The job is also part of the button names, as in HireCashier and DismissCashier.
Offer StaffCard(Node& row, MechanicSelectionManager& tools, std::string job, std::string_view icon, auto hire,
                auto dismiss)
{
    const auto card = kit::CardRow(row).Grow();
    kit::Icon(card, icon, 48, Palette::Teal);
    const auto words = kit::Column(card, {.gap = 0}).Grow();
    kit::Text(words, job, TextStyles::Heading);
    const auto salary = kit::Text(words, "", TextStyles::Caption.Sized(20));

    // The dismiss button covers the other while it is shown.
    const auto place = kit::Area(card).Size(150, kit::ThumbSize);
    // Both buttons stretch over the same place, so its 150 units set the width of either. The
    // dismiss button has to be made second to lie on top.
    const auto hireButton =
        kit::PrimaryButton(place, "Hire").Size(0, 0).Stretch().Named("Hire" + job).OnClick(&tools, hire);
    const auto dismissButton =
        kit::DangerButton(place, "Dismiss").Size(0, 0).Stretch().Named("Dismiss" + job).OnClick(&tools, dismiss);
    return {hireButton.node, dismissButton.node, salary.label};
}
}

void BuildToolPanel(Node& layer, const ScreenWiring& wiring)
{
    using Manager = MechanicSelectionManager;
    Manager& tools = wiring.tools;
    const auto dialog = kit::Dialog(layer, {.title = "Tools", .icon = "handyman", .width = 900}).Hidden();
    dialog.close.Named("Close").OnClick(&tools, &Manager::Toogle_Panel_MechanicSelectionForSure);
    tools.Panel_MechanicSelection = dialog.node;

    const auto row = kit::Row(dialog.body, {.gap = 16});
    tools.Button_Free = ToolButton(row, tools, 1, "Free Hands", "hand");
    tools.Button_Build = ToolButton(row, tools, 2, "Build", "hammer");
    tools.Button_CallShipment = ToolButton(row, tools, 3, "Order Boxes", "box");
    tools.Button_Clean = ToolButton(row, tools, 4, "Clean", "broom");

    const auto staff = kit::Row(dialog.body, {.gap = 16});
    const Offer cashier = StaffCard(staff, tools, "Cashier", "point_of_sale", &Manager::Click_Button_Hire_Cashier,
                                    &Manager::Click_Button_Dismiss_Cashier);
    const Offer cleaner = StaffCard(staff, tools, "Cleaner", "cleaning_services", &Manager::Click_Button_Hire_Cleaner,
                                    &Manager::Click_Button_Dismiss_Cleaner);

    GameCanvas& hud = wiring.hud;
    // The hud gets the buttons' nodes rather than the buttons, so it can show or hide each one
    // whole.
    hud.Button_Hire_Cashier = cashier.hire;
    hud.Button_Hire_Cashier_Remover = cashier.dismiss;
    hud.Button_Hire_Cashier_SalaryText = cashier.salary;
    hud.Button_Hire_Cleaner = cleaner.hire;
    hud.Button_Hire_Cleaner_Remover = cleaner.dismiss;
    hud.Button_Hire_Cleaner_SalaryText = cleaner.salary;
}

}
