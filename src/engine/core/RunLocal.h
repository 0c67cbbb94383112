#pragma once

namespace engine
{

namespace detail
{
void AtEndOfRun(void (*reset)(void*), void* variable);
/// Destroys every run-local value, the youngest first.
void ResetRunLocals();
}

/// A static variable that belongs to one run of the game: made on first use, gone with the Application.
/// A value outlives whatever used it in its constructor.
template <class T>
class RunLocal
{
public:
    constexpr RunLocal() = default;
    RunLocal(const RunLocal&) = delete;

    T& operator*()
    {
        if (!_value) [[unlikely]]
        {
            _value = new T();
            detail::AtEndOfRun(&Reset, this);
        }
        return *_value;
    }

    T* operator->() { return &**this; }

    /// Whether this run has used the value yet.
    bool Exists() const { return _value != nullptr; }

private:
    static void Reset(void* variable)
    {
        T*& value = static_cast<RunLocal*>(variable)->_value;
        delete value;
        value = nullptr;
    }

    T* _value = nullptr;
};

}
