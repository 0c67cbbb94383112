/*
 * Leads the start of the game through sign-in. Initialize subscribes to the sign-in events, tries
 * the automatic sign-in and then waits, while the buttons may start attempts of their own. The
 * attempts do not report success directly: OnSignIn or the offline choice calls LeaveScreen, whose
 * flag lets Initialize go on to the remote configuration and the save.
 */
#include "app/auth/AuthInitializer.h"

#include "app/auth/AuthMethods.h"
#include "app/save/SaveLoadService.h"
#include "app/services/RemoteConfigSystem.h"
#include "online/Online.h"

namespace Services::AuthService
{

void AuthInitializer::Construct(RemoteConfigSystem& remoteConfigSystem,
                                SaveLoadService::SaveLoadService& saveLoadService)
{
    _remoteConfigSystem = &remoteConfigSystem;
    _saveLoadService = &saveLoadService;
}

Task<> AuthInitializer::Initialize()
{
    online::IAuthentication& authentication = online::Authentication();
    // Subscribed before an attempt is started below, so that its outcome is not missed.
    authentication.OnSignedIn.Subscribe(this, &AuthInitializer::OnSignIn);
    authentication.OnSignInFailed.Subscribe(this, &AuthInitializer::OnSignFailed);
    authentication.OnExpired.Subscribe(this, &AuthInitializer::OnSignExired);

    // The flag is part of the condition so that choosing offline play ends the wait even if the
    // online services never come up.
    co_await WaitUntil([this] { return online::IsInitialized() || _isInitialized; });
    if (online::IsInitialized())
        AutoAuthenticate();
    co_await WaitUntil([this] { return _isInitialized; });

    Log::Info("Auth initialized");
    _remoteConfigSystem->InitializeAfterAuth();
    _saveLoadService->Initialize();
    IsInited = true;
}

void AuthInitializer::AnonAuth()
{
    CallSpecialAuth(std::make_shared<AnonimousAuth>());
}

void AuthInitializer::GoogleAuth()
{
    CallSpecialAuth(std::make_shared<::GoogleAuth>());
}

void AuthInitializer::AppleAuth()
{
    CallSpecialAuth(std::make_shared<::AppleAuth>());
}

void AuthInitializer::OfflineAuth()
{
    LeaveScreen();
}

std::string AuthInitializer::GetLoginProviderName()
{
    const auto info = online::Authentication().GetPlayerInfo();
    if (!info)
        return "unknown";
    // The first id that is not empty wins, so a player with both a Google and an Apple id counts
    // as "google".
    const std::pair<std::string_view, const char*> providers[] = {
        {info->googleId, "google"}, {info->appleId, "apple"},        {info->facebookId, "facebook"},
        {info->steamId, "steam"},   {info->ownAccountId, "account"}, {info->customId, "custom"}};
    for (const auto& [id, name] : providers)
        if (!id.empty())
            return name;
    return info->openIdTypes.empty() ? "unknown" : info->openIdTypes.front();
}

Task<> AuthInitializer::AutoAuthenticate()
{
    hiddenGroup->SetActive(false);
    co_await CallSpecialAuth(std::make_shared<AutoGooglePlayAuth>());
    hiddenGroup->SetActive(true);
}

Task<> AuthInitializer::CallSpecialAuth(std::shared_ptr<IAuth> authMethod)
{
    // The coroutine holds its own copy of the pointer, so the attempt outlives the await even if
    // another button replaces this field meanwhile.
    _authMethod = authMethod;
    co_await authMethod->CallAuth();
}

void AuthInitializer::OnSignIn()
{
    Log::Info("PlayerID: {}", online::Authentication().PlayerId());
    LeaveScreen();
}

void AuthInitializer::OnSignFailed(const online::RequestFailed& err)
{
    ShowError();
    Log::Error("{}", err.what());
}

void AuthInitializer::OnSignExired()
{
    ShowError();
    Log::Info("Player session could not be refreshed and expired.");
}

void AuthInitializer::ShowError()
{
    if (errorPopUp)
        errorPopUp->SetActive(true);
}

void AuthInitializer::LeaveScreen()
{
    node->SetActive(false);
    // Releases the waits in Initialize.
    _isInitialized = true;
}

}
