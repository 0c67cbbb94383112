#include "floor/FloorTest.h"

namespace
{

class BoxTest : public FloorTest
{
protected:
    BoxTest() { Boot(); }

    /// Degrees between the left flap and that turn of it.
    static float FlapOff(const InteractableProductsBox& box, float pitch)
    {
        return glm::degrees(glm::angle(glm::inverse(Euler(pitch, 0, 0)) * box.boxCapLeft->LocalRotation()));
    }
};

TEST_F(BoxTest, TheLidEndsAsTheLastActionLeftItHoweverQuickTheActions)
{
    const auto box = AddOpenBox(Cereal);
    RunFor(1);
    EXPECT_LT(FlapOff(*box, 250), 0.5f);
    // Opened and closed again that soon, or the other way round.
    for (const double after : {0.0, 1 / 60.0, 0.05, 0.1, 0.25, 1.0})
        for (const bool isOpen : {false, true})
        {
            box->isOpen.Set(isOpen);
            RunFor(1);
            box->isOpen.Set(!isOpen);
            RunFor(after);
            box->isOpen.Set(isOpen);
            RunFor(1);
            EXPECT_LT(FlapOff(*box, isOpen ? 250 : 0), 0.5f) << after << " s, then " << (isOpen ? "open" : "closed");
        }
}

}
