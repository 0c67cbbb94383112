/*
 * Lends a fixed set of OpenAL sources, here called channels, to the voices that are to be heard.
 * Start takes a released channel that has gone quiet, or else the one in the least important use,
 * and gives it a new ticket, by which Holds tells a voice whether the channel is still its own.
 * Clips are decoded once per path into buffers that last as long as the Speaker. An output must be
 * open before a channel is started.
 */
#include "engine/audio/detail/Speaker.h"

#include "engine/core/Error.h"
#include "engine/core/RunLocal.h"
#include "engine/scene/Application.h"

#define AL_ALEXT_PROTOTYPES
#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>

namespace engine::detail
{
namespace
{

constexpr int ChannelCount = 64;
/// Longer clips are decoded on another thread, so that music does not hold up a frame.
constexpr float ShortClipSeconds = 4;
constexpr float FullPanDegrees = 60;

bool IsSounding(Speaker::Channel channel)
{
    ALint state = AL_STOPPED;
    alGetSourcei(channel, AL_SOURCE_STATE, &state);
    return state == AL_PLAYING;
}

}

struct Speaker::Output
{
    // OpenAL wants a context to be no longer current before it is destroyed, and destroyed before
    // its device is closed.
    ~Output()
    {
        if (context)
        {
            alcMakeContextCurrent(nullptr);
            alcDestroyContext(context);
        }
        if (device)
            alcCloseDevice(device);
    }

