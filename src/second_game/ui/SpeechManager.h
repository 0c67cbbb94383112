#pragma once

#include "engine/Engine.h"
#include "engine/widgets/text/Label.h"

namespace Quendal
{

/// Types out what somebody says, until the time is up or the player walks off.
class SpeechManager final : public Behaviour, public Singleton<SpeechManager>
{
public:
    void Show_Speach(std::string speech, std::string_view speaker, Node& speakerObject);

    Ref<Node> Panel_Speech;
    Ref<Label> Text_Speaker;
    Ref<Label> Text_SpeechText;
    Routine lastRoutine;
    /// When the line began.
    double lastTimePressE = 0;
    double lastTimeCheckSpeaker = 0;
    Ref<Node> LastSpeakerObject;

private:
    void OnCreate() override { BecomeInstance(); }
    void OnUpdate() override;
    Routine Type(std::u32string line);
};

}
