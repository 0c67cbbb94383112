/*
 * Shows a speech panel and types the line out letter by letter. Show_Speach starts a line, and
 * OnUpdate closes the panel 8 seconds after that start or once the player is more than 6 away,
 * which also sends a customer on their way.
 */
#include "second_game/ui/SpeechManager.h"

#include "engine/widgets/text/Utf8.h"
#include "second_game/game/Cooldown.h"
#include "second_game/people/CivilianController.h"
#include "second_game/player/HeroPlayerScript.h"

namespace Quendal
{

void SpeechManager::Show_Speach(std::string speech, std::string_view speaker, Node& speakerObject)
{
    LastSpeakerObject = speakerObject;
    Text_Speaker->SetText(speaker);
    Text_SpeechText->SetText("");
    Panel_Speech->SetActive(true);
    lastTimePressE = Time::Now();
    // Otherwise two routines would write into the same label.
    lastRoutine.Stop();
    // Decoded to whole characters, so that a prefix cannot end inside a multi-byte one.
    lastRoutine = Type(Utf8::Decode(speech));
}

Routine SpeechManager::Type(std::u32string line)
{
    for (size_t length = 1; length <= line.size(); ++length)
    {
        // Counted from the start of the line, so slow frames do not add up: character 50 is due
        // after 1 second.
        co_await WaitUntil([due = lastTimePressE + 0.02 * double(length)] { return Time::Now() >= due; });
        Text_SpeechText->SetText(Utf8::Encode(line.substr(0, length)));
    }
}

void SpeechManager::OnUpdate()
{
    if (Time::Now() > lastTimePressE + 8)
        Panel_Speech->SetActive(false);
    if (!Panel_Speech->IsActive() || !LastSpeakerObject || !TakeTurn(lastTimeCheckSpeaker, 0.5))
        return;
    if (Hero().node->DistanceTo(*LastSpeakerObject) <= 6)
        return;

    Panel_Speech->SetActive(false);
    if (const Ref<CivilianController> customer = LastSpeakerObject->Get<CivilianController>())
        customer->GoSomewhere();
    LastSpeakerObject = nullptr;
}

}
