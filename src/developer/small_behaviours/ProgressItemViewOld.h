#pragma once

#include "engine/Engine.h"

/// Shows either an unlocked object or what stands in its place.
class ProgressItemViewOld : public Behaviour
{
public:
    void ShowViewModel(bool isShow) const
    {
        viewModel->SetActive(isShow);
        emptyModel->SetActive(!isShow);
    }

    std::string progressItemId;
    Ref<Node> viewModel;
    Ref<Node> emptyModel;
};
