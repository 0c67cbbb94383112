#pragma once

#include "engine/audio/detail/ClipFile.h"
#include "engine/core/Math.h"

#include <future>
#include <map>
#include <memory>
#include <span>

namespace engine::detail
{

/// How a clip is to sound just now.
struct Mix
{
    float gain = 1;
    float pitch = 1;
    /// -1 is left, 1 is right.
    float pan = 0;
    bool loop = false;
    /// 0 is the most important.
    int priority = 128;
    /// Metres a second away from the listener, already scaled by the source's Doppler level.
    float recedingSpeed = 0;
};

/// The sound device. It only makes audible what the sources decide, so the game runs the same without it.
class Speaker
{
public:
    using Channel = unsigned;
    static constexpr Channel NoChannel = 0;

    static Speaker& Get();
    Speaker();
    ~Speaker();

    bool OpenDevice();
    bool OpenLoopback(int rate);
    void Record(std::span<Vec2> samples);
    bool IsOpen() const { return _device != nullptr; }

    /// No channel when the clip is still being decoded, or when all are busy with sounds at least as important.
    Channel Start(const std::shared_ptr<const ClipFile>& clip, float offset, const Mix& mix);
    /// Tells a start from the next one on the same channel.
    std::uint64_t TicketOf(Channel channel) const;
    /// False once a more important sound has taken the channel.
    bool Holds(Channel channel, std::uint64_t ticket) const;
    void Adjust(Channel channel, const Mix& mix);
    void Stop(Channel channel);
    /// Gives the channel up, but lets it play to the end: the device runs a little behind the game's clock.
    void Release(Channel channel);

private:
    struct Buffer
    {
        std::future<Samples> decoding;
        unsigned name = 0;
    };

    struct Output;

    bool Open(std::unique_ptr<Output> output, const int* attributes);
    unsigned BufferOf(const std::shared_ptr<const ClipFile>& clip);

    std::unique_ptr<Output> _device;
    std::vector<Channel> _channels;
    std::vector<Channel> _released;
    struct Use
    {
        int priority = 128;
        std::uint64_t ticket = 0;
    };
    /// The channels that are not released.
    std::map<Channel, Use> _uses;
    std::uint64_t _lastTicket = 0;
    std::map<std::string, Buffer> _buffers;
};

}
