#include "characters/avatars/NpcIndicator.h"

#include "app/timer/Bar.h"
#include "engine/render/Camera.h"

void NpcIndicator::OnCreate()
{
    SetSprite(nullptr);
    DisableBar();
    node->SetLocalPosition(_defaultPosition);
}

void NpcIndicator::SetSprite(TexturePtr sprite)
{
    indicator->SetActive(sprite != nullptr);
    indicatorImage->texture = std::move(sprite);
}

void NpcIndicator::SetBarValue(float partValue)
{
    bar->OnValueChanged(partValue);
    bar->node->SetActive(partValue > 0);
}

void NpcIndicator::OnLateUpdate()
{
    if (!indicator->IsActive() && !bar->node->IsActive())
        return;
    if (const Ref<Camera> camera = Camera::Main())
        node->SetRotation(camera->node->Rotation());
}
