/*
 * Builds the windows for daily quests and for offers. Each window holds an empty container and a
 * template; the component on the dialog, QuestUI or DonateUIManager, gets both, and the rows or
 * cards are built through the template's function. Such a builder puts its own component on the
 * root and connects it to the still empty texts, pictures and buttons.
 */
#include "scenes/hud/HudParts.h"
#include "scenes/hud/HudWindows.h"
#include "ui/offers/AdsDonateTemplate.h"
#include "ui/offers/DonateUIManager.h"
#include "ui/quests/QuestElement.h"
#include "ui/quests/QuestUI.h"

namespace hud
{
namespace
{

void BuildQuestRow(Node& root)
{
    const auto card = kit::CardRow(kit::On(root), {.gap = 16, .padding = {20, 11}});
    auto& row = root.Add<QuestElement>();
    const auto task = kit::Column(card, {.gap = 4}).Grow();
    row.titleText = kit::Text(task, {}, TextStyles::Heading.Sized(24)).Height(36).label;
    const auto bar = kit::ProgressBar(task, 0, Palette::Forest);
    row.progressFillImage = Gauge(bar);
    row.progressText = bar.label;
    row.rewardText = kit::Chip(card, SoftIcon, {}).Width(104).label;
    constexpr float ClaimWidth = 200;
    const auto claim = gamekit::PrimaryButton(card, "Quests/Claim", "redeem").Width(ClaimWidth);
    row.claimButton = claim.button;
    // Mask and check mark come last, so that they lie over the row's other contents, and the mark
    // comes after the mask so that it is not dimmed.
    row.CompletedMask = kit::Shape(card, Palette::Cream.WithAlpha(0.6f), {.radius = 20}).Stretch().node;
    // As wide as the claim button and 20 from the right, which is the card's own padding, so it
    // covers the button exactly.
    const auto done =
        kit::Shape(card, Palette::Leaf, {.radius = 20}).At(Anchor::Right, {20, 0}).Size(ClaimWidth, kit::ThumbSize);
    kit::Icon(done, "check", 52, Palette::White);
    row.completionIcon = done.node;
}

// The icon is 30 wide and starts this far left of its amount, which leaves 4 between the two.
constexpr float RewardIconSpace = 34;

/// A reward's amount. Its icon lies inside the amount's own object, so that a reward of nothing hides both.
Ref<Label> AddReward(kit::Slot rewards, std::string_view icon)
{
    const auto amount = kit::Text(rewards, {}, TextStyles::Heading.Sized(20)).Height(38);
    kit::Icon(amount, icon, 30).At(Anchor::Left, {-RewardIconSpace, 0});
    return amount.label;
}

void BuildOfferCard(Node& root)
{
    const auto card = kit::Card(kit::On(root), {.gap = 10, .padding = 14});
    auto& offer = root.Add<AdsDonateTemplate>();
    offer.itemImage = kit::Picture(kit::Shape(card, Palette::Ice).Height(176), {}, 156).image;
    offer.localizationName = KeyedText(kit::Text(card, {}, TextStyles::Heading.Sized(24).Centered()).Height(36));
    // The icons take no room in the row, so the gap includes theirs: of 14 + 34 = 48, 14 stay free
    // between one amount and the next icon. The left padding does the same for the first icon.
    const auto rewards =
        kit::Row(card, {.gap = 14 + RewardIconSpace, .padding = {RewardIconSpace, 0, 0, 0}, .align = Align::Center})
            .Height(38);
    offer.softCurrencyText = AddReward(rewards, SoftIcon);
    offer.hardCurrencyText = AddReward(rewards, HardIcon);
    offer.expCurrency = AddReward(rewards, ExperienceIcon);
    const auto select =
        gamekit::Clicking(kit::TextButton(card, {}, "pictures/icons/video.png", Palette::Accent)).Named("TakeOffer");
    offer.selectButton = select.button;
    // The price is the caption of the button itself, beside the video icon.
    offer.priceText = select.label;
}

}

void AddQuestWindow(kit::Slot windows)
{
    const auto dialog = StateWindow(
        windows, UIStateType::UIDailyQuestState,
        {.title = "Quests/Title", .icon = "assignment", .width = 940, .height = 668, .color = Palette::Blue});
    SoftBalance(dialog.header);
    auto& list = dialog.node->Add<QuestUI>();
    list.questsContainer = kit::ScrollList(dialog.body, 10).content.node;
    list.questPrefab = {"QuestRow", BuildQuestRow};
}

void AddOfferWindow(kit::Slot windows)
{
    const auto dialog =
        StateWindow(windows, UIStateType::UIDonateState,
                    {.title = "Offers/Title", .icon = "card_giftcard", .width = 1200, .color = Palette::Berry});
    SoftBalance(dialog.header);
    HardBalance(dialog.header);
    auto& offers = dialog.node->Add<DonateUIManager>();
    // Four columns of 260 take 1040 of the dialog's width of 1200; the rest is left for gaps and
    // padding.
    offers.content = kit::Grid(dialog.body, {.size = {260, 380}, .columns = 4}).node;
    offers.adsItemTemplate = {"OfferCard", BuildOfferCard};
}

}
