#pragma once

#include "engine/Engine.h"

/// A set number of copies, made at the start. One that is switched off is free.
class FixedPool : public Behaviour
{
public:
    /// The first free one of the first `amountToPool`; empty while all of them are in use.
    Ref<Node> GetPooledObject() const
    {
        for (int i = 0; i < amountToPool; ++i)
            if (!pooledObjects.at(i)->IsActiveInHierarchy())
                return pooledObjects[i];
        return nullptr;
    }

    std::vector<Ref<Node>> pooledObjects;
    Template objectToPool;
    int amountToPool = 0;

private:
    void OnStart() override
    {
        for (int i = 0; i < amountToPool; ++i)
            pooledObjects.push_back(Instantiate(objectToPool, {.parent = node}).SetActive(false));
    }
};

class ObjectPoolSplatters : public FixedPool, public Singleton<ObjectPoolSplatters>
{
    void OnCreate() override { BecomeInstance(); }
};

class ObjectPoolTrashBags : public FixedPool, public Singleton<ObjectPoolTrashBags>
{
    void OnCreate() override { BecomeInstance(); }
};
