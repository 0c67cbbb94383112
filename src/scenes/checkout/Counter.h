#pragma once

#include "engine/Engine.h"

/// Makes a working checkout of the store model's "Checkout".
void AddCounter(Node& checkout);

/// What every customer carries.
Template BasketTemplate();
Template PaymentTemplate();
