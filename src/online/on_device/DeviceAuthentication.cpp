/*
 * Signs the player in under an anonymous account that the table accounts remembers. _playerId is
 * the session and _remembered the account behind it, so a session can end while the account waits
 * for the next sign-in. Expire and a plain SignOut clear the first; clearing the credentials drops
 * both.
 */
#include "online/on_device/DeviceAuthentication.h"

#include "engine/core/Random.h"
#include "engine/core/Time.h"

#include <fmt/format.h>

using namespace engine;

namespace online
{

Task<> DeviceAuthentication::SignInAnonymously()
{
    try
    {
        co_await _backend.Request(Call::SignIn);
        _playerId = RememberedAccount();
    }
    catch (const RequestFailed& error)
    {
        OnSignInFailed(error);
        throw;
    }
    // Raised outside the try, so a RequestFailed thrown by a handler is not reported as a failed
    // sign-in.
    OnSignedIn();
}

std::string DeviceAuthentication::RememberedAccount()
{
    if (!_remembered)
    {
        const auto rows = _backend.Query("SELECT id FROM accounts WHERE remembered");
        // An empty string notes that the table was read and held no account, which spares a second
        // query.
        _remembered = rows.empty() ? "" : std::get<std::string>(rows[0][0]);
    }
    if (_remembered->empty())
    {
        // The counter gives two accounts made at the same clock reading different seeds.
        RandomStream ids(Time::UtcNow().time_since_epoch().count() + _accountsMade++);
        // Padded with zeros to sixteen hex digits: 255 would give 00000000000000ff.
        _remembered = fmt::format("{:016x}", ids.Bits());
        _backend.database.Queue("account " + *_remembered, "REPLACE INTO accounts VALUES (?, 1)", {*_remembered});
        _backend.database.Commit();
    }
    return *_remembered;
}

Task<> DeviceAuthentication::Refuse(std::string provider)
{
    // Awaited for its delay alone; the refusal follows whatever the answer.
    co_await _backend.Reach(Call::SignIn);
    const RequestFailed error(RequestFailed::NoProvider, fmt::format("This device has no {} sign-in", provider));
    OnSignInFailed(error);
    throw error;
}

void DeviceAuthentication::SignOut(bool clearCredentials)
{
    _playerId.clear();
    if (!clearCredentials)
        return;
    // Empty rather than unset, so the next sign-in makes a new account without reading the table.
    _remembered = "";
    _backend.database.Queue("forget accounts", "UPDATE accounts SET remembered = 0");
    _backend.database.Commit();
}

std::optional<PlayerInfo> DeviceAuthentication::GetPlayerInfo() const
{
    return IsSignedIn() ? std::optional(PlayerInfo()) : std::nullopt;
}

void DeviceAuthentication::Expire()
{
    _playerId.clear();
    OnExpired();
}

}
