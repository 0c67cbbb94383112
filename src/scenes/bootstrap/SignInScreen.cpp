/*
 * Builds what the player meets first: the store front as a background, a card of sign-in choices
 * over it, and a separate error pop-up. The buttons call methods of one AuthInitializer, which
 * also holds the pop-up and the group of online choices. The next screen is passed on to the store
 * front, which switches it on when it is itself disabled.
 */
#include "scenes/bootstrap/SignInScreen.h"

#include "app/auth/AuthInitializer.h"
#include "scenes/bootstrap/Branding.h"
#include "scenes/bootstrap/StoreFront.h"
#include "scenes/kit/LanguageSelector.h"

/// It stands apart from the sign-in screen, as a session may also expire during play.
static Node& BuildErrorPopUp(Node& root)
{
    const auto screen = kit::Overlay(root, gamekit::Order::Error).Named("SignInError").Hidden();
    const auto dialog = gamekit::Dialog(
        screen,
        {.title = "Start/ErrorTitle", .icon = "cloud_off", .width = 600, .color = Palette::Tomato, .hasClose = false});
    gamekit::Text(dialog.body, "Start/ErrorText", TextStyles::Paragraph.Centered()).Height(110);
    // The handler keeps its own copy of the box, because the local variable is gone by the time
    // anyone clicks.
    gamekit::PrimaryButton(dialog.body, "Start/Ok", "check").OnClick(screen.node, [screen] { screen.Hidden(); });
    return screen;
}

Node& BuildSignInScreen(Node& root, Node& next)
{
    Node& node = root.Child("SignIn");
    auto& auth = node.Add<AuthInitializer>();
    auth.errorPopUp = BuildErrorPopUp(root);
    // Needs a child node of its own: the store front destroys the node it sits on, and would
    // otherwise take AuthInitializer along.
    BuildStoreFront(node.Child("StoreFront"), next);

    const auto screen = kit::Overlay(node, gamekit::Order::SignIn);
    const auto card = kit::Card(screen, {.gap = 14, .padding = {28, 30, 28, 30}}, Palette::Cream)
                          .At(Anchor::Left, {48, 0})
                          .Width(440);
    card.image->style = {.radius = 36, .lip = 6, .shadow = 28};
    Logo(card, 78, Palette::Deep);
    gamekit::Text(card, "Start/Tagline", TextStyles::Body.Centered().Colored(Palette::Slate)).Height(48);

    const auto online = kit::Column(card, {.gap = 14});
    // Holds only the guest and account buttons. The offline button and the language selector are
    // added to the card instead, so they remain when this group is hidden.
    auth.hiddenGroup = online.node;
    gamekit::PrimaryButton(online, "Start/Guest", "play_arrow").Height(88).OnClick(&auth, &AuthInitializer::AnonAuth);
    const auto accounts = kit::Row(online, {.gap = 14});
    gamekit::TextButton(accounts, "Start/Google", "sports_esports", Palette::Tile)
        .Grow()
        .OnClick(&auth, &AuthInitializer::GoogleAuth);
    gamekit::TextButton(accounts, "Start/Apple", "account_circle", Palette::Tile)
        .Grow()
        .OnClick(&auth, &AuthInitializer::AppleAuth);
    gamekit::SecondaryButton(card, "Start/Offline", "cloud_off").OnClick(&auth, &AuthInitializer::OfflineAuth);

    kit::Divider(card);
    gamekit::LanguageSelector(card);
    // Returned for the list of services, where BuildBootstrapScene puts it at the end.
    return node;
}
