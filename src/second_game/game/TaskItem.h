/*
 * Holds one objective as plain data with no behaviour of its own; one made with the defaults is
 * unassigned, not done, hides its marker and has both amounts at 1.
 */
#pragma once

#include "engine/Engine.h"
#include "engine/render/Texture.h"

namespace Quendal
{

/// One objective.
struct TaskItem
{
    std::string Starting_Object;
    std::string Starting_Event_Name;
    int ID = 0;
    std::string Title;
    std::string Description;
    TexturePtr Icon;
    bool isDone = false;
    bool isAssigned = false;
    int CoinAmount = 0;
    bool ShowMarker = false;
    std::string MarkerName;
    int Amount = 1;
    int TotalAmount = 1;
    std::string ObjectiveName;
    std::string End_Object;
    std::string End_Event_Name;
    int NextTaskIDToAssign = 0;
};

}
