/*
 * Records that the application is quitting, setting the flag before listeners are told, so they
 * already see it.
 */
#include "app/startup/ApplicationSystem.h"

#include "engine/scene/Application.h"

void ApplicationSystem::OnCreate()
{
    App().OnQuitting.Subscribe(this, [] {
        *_isQuitting = true;
        (*OnApplicationQuiting)();
    });
}

Task<> ApplicationSystem::Initialize()
{
    *_isQuitting = false;
    co_await NextFrame();
    IsInited = true;
}
