/*
 * Offers each way of signing in as an IAuth, so that a caller can start it through CallAuth
 * without knowing the steps.
 */
#pragma once

#include "app/Namespaces.h"
#include "app/auth/IAuth.h"

namespace Services::AuthService
{

class AnonimousAuth final : public IAuth
{
public:
    Task<> CallAuth() override { return SighInAsync(); }

private:
    Task<> SighInAsync();
};

class AppleAuth final : public IAuth
{
public:
    Task<> CallAuth() override { return Login(); }

private:
    Task<> Login();
};

/// Signs in with the device's game-services account.
class GameServicesAuth : public IAuth
{
public:
    std::string Token;
    // Set when the device account cannot be authenticated; a failed sign-in request after that is
    // only logged.
    std::string Error;

protected:
    Task<> SignInWithGooglePlayGames(bool manually);

private:
    Task<> SignInWithGooglePlayGamesAsync(std::string authCode);
};

class GoogleAuth final : public GameServicesAuth
{
public:
    Task<> CallAuth() override { return SignInWithGooglePlayGames(true); }
};

// Same flow as GoogleAuth, but as the attempt that AuthInitializer starts by itself.
class AutoGooglePlayAuth final : public GameServicesAuth
{
public:
    Task<> CallAuth() override { return SignInWithGooglePlayGames(false); }
};

}
