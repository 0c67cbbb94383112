/*
 * Hides icon and bar at creation, then shows or hides each according to the value it is given.
 */
#include "characters/avatars/NpcIndicator.h"

#include "app/timer/Bar.h"

void NpcIndicator::OnCreate()
{
    SetSprite(nullptr);
    DisableBar();
    node->SetLocalPosition(_defaultPosition);
}

void NpcIndicator::SetSprite(TexturePtr sprite)
{
    // The test has to come before the move below, which may leave `sprite` null.
    indicator->SetActive(sprite != nullptr);
    indicatorImage->texture = std::move(sprite);
}

void NpcIndicator::SetBarValue(float partValue)
{
    bar->OnValueChanged(partValue);
    bar->node->SetActive(partValue > 0);
}
