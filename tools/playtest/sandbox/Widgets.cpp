/*
 * Plays through the widget gallery with simulated fingers, mouse and keys, and checks how each
 * part responds. WorkWidgets builds the gallery and then visits the HUD, the controls, the shop
 * and the texts in that order, since each page has to be opened before it can be touched. Look
 * takes the screenshots along the way and checks the labels at the same time.
 */
#include "engine/widgets/Widgets.h"
#include "engine/scene/Screen.h"
#include "playtest/sandbox/Sandbox.h"
#include "playtest/sandbox/WidgetGallery.h"

namespace playtest::sandbox
{

namespace
{

// Checks each visible label before the shot, so overflowing text is reported by its own words and
// not only seen in a picture.
void Look(Playtest& test, std::string_view name)
{
    for (const Ref<Label>& label : Widgets::VisibleLabels())
        test.Expect(!label->Overflows(), "\"{0}\" to fit its rectangle", label->Text());
    test.Shot(name);
}

void WorkHud(Playtest& test, Hands& hands, const WidgetGallery& gallery)
{
    // The handler below writes to a local variable, so its subscription is tied to a Scope in the
    // same function.
    Scope listening;
    Vec2 looked;
    gallery.lookArea.widget->parts.target->OnDrag.Subscribe(listening,
                                                            [&](const PointerEvent& drag) { looked += drag.delta; });

    const Rect stick = gallery.stick.widget->ScreenRect();
    hands.Touch(stick.Center(), 1);
    // Sliding from the centre to the corner leans the stick equally on both axes, hence the
    // expected direction of about (0.71, 0.71). Finger 1 stays down while fingers 2 and 3 act,
    // which proves that they do not disturb each other.
    hands.Slide(stick.max, 1);
    hands.Drag(Screen::Center(), Screen::Center() + Vec2(100, 0), 0.2, 2);
    hands.Tap(*gallery.use.widget, 3);
    test.Wait(0.6);
    test.Expect(glm::distance(gallery.stick.joystick->Direction(), Normalized(Vec2(1))) < 0.01f, "the stick to lean");
    // The finger moves 100 to the right; asking for 80 leaves room for movement that is not
    // reported as a drag.
    test.Expect(looked.x > 80, "a second finger to look around");
    test.Expect(gallery.coins.particles->ParticleCount() > 0, "a third finger to let coins fly");
    Look(test, "widgets-hud");

    hands.Lift(1);
    test.Until("the coins to land", [&] { return gallery.coins.particles->ParticleCount() == 0; });
    test.Expect(gallery.stick.joystick->Direction() == Vec2(0), "the stick to spring back");
}

void WorkControls(Playtest& test, Hands& hands, const WidgetGallery& gallery)
{
    Scope listening;
    int clicks = 0;
    for (const auto& button : {gallery.primary, gallery.disabled})
    {
        button.OnClick(listening, [&] { ++clicks; });
        hands.Tap(*button.widget);
    }
    // Both buttons were tapped and share one counter, so 2 would mean that the disabled one
    // clicked, and 0 that neither did.
    test.Expect(clicks == 1, "only the enabled button to click");

    const Slider& slider = *gallery.slider.slider;
    hands.Drag(slider.ScreenPointOf(3), slider.ScreenPointOf(8));
    test.Expect(std::abs(slider.Value() - 8) < 0.1f, "the slider at 8, not {0}", slider.Value());

    hands.Tap(*gallery.toggle.widget);
    test.Expect(gallery.toggle.toggle->IsOn(), "the switch on");

    hands.Tap(*gallery.dropdown.widget);
    Look(test, "widgets-dropdown");
    // Index 2 is to be "High", the last of the three options, so the value must be 2 as well. The
    // list has to be open by now.
    hands.Tap(*gallery.dropdown.node->GetAllInTree<Button>().at(2)->widget);
    test.Expect(gallery.dropdown.dropdown->Value() == 2 && !gallery.dropdown.dropdown->IsOpen(), "the third option");

    hands.Tap(*gallery.field.widget);
    hands.Type("Лавка 77");
    hands.Press(Key::Backspace);
    // Nothing of "My shop" is left, so typing has to replace the old text. Backspace then takes
    // away one 7.
    test.Expect(gallery.field.field->Text() == "Лавка 7", "the typed name");
    Look(test, "widgets-controls");

    // The finger stays down over a frame and a screenshot, because the pressed look exists only
    // until it lifts.
    hands.Touch(gallery.primary.widget->ScreenRect().Center());
    test.Step();
    test.Expect(gallery.primary.button->IsPressed() && !gallery.field.field->IsFocused(), "a press to end the typing");
    Look(test, "widgets-pressed");
    hands.Lift();
    test.Step();
}

void WorkShop(Playtest& test, Hands& hands, const WidgetGallery& gallery)
{
    Scope listening;
    std::vector<size_t> added;
    for (size_t i = 0; i < gallery.addButtons.size(); ++i)
        gallery.addButtons[i].OnClick(listening, [&added, i] { added.push_back(i); });

    const Vec2 start = gallery.addButtons[1].widget->ScreenRect().Center();
    // The distance is 60 canvas units, scaled to screen pixels so that the list scrolls equally
    // far at any resolution.
    hands.Drag(start, start + Vec2(0, 60) * Canvas::Scale());
    test.Until("the list to come to rest", [&] { return !gallery.shop.view->IsMoving(); });
    test.Expect(gallery.shop.view->Offset() > 40 && added.empty(), "a drag from a button to scroll and not to click");
    Look(test, "widgets-shop");

    hands.Tap(*gallery.addButtons.back().widget);
    // No button had clicked before, so the list must hold exactly one index, 15 for the sixteen
    // products.
    test.Expect(added == std::vector{gallery.addButtons.size() - 1}, "the last card to be reached");

    hands.MoveMouse(gallery.shop.widget->ScreenRect().Center());
    // Far more than the list has scrolled, so an offset of exactly 0 also shows that it stops at
    // the top.
    hands.Scroll(20);
    test.Step();
    test.Expect(gallery.shop.view->Offset() == 0, "the wheel to scroll back to the top");
}

}

void WorkWidgets(Playtest& test)
{
    WidgetGallery gallery;
    test.Start([&gallery] { NewNode("Gallery").Build([&](Node& root) { gallery = WidgetGallery::Build(root); }); });
    // One frame passes before any widget is touched, as the hands aim at screen rectangles.
    test.Step();

    Hands hands(test);
    WorkHud(test, hands, gallery);
    hands.Tap(*gallery.open.widget);
    WorkControls(test, hands, gallery);
    hands.Tap(*gallery.shopTab.widget);
    WorkShop(test, hands, gallery);
    hands.Tap(*gallery.textTab.widget);
    Look(test, "widgets-text");
    hands.Tap(*gallery.dialog.close.widget);
    test.Expect(!gallery.dialog.node->IsActive(), "the dialog to close");
}

}
