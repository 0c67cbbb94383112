/*
 * Plays the shop through its own buttons and reads the results from labels, the balance and the
 * floor's texture. Tests open a page, set the money or the level, click, and compare; some then
 * restart to see what was saved. Cards and rows are looked up by key rather than by position, so
 * the order of the lists does not matter. Further tests hold the texts to their limits: the same
 * style for every price, and readable names in every language.
 */
#include "app/localization/Localization.h"
#include "app/localization/LocalizationSystem.h"
#include "economy/customization/CustomizationModule.h"
#include "economy/products/StoreProductConfigs.h"
#include "engine/render/Model.h"
#include "engine/widgets/Image.h"
#include "floor/delivery/DeliveryModule.h"
#include "ui/HudTest.h"
#include "ui/customization/CustomizationItemTemplate.h"
#include "ui/customization/CustomizationNameReciver.h"
#include "ui/hud/DeliveryUISubscriber.h"
#include "ui/licenses/UIProgressLevelValue.h"
#include "ui/offers/AdsDonateTemplate.h"
#include "ui/shop/BuyListViewer.h"
#include "ui/shop/UIBuyListTemplate.h"
#include "ui/shop/UIShop.h"
#include "ui/shop/UIShopProductTemplate.h"
#include "ui/windows/UIManager.h"

class ShopTest : public HudTest
{
protected:
    // Boots the game as well, so a test calls this once per run and again after Restart(). Money
    // and level are set afterwards, on the running game.
    static void OpenShop(std::string_view page)
    {
        Boot();
        RunFor(2.1);
        Service<UIManager>().SetNewState("UIShopState");
        Click(Find<UIShop>().GetWindowByAlies(page)->openButton);
    }
    static UIShopProductTemplate& Card(std::string_view name)
    {
        // Has to find hidden cards too: the licence test asks for the Milk card while its node is
        // inactive.
        return FindWhere<UIShopProductTemplate>([&](const auto& card) { return card.Product().localizeKey == name; });
    }
    // Licences and skins share this row type, so one lookup by id serves both pages.
    static UILicenseItemTemplate& Row(std::string_view id)
    {
        return FindWhere<UILicenseItemTemplate>([&](const auto& row) { return row.LicenseItem.id == id; });
    }
    static std::string Says(std::string_view id) { return Row(id).buttonStateLocalizedText->GetLangData(); }
    static std::string FloorSkin()
    {
        // Reads the material of the loaded model itself. This works only as long as Load hands
        // back the same model that the shop repaints.
        return Model::Load("models/store.glb")->FindMaterial("FloorSkin")->texture->Name();
    }
};

TEST_F(ShopTest, TheCartAddsUpAndIsPaidOnlyWhenTheMoneyCoversIt)
{
    OpenShop("Shop");
    auto& pasta = Card("Pasta");
    auto& cart = Find<BuyListViewer>();
    // The count on the card does not go below one. Minus therefore leaves 1 to be added, and plus
    // then makes it 2, which gives the 3 expected in the cart.
    Click(pasta.minusCountButton);
    Click(pasta.collectToListButton);
    Click(pasta.plusCountButton);
    Click(pasta.collectToListButton);
    Click(Card("Cereal").collectToListButton);
    ASSERT_EQ(cart.buyLists.Count(), 2);
    EXPECT_EQ(cart.buyLists.At(pasta.Product())->countText->Text(), "3");
    // Three Pasta at 4.5 make 13.5, and one Cereal adds 6.
    EXPECT_EQ(cart.totalPriceText->Text(), "19.5");

    // Taking away the last piece removes the whole row, which is why the cart counts one list
    // further down.
    Click(cart.buyLists.At(Card("Cereal").Product())->minusButton);
    EXPECT_EQ(cart.totalPriceText->Text(), "13.5");

    // Half a unit short of 13.5: nothing may be taken, and the cart must stay as it is.
    SetMoney(13);
    Click(cart.buyButton);
    EXPECT_EQ(Money(), 13);
    EXPECT_EQ(cart.buyLists.Count(), 1);

    SetMoney(14);
    Click(cart.buyButton);
    Step();
    // 14 - 13.5 leaves 0.5, which a float holds exactly, so the comparison needs no tolerance.
    EXPECT_EQ(Money(), Decimal(0.5f));
    EXPECT_EQ(cart.content->ChildCount(), 0);
    const auto& panel = Find<DeliveryUISubscriber>();
    EXPECT_TRUE(panel.activeObject->IsActive());
    EXPECT_EQ(panel.productsCountText->Text(), "x12");
    EXPECT_EQ(panel.ordersInQueueCount->Text(), "#1");
    EXPECT_TRUE(RunUntil([&] { return !panel.activeObject->IsActive(); }, 20));
}

