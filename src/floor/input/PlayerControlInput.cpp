#include "floor/input/PlayerControlInput.h"

#include "app/pause/GamePause.h"
#include "engine/widgets/controls/Joystick.h"
#include "floor/input/FixedTouchField.h"
#include "floor/input/GameActions.h"
#include "floor/player/PlayerLook.h"
#include "floor/player/PlayerMove.h"

void PlayerControlInput::OnUpdate()
{
    if (GamePause::Pause())
        return;

    if (const Vec2 look = RightFixedTouchField->TouchDist; look != Vec2(0))
        PlayerLook::Instance().CameraRotation(look);

    const Vec2 keys = GameActions::MoveAction();
    PlayerMove::Instance().MovePlayer(keys != Vec2(0) ? keys : LeftJoystick->Direction());
}

void PlayerControlInput::OnDisable()
{
    // Or the player would walk on with the last input for as long as the controls are hidden.
    if (const Ref<PlayerMove> move = PlayerMove::FindInstance())
        move->MovePlayer(Vec2(0));
}
