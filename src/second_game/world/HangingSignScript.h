#pragma once

#include "engine/Engine.h"

namespace Quendal
{

/// The sign that opens and closes the shop.
class HangingSignScript final : public Behaviour
{
public:
    void Flip();

private:
    void OnStart() override;
};

}
