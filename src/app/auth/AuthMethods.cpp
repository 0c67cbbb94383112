/*
 * Carries out the sign-in attempts against the online services. The anonymous and game-services
 * sign-ins log a failed request and end normally, while the Apple one returns the service's task,
 * so its errors reach whoever awaits it.
 */
#include "app/auth/AuthMethods.h"

#include "app/config/BuildSettings.h"
#include "online/Online.h"

namespace Services::AuthService
{

Task<> AnonimousAuth::SighInAsync()
{
    try
    {
        co_await online::Authentication().SignInAnonymously();
    }
    catch (const online::RequestFailed& error)
    {
        Log::Error("Sign in anonymously failed with error code: {0}", error.errorCode);
    }
}

Task<> AppleAuth::Login()
{
    return online::Authentication().SignInWithApple(BuildSettings::Instance().appleServiceId);
}

Task<> GameServicesAuth::SignInWithGooglePlayGames(bool manually)
{
    // A refusal here ends the attempt without an exception and leaves the reason in Error.
    if (!co_await online::GameServices().Authenticate(manually))
    {
        Error = "Failed to retrieve Google play games authorization code";
        co_return Log::Info("Login Unsuccessful");
    }
    Log::Info("Login with Google Play games successful.");
    Token = co_await online::GameServices().RequestServerSideAccess();
    co_await SignInWithGooglePlayGamesAsync(Token);
}

// Takes the code by value so that the coroutine has its own copy while it is suspended.
Task<> GameServicesAuth::SignInWithGooglePlayGamesAsync(std::string authCode)
{
    try
    {
        co_await online::Authentication().SignInWithGameServices(authCode);
        Log::Info("SignIn is successful.");
    }
    catch (const online::RequestFailed& error)
    {
        Log::Error("{}", error.what());
    }
}

}
