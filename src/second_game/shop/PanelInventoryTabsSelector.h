/*
 * Shows one tab's list at a time. The two vectors run in parallel, so entry i of both belongs to
 * the same tab, and choosing an index outlines that button, shows its list and turns the others
 * off.
 */
#pragma once

#include "engine/Engine.h"
#include "engine/widgets/OutlineEffect.h"
#include "engine/widgets/controls/Button.h"
#include "engine/widgets/controls/ScrollView.h"

namespace Quendal
{

/// Shows one kind of equipment at a time.
class PanelInventoryTabsSelector final : public Behaviour, public Singleton<PanelInventoryTabsSelector>
{
public:
    void Select(int index)
    {
        for (int i = 0; i < std::ssize(Tabs); ++i)
        {
            Tabs[i]->node->Require<OutlineEffect>().SetEnabled(i == index);
            TabContents[i]->node->SetActive(i == index);
        }
    }

    std::vector<Ref<Button>> Tabs;
    std::vector<Ref<ScrollView>> TabContents;

private:
    void OnCreate() override
    {
        BecomeInstance();
        Select(0);
    }

    void OnEnable() override
    {
        // Lists start from the top each time the panel is enabled.
        for (const Ref<ScrollView>& content : TabContents)
            content->SetOffset(0);
    }
};

}
