/*
 * Connects the button's click to a handler that tries the Android store address and then the web
 * address.
 */
#include "ui/settings/RateGameButton.h"

#include "app/config/ProjectConfig.h"
#include "engine/platform/Device.h"
#include "engine/widgets/controls/Button.h"

void RateGameButton::OnStart()
{
    node->Require<Button>().OnClick.Subscribe(this, &RateGameButton::OpenStorePage);
}

void RateGameButton::OpenStorePage()
{
    const auto& links = ProjectConfig::Instance().rateGameLinksRedirect;
    // The web address is used only when the first call returns false.
    if (!Device::OpenUrl(links.AndroidStoreURL))
        Device::OpenUrl(links.FallbackWebURL);
}
