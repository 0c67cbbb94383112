#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/core/Json.h"

/// The player's tuning. The settings write the look sensitivity into it while the game runs.
struct PlayerControllerConfigurationSO
{
    static PlayerControllerConfigurationSO& Instance();

    struct CameraGroup
    {
        float FieldOfView = 0;

        JSON_FIELDS(FieldOfView)
    } Camera;

    struct MovementGroup
    {
        float GroundDrag = 0;
        /// Seconds after a jump until the jumps are refilled.
        float JumpCooldown = 0;
        /// The share of the movement force that works in the air.
        float AirMultiplier = 0;
        int MaxJumps = 1;
        float PlayerHeight = 0;
        engine::AudioClip JumpSound;
        float JumpForce = 0;
        float WalkSpeed = 0;
        float SprintSpeed = 0;
        float DashSpeed = 0;

        JSON_FIELDS(GroundDrag, JumpCooldown, AirMultiplier, MaxJumps, PlayerHeight, JumpSound, JumpForce, WalkSpeed,
                    SprintSpeed, DashSpeed)
    } Movement;

    struct CameraLookGroup
    {
        /// Degrees per pixel.
        float MouseSensitivity = 0;
        bool InvertMouseX = false;
        bool InvertMouseY = false;

        JSON_FIELDS(MouseSensitivity, InvertMouseX, InvertMouseY)
    } CameraLook;

    struct HeadBobGroup
    {
        bool Enable = true;
        /// Metres per physics step.
        float Amplitude = 0.015f;
        /// Per unit of speed.
        float Frequency = 10;

        JSON_FIELDS(Enable, Amplitude, Frequency)
    } HeadBob;

    struct StepsSoundGroup
    {
        float Speed = 0;
        std::vector<engine::AudioClip> StepClips;

        JSON_FIELDS(Speed, StepClips)
    } StepsSound;

    JSON_FIELDS(Camera, Movement, CameraLook, HeadBob, StepsSound)
};
