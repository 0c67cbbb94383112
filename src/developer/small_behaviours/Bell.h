#pragma once

#include "engine/Engine.h"
#include "engine/audio/AudioClip.h"

class GameConfig;
class LevelModule;

/// Each ring showers coins and earns the experience of one order.
class Bell : public Behaviour
{
public:
    void Construct(GameConfig& gameConfig, LevelModule& levelModule);
    void GiveOrder();

    AudioClip bellSound;

private:
    void Ring(const AudioClip& clip) const;

    GameConfig* _gameConfig = nullptr;
    Ref<LevelModule> _levelModule;
};