TEST_F(ShopTest, ALicenceNeedsItsLevelItsForerunnerAndItsPrice)
{
    OpenShop("Licenses");
    auto& dairy = Row("License_Dairy");
    EXPECT_TRUE(Row("License_Snacks").buyButton->interactable);
    EXPECT_FALSE(dairy.buyButton->interactable);
    ReachLevel(2);
    // The level alone is not enough, as the Snacks licence has to be owned first.
    EXPECT_FALSE(dairy.buyButton->interactable);

    // One short of the price of 100. The sign of a purchase is the product's card, which stays
    // hidden until its licence is owned.
    SetMoney(99);
    Click(Row("License_Snacks").buyButton);
    EXPECT_FALSE(Card("Chips").node->IsActive());

    SetMoney(100);
    Click(Row("License_Snacks").buyButton);
    EXPECT_EQ(Money(), 0);
    EXPECT_TRUE(Card("Chips").node->IsActive());
    EXPECT_FALSE(Card("Milk").node->IsActive());
    // The balance is 0 here, so being clickable depends on the level and the forerunner, not on
    // the money.
    EXPECT_TRUE(dairy.buyButton->interactable);

    Restart();
    // The rows found before Restart() belong to the earlier run, so everything is looked up again
    // from here on.
    OpenShop("Licenses");
    EXPECT_EQ(Says("License_Snacks"), "Owned");
    EXPECT_TRUE(Card("Chips").node->IsActive());
}

/// Those that cost more than there is look like the others: only the button's state tells them apart.
TEST_F(ShopTest, EveryLicencePriceIsWrittenInTheSameLetters)
{
    OpenShop("Licenses");
    SetMoney(700);
    const auto rows = Scenes::FindAll<UILicenseItemTemplate>();
    ASSERT_FALSE(rows.empty());
    // Gathers what makes a price look different, including the size it was shrunk to in order to
    // fit. The tuple holds copies, so it may outlive the style reference.
    const auto letters = [](Label& price) {
        const TextStyle& style = price.Style();
        return std::tuple(style.size, style.outline.a, style.color, price.FittedSize());
    };
    // Comparing each row with the first is enough to show that all are alike. The check for an
    // empty list above keeps rows[0] valid.
    for (const auto& row : rows)
    {
        EXPECT_EQ(letters(*row->price), letters(*rows[0]->price)) << row->price->Text();
    }
}

TEST_F(ShopTest, ASkinKeepsItsLockIsPaidOnceAndCanAlwaysBeChosenAgain)
{
    OpenShop("Style");
    auto& oak = dynamic_cast<CustomizationItemTemplate&>(Row("Skin_FloorOak"));
    EXPECT_FALSE(oak.buyButton->interactable);
    EXPECT_EQ(oak.buyButton->node->Require<Image>().color, oak.unselected); // Not owned, yet a skin of the floor.
    ReachLevel(2);
    // One click both buys the skin and lays it, so the texture changes without a second choice.
    Click(Row("Skin_FloorOak").buyButton);
    EXPECT_EQ(FloorSkin(), "pictures/skins/floor_oak.png");
    EXPECT_EQ(Says("Skin_FloorCream"), "Choose");

    Click(Row("Skin_FloorCream").buyButton);
    EXPECT_EQ(FloorSkin(), "pictures/skins/floor_cream.png");
    // Reaching a level rewrites the labels, and the oak floor now reads as owned. Its button must
    // still choose it after the page has been left and opened again.
    ReachLevel(3);
    EXPECT_EQ(Says("Skin_FloorOak"), "Owned");
    Click(Find<UIShop>().GetWindowByAlies("Shop")->openButton);
    Click(Find<UIShop>().GetWindowByAlies("Style")->openButton);
    Click(Row("Skin_FloorOak").buyButton);
    EXPECT_EQ(Says("Skin_FloorOak"), "In use");
    // Only the first click on the oak floor costs its 150. The cream floor and the return to oak
    // are free.
    EXPECT_EQ(Money(), 1000 - 150);

    Restart();
    // The shop is not opened this time: booting alone has to lay the saved skin.
    Boot();
    EXPECT_EQ(FloorSkin(), "pictures/skins/floor_oak.png");
}

