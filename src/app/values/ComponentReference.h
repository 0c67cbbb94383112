#pragma once

#include "engine/Engine.h"

/// Names a registered template, and yields the behaviour TComponent of the objects made from it.
template <class TComponent>
class ComponentReference : public Object
{
public:
    using Operation = Task<Ref<TComponent>>;

    explicit ComponentReference(std::string guid) : _guid(std::move(guid)) {}

    Operation InstantiateAsync(Vec3 position, Quat rotation, Ref<Node> parent = {})
    {
        co_return ObjectReady(Instantiate(Templates::Find(_guid), {parent, position, rotation}));
    }

    Operation InstantiateAsync(Ref<Node> parent = {}, bool instantiateInWorldSpace = false)
    {
        Node& object = Instantiate(Templates::Find(_guid), {.parent = instantiateInWorldSpace ? nullptr : parent});
        if (instantiateInWorldSpace)
            object.SetParent(parent);
        co_return ObjectReady(object);
    }

    /// A template is only a recipe, so this yields the behaviour of a copy that never comes alive.
    Operation LoadAssetAsync()
    {
        if (!_asset)
            _asset = Instantiate(Templates::Find(_guid), {.parent = NewNode(_guid).SetActive(false)});
        co_return ObjectReady(*_asset);
    }

    static bool ValidateAsset(Ref<Node> obj) { return obj && obj->Get<TComponent>(); }
    static bool ValidateAsset(std::string_view /*path*/) { return false; }

    static void ReleaseInstance(const Operation& op)
    {
        if (const Ref<TComponent> component = op.Result())
            component->node->Destroy();
    }

private:
    static Ref<TComponent> ObjectReady(const Node& object) { return object.Get<TComponent>(); }

    std::string _guid;
    Ref<Node> _asset;
};
