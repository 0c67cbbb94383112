#pragma once

#include "engine/injection/Inject.h"
#include "engine/scene/Template.h"

#include <deque>

namespace engine
{

template <class T>
class Binder;

/// The services of a run, one instance per type. A service names what it needs as reference parameters of its
/// constructor, or of a public `Construct(...)`, which also serves two services that need each other.
///
///     container.Bind<GoldModule>().Eager();
///     container.Bind<DaysAndTimeModule>().WithHooks().Eager();
class Container
{
public:
    static Container& Current();

    template <class T>
    Binder<T> Bind()
    {
        return Binder<T>(Add(TypeOf<T>));
    }

    /// Creates the service if need be; throws when T is not bound.
    template <class T>
    T& Resolve()
    {
        return detail::Resolve<T>(*this);
    }

    template <class T>
    bool HasCreated() const
    {
        const Binding* binding = Find(TypeOf<T>);
        return binding && binding->instance;
    }

    /// Runs `build` as a build of its own, during which `argument` can be injected like a service.
    template <class T>
    void BuildWith(T& argument, const std::function<void()>& build)
    {
        BuildWith(TypeOf<T>, &argument, build);
    }

    void CreateEagerServices();
    void RunStartHooks();
    /// Runs the dispose hooks, then destroys the services, the youngest first.
    void Dispose();

private:
    template <class T>
    friend class Binder;
    friend void* detail::Resolve(Container&, const TypeId&);

    struct Binding
    {
        const TypeId* type;
        /// Sets `instance`, and `storage` and `object` when the container owns it.
        std::function<void(Binding&, Container&)> create;
        void (*inject)(void*, Container&) = nullptr;
        void (*start)(void*) = nullptr;
        void (*dispose)(void*) = nullptr;
        bool isEager = false;
        bool isBeingCreated = false;
        void* instance = nullptr;
        std::shared_ptr<void> storage;
        Object* object = nullptr;
    };

    Binding& Add(const TypeId& type);
    const Binding* Find(const TypeId& type) const;
    void* Resolve(const TypeId& type);
    void Create(Binding& binding);
    /// `onBuilt` runs before the new object is injected.
    static void InstantiateService(const Template& recipe, const std::function<void(Node&)>& onBuilt);
    void BuildWith(const TypeId& type, void* argument, const std::function<void()>& build);

    std::deque<Binding> _bindings;
    std::vector<Binding*> _created;
    std::size_t _injectedCount = 0;
    int _creationDepth = 0;
    std::vector<std::pair<const TypeId*, void*>> _arguments;
};

/// The service of that type. For scene builders, tools and tests: rules get theirs injected.
template <class T>
T& Service()
{
    return Container::Current().Resolve<T>();
}

}
