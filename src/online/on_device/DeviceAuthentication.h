#pragma once

#include "online/IAuthentication.h"
#include "online/on_device/DeviceBackend.h"

namespace online
{

/// Anonymous accounts. The other ways of signing in have no provider on this device, and fail.
class DeviceAuthentication final : public IAuthentication
{
public:
    explicit DeviceAuthentication(DeviceBackend& backend) : _backend(backend) {}

    engine::Task<> SignInAnonymously() override;
    engine::Task<> SignInWithGameServices(std::string) override { return Refuse("game-services"); }
    engine::Task<> SignInWithApple(std::string) override { return Refuse("Apple"); }
    void SignOut(bool clearCredentials) override;
    std::string PlayerId() const override { return _playerId; }
    std::optional<PlayerInfo> GetPlayerInfo() const override;

    /// Ends the session as a server would.
    void Expire();

private:
    engine::Task<> Refuse(std::string provider);
    std::string RememberedAccount();

    DeviceBackend& _backend;
    std::string _playerId;
    /// The account whose credentials the device holds: unknown until read, empty for none.
    std::optional<std::string> _remembered;
    int _accountsMade = 0;
};

}
