#pragma once

#include "engine/core/Event.h"
#include "engine/tasks/Task.h"
#include "online/RequestFailed.h"

namespace online
{

/// The accounts that are linked to a player. An empty id means no such link.
struct PlayerInfo
{
    std::string googleId, appleId, facebookId, steamId, ownAccountId, customId;
    /// The type ids of the OpenID Connect identities.
    std::vector<std::string> openIdTypes;
};

/// A sign-in that fails raises OnSignInFailed and then throws RequestFailed.
class IAuthentication : public engine::Object
{
public:
    virtual engine::Task<> SignInAnonymously() = 0;
    virtual engine::Task<> SignInWithGameServices(std::string serverAccessCode) = 0;
    virtual engine::Task<> SignInWithApple(std::string identityToken) = 0;
    /// While its credentials are kept, the next anonymous sign-in finds the same account.
    virtual void SignOut(bool clearCredentials) = 0;

    /// Empty while nobody is signed in.
    virtual std::string PlayerId() const = 0;
    virtual std::optional<PlayerInfo> GetPlayerInfo() const = 0;
    bool IsSignedIn() const { return !PlayerId().empty(); }

    engine::Event<> OnSignedIn;
    engine::Event<RequestFailed> OnSignInFailed;
    engine::Event<> OnExpired;
};

}
