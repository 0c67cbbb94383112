/*
 * On a click, empties the stored auth preference, signs the player out and, only after both,
 * restarts the application.
 */
#include "app/auth/LogoutButton.h"

#include "app/auth/AuthInitializer.h"
#include "engine/scene/Application.h"
#include "engine/storage/Preferences.h"
#include "engine/widgets/controls/Button.h"
#include "online/Online.h"

void LogoutButton::OnStart()
{
    button = node->Require<Button>();
    button->OnClick.Subscribe(this, &LogoutButton::Logout);
}

void LogoutButton::Logout()
{
    Preferences::SetString(AuthInitializer::PREF_SAVE_KEY, "");
    online::Authentication().SignOut(false);
    App().Restart();
}
