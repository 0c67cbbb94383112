#include "playtest/harness/StateHash.h"

#include "engine/Engine.h"
#include "engine/scene/Scenes.h"

namespace playtest
{

std::uint64_t HashState(std::uint64_t hash)
{
    const auto mix = [&hash](const auto& values) {
        for (const std::byte byte : std::as_bytes(std::span(values)))
            hash = (hash ^ static_cast<std::uint64_t>(byte)) * 0x100000001B3; // FNV-1a
    };
    for (const Ref<Node>& root : Scenes::Roots())
        root->ForEachInTree([&](const Node& node) {
            mix(node.name);
            mix(std::array{node.IsActive()});
            mix(std::array{node.WorldMatrix()});
        });
    mix(std::array{RandomStream(Random::Stream()).Bits()});
    return hash;
}

}
