/*
 * Reads the supplier's offers from the data asset and turns them into definitions that can be
 * bought and built. Each offer becomes equipment with a recipe, a function that dresses a node and
 * adds its components. A product becomes two entries: the product itself, and a box of it among
 * the equipment.
 */
#include "second_game/scenes/Catalogue.h"

#include "engine/core/DataAsset.h"
#include "engine/core/Decimal.h"
#include "engine/core/Json.h"
#include "engine/render/Texture.h"
#include "second_game/game/Tags.h"
#include "second_game/scenes/EquipmentTemplates.h"
#include "second_game/scenes/Pieces.h"

namespace Quendal
{

namespace
{
constexpr int ProductsPerBox = 12;

// One shape serves both equipment and products. Define does not read cost; it counts for products
// only. The model is also the file name of the picture.
struct Offer
{
    std::string name, model;
    /// For a product: what a customer pays at first, and what the shop pays.
    int price = 0, cost = 0;
    int experience = 0;
    JSON_FIELDS(name, model, price, cost, experience)
};

struct Offers
{
    std::vector<Offer> shelves, registers, decorations, posters, products;
    JSON_FIELDS(shelves, registers, decorations, posters, products)
};

EquipmentDefinition Define(const Offer& offer, EquipmentType type, EquipmentRole role, std::function<void(Node&)> build)
{
    // Designated initialisers have to follow the order in which EquipmentDefinition declares its
    // fields.
    return {.Name = offer.name,
            .equipmentType = type,
            .role = role,
            .Price = offer.price,
            .Experience = offer.experience,
            .ImageSprite = Texture::Load(fmt::format("pictures/quendal/equipment/{0}.png", offer.model)),
            .recipe = {offer.name, std::move(build)}};
}
}

Catalogue Catalogue::Load()
{
    const Offers& offers = DataAsset::Get<Offers>("Configurations/Quendal/Catalogue");
    Catalogue catalogue;
    // The inner builder copies offer and furnish with [=], because it is kept in the recipe beyond
    // this loop and this call.
    const auto list = [&](const std::vector<Offer>& group, EquipmentType type, EquipmentRole role, auto furnish) {
        for (const Offer& offer : group)
            catalogue.equipment.push_back(
                Define(offer, type, role, [=](Node& node) { furnish(Dress(node, offer.model)); }));
    };
    // Shelves, registers and decorations share one type, and the role tells the first two apart.
    // Decorations and posters share a role and differ in type.
    list(offers.shelves, EquipmentType::Decoration, EquipmentRole::Shelf, BuildShelf);
    list(offers.registers, EquipmentType::Decoration, EquipmentRole::Register, BuildRegister);
    list(offers.decorations, EquipmentType::Decoration, EquipmentRole::Ornament, BuildDecoration);
    list(offers.posters, EquipmentType::Poster, EquipmentRole::Ornament, BuildPoster);

    for (const Offer& offer : offers.products)
    {
        const ProductDefinition product{.Name = offer.name,
                                        .BuyingPrice = offer.cost,
                                        .SellingPrice = offer.price,
                                        .sprite = Texture::Load(fmt::format("pictures/products/{0}.png", offer.model)),
                                        .recipe = {offer.name, [offer](Node& node) {
                                                       Dress(node, "products/" + offer.model).tag = Tags::Sellable;
                                                   }}};
        // The box is an offer made up here. A product "Milk" with a cost of 3 gives "Milk Box" at
        // 3 * 12 = 36. It takes its picture from the product's model name, while its body is the
        // common orderBox model.
        const Offer box{.name = offer.name + " Box",
                        .model = offer.model,
                        .price = offer.cost * ProductsPerBox,
                        .experience = offer.experience};
        catalogue.products.push_back(product);
        // The box's builder holds its own copy of the product, as the local one ends with this
        // pass of the loop.
        catalogue.equipment.push_back(Define(box, EquipmentType::Sellable, EquipmentRole::Goods, [product](Node& node) {
            BuildOrderBox(Dress(node, "orderBox"), product);
        }));
    }
    return catalogue;
}

std::vector<std::string> Catalogue::Names() const
{
    // A product appears twice, as "Milk Box" among the equipment and as "Milk" after it; the
    // suffix keeps the two keys apart. Renaming an offer in the data changes its key.
    std::vector<std::string> names;
    for (const EquipmentDefinition& definition : equipment)
        names.push_back(definition.Name);
    for (const ProductDefinition& definition : products)
        names.push_back(definition.Name);
    return names;
}

}
