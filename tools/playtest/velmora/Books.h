#pragma once

#include "engine/Engine.h"
#include "engine/core/Decimal.h"
#include "playtest/harness/Playtest.h"

namespace playtest::velmora
{

/// Accounts kept apart from the game's, for one run of it. They follow orders, licences and sales with exact change by
/// themselves; whatever else a scenario does to money or goods, it enters here.
class Books : public Object
{
public:
    /// Opens them with what the store has now.
    explicit Books(Playtest& test);

    /// Money that came in, or went out if it is negative.
    void Enter(Decimal amount) { _balance += amount; }
    /// Units that left the store unsold, as with a rack.
    void WriteOff(int units) { _units -= units; }

    /// Fails unless every unit bought is on order, in a box, on a shelf, with a customer or sold.
    void AuditStock() const;
    /// Fails unless the balance is the opening one plus what was credited less what was paid.
    void AuditMoney() const;
    /// Both.
    void Audit() const;

    static Decimal Money();
    static int UnitsOnShelves();
    /// On shelves and in boxes: those that a save holds.
    static int UnitsInStore();

protected:
    /// What the balance has beyond the books.
    Decimal Surplus() const { return Money() - _balance; }
    Decimal Bill() const { return _billTotal.Round(2); }
    /// What the customer pays less than the bill.
    virtual Decimal ChangeTooMuch() const { return 0; }

private:
    static int CountUnits();
    void NoteBill();
    void NoteSale();

    Playtest& _test;
    Decimal _balance;
    int _units;
    /// Of the customer who is paying.
    Decimal _billTotal;
    int _billUnits = 0;
};

}
