#pragma once

/// Registers the template of every product and rack in the catalogue, under its model's path.
void RegisterGoodsTemplates();
