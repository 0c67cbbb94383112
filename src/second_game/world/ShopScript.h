#pragma once

#include "engine/Engine.h"
#include "engine/physics/Collider.h"
#include "engine/render/MeshRenderer.h"
#include "engine/widgets/text/Label.h"

namespace Quendal
{

/// A building to rent, with a sign to name and colour.
class ShopScript final : public Behaviour
{
public:
    static constexpr std::string_view DefaultName = "SHOP";

    void TryToRentTheShop();
    void BuyAndSaveDetails();
    void CheckDayTime();
    void SetSignColor(Color color);

    int ShopID = 0;
    std::string ShopName;
    Color SignColor = Colors::Blue;
    bool isRented = false;
    int RentPrice = 0;
    /// Needed to rent, not spent.
    int RentExperience = 1;
    Ref<Collider> collider;
    Ref<Label> Text_ShopSign;
    Ref<MeshRenderer> rendererSign;
    /// Looks at the sign while it is being named.
    Ref<Node> camera;
    Ref<Node> keys;
    Ref<Node> ShopLight;

private:
    void OnStart() override;
    void ShowRented();
    std::string KeyFor(const std::string& stem) const { return stem + std::to_string(ShopID); }
};

}
