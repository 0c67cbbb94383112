/*
 * Declares a cloud save that lives on the device, with a map of records per player in front of the
 * table. The signed-in player selects the map.
 */
#pragma once

#include "online/ICloudSave.h"
#include "online/on_device/DeviceAuthentication.h"

#include <map>

namespace online
{

class DeviceCloudSave final : public ICloudSave
{
public:
    DeviceCloudSave(DeviceBackend& backend, const IAuthentication& authentication)
        : _backend(backend), _authentication(authentication)
    {
    }

    engine::Task<std::string> Save(std::string key, engine::Json value) override;
    engine::Task<std::optional<engine::Json>> Load(std::string key) override;

private:
    struct Record
    {
        std::string value;
        // Stays 0 until the first save, which makes it 1.
        std::int64_t writeLock = 0;
    };
    using Records = std::map<std::string, Record>;

    std::string SignedInPlayer() const;
    /// Read from the disk once, while the game loads.
    Records& RecordsOf(const std::string& player);

    // Both references must outlive this object.
    DeviceBackend& _backend;
    const IAuthentication& _authentication;
    // Entries stay after a sign-out, so a returning player is served without another query.
    std::map<std::string, Records> _recordsByPlayer;
};

}
