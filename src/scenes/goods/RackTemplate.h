/*
 * Offers the template that builds the rack of one product record.
 */
#pragma once

#include "economy/products/StoreProductStruct.h"
#include "engine/Engine.h"

Template RackTemplate(const StoreProductStruct& record);
