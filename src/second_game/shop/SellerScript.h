#pragma once

#include "engine/Engine.h"

namespace Quendal
{

/// The supplier: says a few lines at the first meeting, and from then on opens the price list.
class SellerScript final : public Behaviour
{
public:
    void Talk();
    void StartRotation();
    void Leave();

    std::string Name;
    std::vector<std::string> MeetingConversations;
    int MeetingConversationIndex = 0;
    bool isRotating = false;
    float rotationTime = 0;
    Quat startRotation = NoRotation;
    Quat targetRotation = NoRotation;

private:
    void OnUpdate() override;
};

}