TEST_F(ShopTest, ARenameIsPaidForAndLimitedInLength)
{
    OpenShop("Style");
    const auto& panel = Find<CustomizationNameReciver>();
    // A reference to the live setting, so each check below sees the current name.
    const auto& name = CustomizationConfigurationSO::Instance().customizationName.Name;
    EXPECT_FALSE(panel.saveButton->interactable);
    panel.nameInputField->SetText(std::string(100, 'a'));

    SetMoney(99);
    Click(panel.saveButton);
    EXPECT_EQ(name.Value(), "Velmora");

    SetMoney(250);
    Click(panel.saveButton);
    // The second click finds the name already saved and must not charge again: 250 - 100 = 150. Of
    // the 100 letters, 18 are kept.
    Click(panel.saveButton);
    EXPECT_EQ(name.Value(), std::string(18, 'a'));
    EXPECT_EQ(Money(), 150);
}

TEST_F(ShopTest, OffersAndLevelMarkersKeepTheirWordsInEveryLanguage)
{
    const auto shown = [] {
        // Search::All takes in inactive nodes as well, since the level markers are still read
        // after the donate window has taken over.
        const auto markers = Scenes::FindAll<UI::License::UIProgressLevelValue>(Search::All);
        const auto offers = Scenes::FindAll<AdsDonateTemplate>(Search::All);
        return std::pair{markers.back()->levelText->Text(),
                         offers.at(0)->selectButton->node->GetInTree<Label>(Search::All)->Text()};
    };
    OpenShop("Licenses");
    RunFor(0.5);
    Service<UIManager>().SetNewState("UIDonateState");
    RunFor(0.5);
    EXPECT_EQ(shown(), (std::pair<std::string, std::string>("lvl 15", "Free")));
    // The texts are read with no frame in between, so they must be right as soon as the language
    // changes.
    LocalizationSystem::SetLanguage("Spanish.json");
    EXPECT_EQ(shown(), (std::pair<std::string, std::string>("lvl 15", "Free")));
}

TEST_F(ShopTest, AnOfferShowsOnlyTheRewardsThatItGivesWithTheirIcons)
{
    Boot();
    Service<UIManager>().SetNewState("UIDonateState");
    RunFor(0.5);
    const AdsDonateTemplate& cash = *Scenes::FindAll<AdsDonateTemplate>(Search::All).at(0);
    // Relies on the icon being the first child of its amount's label.
    const auto iconOf = [](const Ref<Label>& amount) { return amount->node->Children().at(0); };
    EXPECT_EQ(cash.softCurrencyText->Text(), "150");
    EXPECT_TRUE(iconOf(cash.softCurrencyText)->IsActiveInHierarchy());
    // An unused reward must hide its label and its icon alike, or a picture would stand there
    // without a number.
    for (const Ref<Label>& nothing : {cash.hardCurrencyText, cash.expCurrency})
    {
        EXPECT_FALSE(nothing->node->IsActiveInHierarchy());
        EXPECT_FALSE(iconOf(nothing)->IsActiveInHierarchy());
    }
}

/// A long name takes two lines rather than shrinking by more than a fifth.
TEST_F(ShopTest, EveryNameOnTheOrderPageIsReadableInEveryLanguage)
{
    OpenShop("Shop");
    for (const std::string tab : {"Shop/Goods", "Shop/Racks"})
    {
        Scenes::FindNode(tab)->Require<Toggle>().SetOn(true);
        // Goes through every language file there is, so a new translation is checked without a
        // change here.
        for (const std::string& language : LocalizationSystem::LocalizationFileNames())
        {
            LocalizationSystem::SetLanguage(language);
            RunFor(0.2);
            for (const auto& card : Scenes::FindAll<UIShopProductTemplate>())
            {
                Label& name = card->nameLocalizationText->node->Require<Label>();
                // With a style size of 30, for example, the fitted size may not fall below 24.
                EXPECT_GE(name.FittedSize(), name.Style().size * 0.8f) << language << ": " << name.Text();
                EXPECT_FALSE(name.Overflows()) << language << ": " << name.Text();
            }
        }
    }
}
