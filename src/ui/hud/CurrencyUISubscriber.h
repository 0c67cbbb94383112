/*
 * Splits a balance display into a base that subscribes and two classes that differ only in the
 * balance they pass to it.
 */
#pragma once

#include "app/Namespaces.h"
#include "engine/core/Decimal.h"
#include "ui/hud/UISubscriber.h"

namespace engine
{
class Label;
}

class GoldModule;

namespace UI::UISubscribers
{

/// Shows a balance.
class CurrencyUISubscriber : public UISubscriber
{
public:
    // Empty because Construct already subscribes, which leaves nothing for OnStart.
    void Initialize() override {}

    Ref<Label> valueText;

protected:
    void Follow(const Observable<Decimal>& balance);
};

class SoftCurrencyUISubscriber : public CurrencyUISubscriber
{
public:
    void Construct(GoldModule& goldModule);
};

class HardCurrencyUISubscriber : public CurrencyUISubscriber
{
public:
    void Construct(GoldModule& goldModule);
};

}
