#pragma once

#include "engine/injection/Container.h"

namespace engine
{

/// Makes objects from a template and hands each an Argument, as one more parameter of its `Construct`.
/// Derive a type per template to bind several: `container.Bind<SmallBoxes>().From(smallBox)`.
template <class Product, class Argument>
class Factory
{
public:
    explicit Factory(Template recipe) : _recipe(std::move(recipe)) {}

    Product& Create(Argument argument, const Placement& placement = {}) const
    {
        Ref<Node> made;
        Container::Current().BuildWith(argument, [&] { made = Instantiate(_recipe, placement); });
        return made->Require<Product>();
    }

private:
    Template _recipe;
};

}
