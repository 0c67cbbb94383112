/*
 * Walks the product catalogue once and registers a template for the product's model and one for
 * its rack, where the record names them. An empty path is skipped, so a record may yield two
 * templates, one or none.
 */
#include "scenes/goods/GoodsTemplates.h"

#include "economy/products/StoreProductConfigs.h"
#include "engine/render/AddModel.h"
#include "floor/grid/GridObject.h"
#include "floor/products/StoreProductObject.h"
#include "scenes/goods/RackTemplate.h"

static Template ProductTemplate(const StoreProductStruct& product)
{
    // Only the model path is copied into the builder, which therefore does not depend on the
    // record later.
    return {product.localizeKey, [model = product.visualPrefab](Node& root) {
                AddModel(root, model);
                root.Add<GridObject>().SetSize(AnchorSize(root));
                root.Add<StoreProductObject>().SetTappable(false);
            }};
}

void RegisterGoodsTemplates()
{
    for (const StoreProductStruct& product : StoreProductConfigs::StoreProducts())
    {
        if (!product.visualPrefab.empty())
            Templates::Register(product.visualPrefab, ProductTemplate(product));
        if (!product.rackPrefab.empty())
            Templates::Register(product.rackPrefab, RackTemplate(product));
    }
}
