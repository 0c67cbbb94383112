#pragma once

#include "app/Namespaces.h"
#include "engine/widgets/text/Label.h"
#include "ui/hud/UISubscriber.h"
#include "ui/tutorial/TutorialData.h"

namespace UI::Tutorial
{

/// The card on the right of the HUD that says what the present task is for.
class TutorialPanelUISubscriber : public UISubscriber, public Singleton<TutorialPanelUISubscriber>
{
public:
    void Initialize() override;

    Ref<Node> activePanel;
    Ref<Label> descriptionText;
    Ref<Label> titleText;

private:
    void OnCreate() override { BecomeInstance(); }
    void Show(const TutorialData::Data& data);
};

}
