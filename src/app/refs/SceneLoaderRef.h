#pragma once

#include "app/refs/BaseRef.h"

class SceneLoader;

class SceneLoaderRef : public BaseRef<SceneLoader>
{
public:
    SceneLoaderRef() : BaseRef("SceneManagement.SceneLoader") {}
};
