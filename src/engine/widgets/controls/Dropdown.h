#pragma once

#include "engine/widgets/controls/Control.h"
#include "engine/widgets/text/Label.h"

namespace engine
{

/// One of several texts, chosen from a list that opens above everything else.
class Dropdown final : public Control
{
public:
    const std::vector<std::string>& Options() const { return _options; }
    void AddOption(std::string option);

    /// The index of the chosen option.
    int Value() const { return _value; }
    /// The index is kept within the options.
    void SetValue(int index);

    bool IsOpen() const { return bool(_popup); }
    void Close();

    Ref<Label> caption;
    /// Builds the list under the given node. Its entries call SetValue and Close.
    std::function<void(Node& popup, Dropdown& dropdown)> buildList;

    /// Raised for every real change, by code too.
    Event<int> OnChanged;

private:
    void OnTap() override;
    void OnDisable() override;

    std::vector<std::string> _options;
    int _value = 0;
    Ref<Node> _popup;
};

}