    ALCdevice* device = nullptr;
    bool isLoopback = false;
    ALCcontext* context = nullptr;
};

Speaker& Speaker::Get()
{
    static RunLocal<Speaker> speaker;
    return *speaker;
}

Speaker::Speaker() = default;

Speaker::~Speaker()
{
    if (!IsOpen())
        return;
    // Sources go first, as a buffer still attached to one cannot be deleted. The context is still
    // there, because `_device` is destroyed only after this body.
    alDeleteSources(ALsizei(_channels.size()), _channels.data());
    for (const auto& [path, buffer] : _buffers)
        alDeleteBuffers(1, &buffer.name);
}

bool Speaker::OpenDevice()
{
    // Also true when the loopback is already open; OpenLoopback, in contrast, refuses once there
    // is any output.
    return IsOpen() || Open(std::make_unique<Output>(alcOpenDevice(nullptr), false), nullptr);
}

bool Speaker::OpenLoopback(int rate)
{
    const ALCint format[] = {
        ALC_FORMAT_CHANNELS_SOFT, ALC_STEREO_SOFT, ALC_FORMAT_TYPE_SOFT, ALC_FLOAT_SOFT, ALC_FREQUENCY, rate, 0};
    return !IsOpen() && Open(std::make_unique<Output>(alcLoopbackOpenDeviceSOFT(nullptr), true), format);
}

bool Speaker::Open(std::unique_ptr<Output> output, const int* attributes)
{
    if (output->device)
        output->context = alcCreateContext(output->device, attributes);
    // On failure `output` goes out of scope and closes whatever was opened.
    if (!output->context || !alcMakeContextCurrent(output->context))
        return false;

    _device = std::move(output);
    // The gain of a mix already contains the distance, and positions serve only to pan, so OpenAL
    // must not attenuate too.
    alDistanceModel(AL_NONE);
    _channels.resize(ChannelCount);
    alGenSources(ChannelCount, _channels.data());
    _released = _channels;
    // No frames run in the background, so nothing else would stop the music.
    App().OnBackground.Subscribe(App(), [](bool inBackground) { alListenerf(AL_GAIN, inBackground ? 0 : 1); });
    return true;
}

void Speaker::Record(std::span<Vec2> samples)
{
    if (!IsOpen() || !_device->isLoopback)
        throw InvalidOperation("Only the loopback device can be recorded");
    // The count is in stereo frames, and each fills one Vec2 with two floats.
    alcRenderSamplesSOFT(_device->device, samples.data(), ALCsizei(samples.size()));
}

unsigned Speaker::BufferOf(const std::shared_ptr<const ClipFile>& clip)
{
    const auto [entry, isNew] = _buffers.try_emplace(clip->path);
    Buffer& buffer = entry->second;
    if (isNew)
        buffer.decoding = std::async(clip->length > ShortClipSeconds ? std::launch::async : std::launch::deferred,
                                     [clip] { return clip->Decode(); });
    // The future is invalid once its result was taken, and the name is then final: 0 for a clip
    // that gave no samples. A deferred decoding never reports a timeout, so a short clip goes on
    // and is decoded by get, on this thread.
    if (!buffer.decoding.valid() || buffer.decoding.wait_for(std::chrono::seconds(0)) == std::future_status::timeout)
        return buffer.name;

    const Samples samples = buffer.decoding.get();
    if (samples.values.empty())
        return 0;
    alGenBuffers(1, &buffer.name);
    alBufferData(buffer.name, samples.channels == 1 ? AL_FORMAT_MONO16 : AL_FORMAT_STEREO16, samples.values.data(),
                 ALsizei(std::span(samples.values).size_bytes()), samples.rate);
    return buffer.name;
}

Speaker::Channel Speaker::Start(const std::shared_ptr<const ClipFile>& clip, float offset, const Mix& mix)
{
    const unsigned buffer = BufferOf(clip);
    if (!buffer)
        return NoChannel;
    Channel channel = NoChannel;
    // A released channel may still be playing its last moments, which must not be cut off.
    if (const auto free = std::ranges::find_if_not(_released, IsSounding); free != _released.end())
    {
        channel = *free;
        _released.erase(free);
    }
    else if (const auto least =
                 std::ranges::max_element(_uses, {}, [](const auto& use) { return use.second.priority; });
             least != _uses.end() && least->second.priority > mix.priority)
    {
        // Only a strictly higher number loses its channel: 128 takes it from 200, but not from
        // another 128.
        channel = least->first;
        // OpenAL accepts no new buffer on a playing source.
        alSourceStop(channel);
    }
    else
        return NoChannel;

    // Tickets start at 1, which leaves 0 to mean that a channel is not in use.
    _uses[channel] = {mix.priority, ++_lastTicket};
    alSourcei(channel, AL_BUFFER, ALint(buffer));
    alSourcef(channel, AL_SEC_OFFSET, offset);
    Adjust(channel, mix);
    alSourcePlay(channel);
    return channel;
}

std::uint64_t Speaker::TicketOf(Channel channel) const
{
    const auto use = _uses.find(channel);
    return use == _uses.end() ? 0 : use->second.ticket;
}

bool Speaker::Holds(Channel channel, std::uint64_t ticket) const
{
    // Without the first check a voice with no channel would match, since its ticket and that of
    // NoChannel are both 0.
    return channel != NoChannel && TicketOf(channel) == ticket;
}

void Speaker::Adjust(Channel channel, const Mix& mix)
{
    // Pan 0 lies straight ahead at (0, 0, -1); pan 1 is 60 degrees to the right, about (0.87, 0,
    // -0.5).
    const float angle = glm::radians(mix.pan * FullPanDegrees);
    const Vec3 direction{std::sin(angle), 0, -std::cos(angle)};
    alSource3f(channel, AL_POSITION, direction.x, direction.y, direction.z);
    // The device shifts the pitch by the speed along the line to the listener.
    const Vec3 velocity = direction * mix.recedingSpeed;
    alSource3f(channel, AL_VELOCITY, velocity.x, velocity.y, velocity.z);
    if (const auto use = _uses.find(channel); use != _uses.end())
        use->second.priority = mix.priority;
    alSourcef(channel, AL_GAIN, mix.gain);
    alSourcef(channel, AL_PITCH, mix.pitch);
    alSourcei(channel, AL_LOOPING, mix.loop);
}

void Speaker::Stop(Channel channel)
{
    alSourceStop(channel);
    Release(channel);
}

void Speaker::Release(Channel channel)
{
    _uses.erase(channel);
    // A channel left looping would never go quiet, so Start could not reuse it.
    alSourcei(channel, AL_LOOPING, false);
    _released.push_back(channel);
}

}
