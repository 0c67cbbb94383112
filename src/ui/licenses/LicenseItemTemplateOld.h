/*
 * Keeps a licence row whose button is still connected when the row is created, although a click
 * changes nothing because the handler is empty.
 */
#pragma once

#include "app/Namespaces.h"
#include "engine/Engine.h"
#include "engine/widgets/controls/Button.h"

namespace engine
{
class Label;
}

namespace UI::License
{

/// The earlier licence row, which sells nothing any more.
class LicenseItemTemplateOld : public Behaviour
{
public:
    void TryBuy() {}
    void Buy() {}

    Ref<Button> buttonUnlock;
    std::vector<Ref<PreviewUnlockTemplate>> previewUnlockTemplates;
    Ref<Label> priceText;

private:
    void OnCreate() override { buttonUnlock->OnClick.Subscribe(this, &LicenseItemTemplateOld::TryBuy); }
};

}
