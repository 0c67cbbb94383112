/*
 * Gives walkers their pace of deciding, their route and their turning.
 */
#include "second_game/people/Walker.h"

#include "second_game/game/Cooldown.h"

namespace Quendal
{

void Walker::OnEnable()
{
    agent = node->Require<NavAgent>();
    animator = node->GetInTree<Animator>();
}

bool Walker::IsTimeToDecide()
{
    return TakeTurn(lastCheckTime, 0.5);
}

void Walker::WalkTo(Vec3 destination)
{
    // Undoes the stop that StaffMember's GiveUp leaves.
    agent->isStopped = false;
    agent->SetDestination(destination);
}

void Walker::TurnTo(const Node& other, float rate)
{
    // Flat drops the height difference, so nobody tilts; at 0.02 s, a rate of 6 covers 0.12 of the
    // turn.
    node->SetRotation(
        Slerp(node->Rotation(), LookRotation(Flat(other.Position() - node->Position())), rate * Time::Delta()));
}

}
