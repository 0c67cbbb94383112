/*
 * Fetch fills _values from the local table, and Values hands out a reference to that same object,
 * so a later Fetch shows through it.
 */
#pragma once

#include "online/IRemoteConfig.h"
#include "online/on_device/DeviceBackend.h"

namespace online
{

/// Serves the table remote_config, whose values are JSON texts.
class DeviceRemoteConfig final : public IRemoteConfig
{
public:
    explicit DeviceRemoteConfig(DeviceBackend& backend) : _backend(backend) {}

    engine::Task<> Fetch(engine::Json userAttributes, engine::Json appAttributes) override;
    const engine::Json& Values() const override { return _values; }

private:
    DeviceBackend& _backend;
    // Stays null until a fetch sets a first key.
    engine::Json _values;
};

}
