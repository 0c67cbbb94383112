#pragma once

#include "engine/Engine.h"

class PlayerLook;
class PlayerMove;

/// Sways the camera in a figure of eight while the player walks, and keeps it aimed far ahead.
class PlayerHeadBobWithStabilization
{
public:
    void Init(PlayerMove& playerMove);
    void Run();

    Ref<PlayerLook> playerLook;
    Ref<Node> camera;
    Ref<Node> cameraHolder;
    Ref<Node> playerTransform;

private:
    const Vec3 _startPos{0};
    Ref<PlayerMove> _playerMove;
};
