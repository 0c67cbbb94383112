/*
 * Holds the SceneLoader for others; the string serves BaseRef's messages.
 */
#pragma once

#include "app/Namespaces.h"
#include "app/refs/BaseRef.h"

class SceneLoaderRef : public BaseRef<SceneLoader>
{
public:
    SceneLoaderRef() : BaseRef("SceneManagement.SceneLoader") {}
};
