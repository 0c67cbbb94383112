/*
 * Keeps the player's health, stamina, held buttons and current register, which the interaction and
 * walking code read. Trigger events around the body set and clear the register, and a repeating
 * call refills the stamina. Freezing switches off the motor, the character collider and the camera
 * script together, and the motor's enabled state alone tells others that the player is frozen.
 */
#include "second_game/player/HeroPlayerScript.h"

#include "engine/input/Input.h"
#include "engine/input/Key.h"
#include "engine/physics/TriggerSensor.h"
#include "second_game/game/Tags.h"
#include "second_game/people/CashRegister.h"
#include "second_game/player/CameraScript.h"
#include "second_game/player/FirstPersonController.h"
#include "second_game/ui/GameCanvas.h"

namespace Quendal
{

void HeroPlayerScript::OnCreate()
{
    BecomeInstance();
    const TriggerSensor& sensor = capsuleCollider->node->Require<TriggerSensor>();
    sensor.OnEnter.Subscribe(this, [this](const Collider& other) {
        if (other.node->tag == Tags::Item && other.node->Get<CashRegister>())
            currentCashRegister = other.node->Get<CashRegister>();
    });
    sensor.OnExit.Subscribe(this, [this](const Collider& other) {
        if (other.node->tag == Tags::Item && other.node->Get<CashRegister>())
            currentCashRegister = nullptr;
    });
}

void HeroPlayerScript::OnStart()
{
    // The starting values become the limits for healing, resting and refilling.
    TotalHealth = Health;
    TotalStamina = Stamina;
    Time::SetScale(1);
    Hud().UpdateHealth();
    Hud().UpdateStamina();
    CallRepeating("IncreaseStamina", 1, 0.25f, [this] { IncreaseStamina(); });
}

void HeroPlayerScript::Heal()
{
    // With a total of 100, 70 becomes 100 rather than 120.
    Health = std::min(Health + 50, TotalHealth);
    Hud().UpdateHealth();
}

void HeroPlayerScript::Rest()
{
    Stamina = std::min(Stamina + 50, TotalStamina);
    Hud().UpdateStamina();
}

void HeroPlayerScript::IncreaseStamina()
{
    // Refills one point each quarter second; holding shift stops it even when no sprint comes of
    // it.
    if (Stamina >= TotalStamina || Health <= 0 || Input::IsHeld(Key::LeftShift))
        return;
    Stamina += 1;
    Hud().UpdateStamina();
}

void HeroPlayerScript::Hold(bool& held, std::int64_t& pressedFrame)
{
    held = true;
    pressedFrame = Time::FrameCount();
}

void HeroPlayerScript::LetGo(bool& held, std::int64_t pressedFrame)
{
    if (pressedFrame == Time::FrameCount())
        _lettingGo.push_back(&held);
    else
        held = false;
}

void HeroPlayerScript::OnLateUpdate()
{
    // By now OnUpdate has seen the flag; the exchange empties the list, so an old entry cannot
    // clear a later press.
    for (bool* held : std::exchange(_lettingGo, {}))
        *held = false;
}

void HeroPlayerScript::DeactivatePlayer()
{
    motor->SetEnabled(false);
    characterCollider->SetEnabled(false);
}

void HeroPlayerScript::ActivatePlayer()
{
    // The motor turns the body to the camera's yaw again in its late update.
    node->SetLocalRotation(NoRotation);
    ActivatePlayerInputs();
}

void HeroPlayerScript::ActivatePlayerInputs()
{
    motor->SetEnabled(true);
    characterCollider->SetEnabled(true);
}

void HeroPlayerScript::Freeze()
{
    DeactivatePlayer();
    CameraScript::Instance().SetEnabled(false);
}

void HeroPlayerScript::Release()
{
    ActivatePlayer();
    CameraScript::Instance().SetEnabled(true);
}

bool HeroPlayerScript::IsFrozen() const
{
    // True after DeactivatePlayer alone too, even if the camera can still turn.
    return !motor->IsEnabled();
}

bool HeroPlayerScript::IsServing() const
{
    return currentCashRegister && currentCashRegister->isBusy;
}

Routine HeroPlayerScript::RemovingBox()
{
    // The motor stays as it was, so the player does not count as frozen meanwhile.
    capsuleCollider->SetEnabled(false);
    characterCollider->SetEnabled(false);
    co_await Seconds(0.2);
    capsuleCollider->SetEnabled(true);
    characterCollider->SetEnabled(true);
}

void HeroPlayerScript::ChangeTag(bool hide)
{
    node->tag = hide ? Tags::Untagged : Tags::Player;
}

}
