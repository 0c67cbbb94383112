#pragma once

#include "engine/Engine.h"
#include "engine/render/Graphics.h"

/// Leaves the pace of the frames to the frame-rate setting.
class AutoDisablerVSync : public Behaviour
{
    void OnCreate() override
    {
        Graphics::SetVSyncCount(0);
        Graphics::SetTargetFrameRate(-1);
    }
};
