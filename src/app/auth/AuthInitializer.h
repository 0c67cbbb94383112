#pragma once

#include "app/Namespaces.h"
#include "app/auth/IAuth.h"
#include "app/startup/IInitializable.h"
#include "online/RequestFailed.h"

class RemoteConfigSystem;

namespace Services::AuthService
{

/// The sign-in screen. It holds the start until the player is signed in or plays offline, then starts loading the save.
class AuthInitializer : public Behaviour, public IInitializable
{
public:
    static constexpr const char* PREF_SAVE_KEY = "auth";

    void Construct(RemoteConfigSystem& remoteConfigSystem, SaveLoadService::SaveLoadService& saveLoadService);
    Task<> Initialize() override;

    void AnonAuth();
    void GoogleAuth();
    void AppleAuth();
    void OfflineAuth();

    /// Through whom the player is signed in, for analytics.
    static std::string GetLoginProviderName();

    /// May be left empty.
    Ref<Node> errorPopUp;
    /// Hidden while the automatic sign-in runs.
    Ref<Node> hiddenGroup;

private:
    Task<> AutoAuthenticate();
    /// An error of the attempt fails this task. Nobody waits for a button's attempt, so its error reaches the log
    /// there as well.
    Task<> CallSpecialAuth(std::shared_ptr<IAuth> authMethod);
    void OnSignIn();
    void OnSignFailed(const online::RequestFailed& err);
    void OnSignExired();
    void ShowError();
    void LeaveScreen();

    std::shared_ptr<IAuth> _authMethod;
    bool _isInitialized = false;
    RemoteConfigSystem* _remoteConfigSystem = nullptr;
    SaveLoadService::SaveLoadService* _saveLoadService = nullptr;
};

}
