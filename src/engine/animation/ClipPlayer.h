#pragma once

#include "engine/scene/Behaviour.h"

#include <deque>

namespace engine
{

/// Plays one clip at a time by name, for doors, lids and the like.
class ClipPlayer : public Behaviour
{
public:
    struct Clip
    {
        std::string name;
        float length = 0;
        /// Shows the clip at a time from 0 to its length.
        std::function<void(float)> show;
        /// Where playing goes on from. It is back at 0 once the clip has ended.
        float time = 0;
        /// Negative plays backwards.
        float speed = 1;
        bool loops = false;
    };

    /// Takes every clip of a model file, to move the nodes of the same names on and below this one.
    ClipPlayer& AddClipsOf(std::string_view modelPath);
    /// Takes a clip made in code.
    ClipPlayer& AddClip(Clip clip);

    /// Throws for an unknown name.
    Clip& operator[](std::string_view name);

    /// Plays from the clip's `time`, and stops whichever other clip was playing.
    void Play(std::string_view name);
    /// Plays from the very start, or from the very end in reverse.
    void PlayForwards(std::string_view name) { PlayFrom(name, 0, 1); }
    void PlayBackwards(std::string_view name) { PlayFrom(name, (*this)[name].length, -1); }
    void Stop();
    bool IsPlaying() const { return _playing != nullptr; }
    bool IsPlaying(std::string_view name) const { return _playing && _playing->name == name; }

private:
    void OnDisable() override { Stop(); }
    void PlayFrom(std::string_view name, float time, float speed);
    void Animate();

    std::deque<Clip> _clips;
    Clip* _playing = nullptr;
    Scope _whilePlaying;
};

}
