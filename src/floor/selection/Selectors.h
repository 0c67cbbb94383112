#pragma once

#include "app/Namespaces.h"
#include "engine/core/Geometry.h"
#include "floor/selection/ISelectable.h"

namespace Systems::SelectionSystem
{

/// One way to find a candidate for the selection along the view.
class ISelector
{
public:
    virtual ~ISelector() = default;

    virtual void Check(const Ray& ray) = 0;
    /// What the last Check found, if anything.
    virtual Ref<ISelectable> GetSelectable() const = 0;
};

/// Finds the selectable whose pivot lies closest to the view direction, however far away it is.
class ResponsiveSelector : public ISelector
{
public:
    struct Entry
    {
        Ref<ISelectable> selectable;
        Ref<ILookPercentageDebuggable> display;
    };

    /// Every enabled ResponsiveSelectableObject.
    static inline RunLocal<std::vector<Entry>> Selectables;

    /// `threshold` is the cosine of the widest angle that counts.
    explicit ResponsiveSelector(float threshold) : _threshold(threshold) {}

    void Check(const Ray& ray) override;
    Ref<ISelectable> GetSelectable() const override { return _selection; }

private:
    float _threshold;
    Ref<ISelectable> _selection;
};

/// Finds the selectable that the view ray hits.
class RayCastSelector : public ISelector
{
public:
    void Check(const Ray& ray) override;
    Ref<ISelectable> GetSelectable() const override { return _selectable; }

private:
    Ref<ISelectable> _selectable;
};

}
