/*
 * Creates services on request, injects them and tears them down again. `Resolve` looks among the
 * lent arguments and then the bindings, and calls `Create` for a service without an instance; its
 * constructor may come back to `Resolve` for what it needs. `_created` records the order in which
 * creations finished, which drives both the injection and, backwards, the destruction.
 */
#include "engine/injection/Container.h"

#include "engine/core/Error.h"
#include "engine/core/RunLocal.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/detail/World.h"

namespace engine
{

void* detail::Resolve(Container& container, const TypeId& type)
{
    return container.Resolve(type);
}

Container& Container::Current()
{
    static RunLocal<Container> container;
    return *container;
}

Container::Binding& Container::Add(const TypeId& type)
{
    if (Find(type))
        throw InvalidOperation(type.Name() + " is already bound");
    // A deque does not move its elements when it grows at the end, so the pointers in `_created`
    // and the references held by binders stay valid.
    return _bindings.emplace_back(Binding{.type = &type});
}

const Container::Binding* Container::Find(const TypeId& type) const
{
    const auto found = std::ranges::find(_bindings, &type, &Binding::type);
    return found == _bindings.end() ? nullptr : &*found;
}

void* Container::Resolve(const TypeId& type)
{
    // Newest first, so that the argument of a nested `BuildWith` hides an outer one of the same
    // type, and hides a bound service as well.
    for (auto argument = _arguments.rbegin(); argument != _arguments.rend(); ++argument)
        if (argument->first == &type)
            return argument->second;

    const auto binding = std::ranges::find(_bindings, &type, &Binding::type);
    // A behaviour that was bound without saying where it comes from has no `create` and counts as
    // not bound.
    if (binding == _bindings.end() || !binding->create)
        throw InvalidOperation(type.Name() + " is not bound");
    if (!binding->instance)
        Create(*binding);
    return binding->instance;
}

void Container::Create(Binding& binding)
{
    struct Creating
    {
        Binding& binding;
        int& depth;
        ~Creating()
        {
            binding.isBeingCreated = false;
            --depth;
        }
    };

    // If A's constructor needs B and B's needs A, the second request for A ends here. The outer
    // `Creating` clears the flag while the exception unwinds.
    if (std::exchange(binding.isBeingCreated, true))
        throw InvalidOperation(binding.type->Name() + " is needed to construct itself; use Construct for one side");
    {
        // The inner scope ends before the injection loop, so the outermost creation sees a depth
        // of 0 there.
        const Creating creating{binding, ++_creationDepth};
        binding.create(binding, *this);
    }
    // Pushed only after its constructor returned, so a service follows those its constructor asked
    // for. In the loop below the count advances before `inject` is called: a nested `Create` goes
    // on with the next binding and injects none twice.
    _created.push_back(&binding);

    // Construct methods wait until no constructor is running, so that they may ask for anything.
    while (_creationDepth == 0 && _injectedCount < _created.size())
        if (const Binding& next = *_created[_injectedCount++]; next.inject)
            next.inject(next.instance, *this);
}

void Container::InstantiateService(const Template& recipe, const std::function<void(Node&)>& onBuilt)
{
    detail::World::Current().BuildApart([&] {
        Node& node = Instantiate(recipe);
        Scenes::KeepAcrossLoads(node);
        onBuilt(node);
    });
}

void Container::BuildWith(const TypeId& type, void* argument, const std::function<void()>& build)
{
    // Takes the argument back even when the build throws.
    struct Lent
    {
        decltype(_arguments)& arguments;
        ~Lent() { arguments.pop_back(); }
    };

    _arguments.emplace_back(&type, argument);
    const Lent lent{_arguments};
    detail::World::Current().BuildApart(build);
}

void Container::CreateEagerServices()
{
    for (const Binding& binding : _bindings)
        if (binding.isEager)
            Resolve(*binding.type);
}

void Container::RunStartHooks()
{
    // Taking the hook out makes it run once, however often this is called. `Resolve` creates a
    // service that nobody has asked for yet.
    for (Binding& binding : _bindings)
        if (const auto start = std::exchange(binding.start, nullptr))
            Guarded(binding.object, [&] { start(Resolve(*binding.type)); });
}

void Container::Dispose()
{
    // A service that was never created has no storage and gets no hook.
    for (const Binding& binding : _bindings)
        if (binding.dispose && binding.storage)
            Guarded(binding.object, [&] { binding.dispose(binding.instance); });
    for (const Binding* binding : _created)
        if (binding->object)
            binding->object->EndLifetime();
    // Backwards, so that a service goes before those its constructor took references to.
    for (; !_created.empty(); _created.pop_back())
        _created.back()->storage.reset();
    // Only now, since `_created` points into the bindings. The `create` function of `FromInstance`
    // holds a reference of its own until here.
    _bindings.clear();
    _injectedCount = 0;
}

}
