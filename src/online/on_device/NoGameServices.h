#pragma once

#include "online/IGameServices.h"

namespace online
{

/// This device has no game services: nobody is ever known, and no code is handed out.
class NoGameServices final : public IGameServices
{
public:
    engine::Task<bool> Authenticate(bool manually) override;
    engine::Task<std::string> RequestServerSideAccess() override;
};

}
