#pragma once

#include "engine/core/Error.h"
#include "engine/injection/Container.h"

namespace engine
{

namespace detail
{

/// Becomes whichever service a constructor of Owner asks for.
template <class Owner>
struct AnyService
{
    Container& container;

    template <class T>
        requires(std::is_class_v<T> && !std::same_as<std::remove_const_t<T>, Owner>)
    operator T&() const
    {
        return Resolve<std::remove_const_t<T>>(container);
    }
};

/// Tries T's constructor with more and more services.
template <class T, class... Services>
std::shared_ptr<T> ConstructService(Container& container, Services... services)
{
    constexpr std::size_t MostParameters = 20;
    if constexpr (std::constructible_from<T, Services...>)
        return std::make_shared<T>(services...);
    else if constexpr (sizeof...(Services) < MostParameters)
        return ConstructService<T>(container, services..., AnyService<T>{container});
    else
        throw InvalidOperation(TypeOf<T>.Name() + " has no constructor that takes only services");
}

}

/// Says how the service T is made. By default it is constructed on the first request.
template <class T>
class Binder
{
public:
    explicit Binder(Container::Binding& binding) : _binding(binding)
    {
        if constexpr (!std::derived_from<T, Behaviour>)
            _binding.create = [](Container::Binding& self, Container& container) {
                Own(self, detail::ConstructService<T>(container));
            };
    }

    /// Created as soon as the bindings are made.
    Binder& Eager()
    {
        _binding.isEager = true;
        return *this;
    }

    /// Gets `Initialize()` once the installer's scene is alive and `Dispose()` at the end, if it has them.
    Binder& WithHooks()
    {
        if constexpr (requires(T& service) { service.Initialize(); })
            _binding.start = [](void* service) { static_cast<T*>(service)->Initialize(); };
        if constexpr (requires(T& service) { service.Dispose(); })
            _binding.dispose = [](void* service) { static_cast<T*>(service)->Dispose(); };
        return *this;
    }

    /// Constructed from these arguments in place of services.
    template <class... Args>
    Binder& From(Args... args)
    {
        _binding.create = [... args = std::move(args)](Container::Binding& self, Container&) {
            Own(self, std::make_shared<T>(args...));
        };
        return *this;
    }

    Binder& FromInstance(std::shared_ptr<T> instance)
    {
        _binding.create = [instance](Container::Binding& self, Container&) { Own(self, instance); };
        return *this;
    }

    /// The behaviour T of a new object that lasts for the whole run.
    Binder& FromTemplate(Template recipe)
    {
        _binding.create = [recipe = std::move(recipe)](Container::Binding& self, Container&) {
            Container::InstantiateService(recipe, [&self](Node& node) { self.instance = &node.Require<T>(); });
        };
        return *this;
    }

private:
    static void Own(Container::Binding& binding, std::shared_ptr<T> service)
    {
        binding.instance = service.get();
        if constexpr (std::derived_from<T, Object>)
            binding.object = service.get();
        if constexpr (Injectable<T>)
            binding.inject = [](void* self, Container& container) { Inject(*static_cast<T*>(self), container); };
        binding.storage = std::move(service);
    }

    Container::Binding& _binding;
};

}
