#pragma once

#include "app/Namespaces.h"
#include "engine/core/Decimal.h"
#include "playtest/velmora/Shopkeeper.h"

/// What a player does at the checkout, by tapping. All of them close the pop-ups that come in between.
namespace playtest::velmora
{

BoxOfficeMiniGame& Counter();
bool IsAtRegister();
/// Whether somebody may still come to pay: a customer who is not on the way out.
bool AreCustomersAbout();

/// Turns the sign to open, if need be after starting the next day.
void OpenForBusiness(Playtest& test, Shopkeeper& bot);
void StepBehindRegister(Playtest& test, Walker& bot);
void LeaveRegister(Playtest& test);

/// False when no sale is under way within the time.
bool WaitForCustomer(Playtest& test, double seconds);
/// Whatever is still to scan, until the customer holds out the payment.
void ScanProducts(Playtest& test);
void TakePayment(Playtest& test);
/// Adds that much to the change on the counter.
void CountOutChange(Playtest& test, Decimal amount);
void TypeAmount(Playtest& test, Decimal amount);
/// Taps OK on the open panel.
void ConfirmPayment(Playtest& test);
/// Takes the sale from wherever it stands to its end, with exact change.
void ServeCustomer(Playtest& test);

}
