/*
 * Applies a change to a balance in Purse, writes it to ManagerUserInfo as a mantissa entry and a
 * unit entry, and then emits the currency on the changed signal. Change and Earn share Apply and
 * differ in that Change also calls SaveData.
 */
#include "game/state/Wallet.h"

#include "game/state/ManagerUserInfo.h"
#include "game/state/Purse.h"

namespace game {

namespace {
// A purse is saved as its mantissa text plus the "Unit" entry, at the moment it changes.
void Save(const std::string& key, BigNumber& value) {
  // Balances the caller's own number, not a copy, so the purse in memory and the two saved entries
  // hold the same mantissa and units.
  value.BalanceUnits();
  ManagerUserInfo::SetDataByKey(key, BigNumber::MantissaToText(value.number));
  ManagerUserInfo::SetDataByKey(key + "Unit", static_cast<int>(value.units));
}

const char* KeyOf(Currency c) {
  switch (c) {
    case Currency::Coins: return "Coins";
    case Currency::Diamond: return "Diamond";
    case Currency::PathCoins: return "PathCoins";
  }
  return "Coins";
}
}  // namespace

BigNumber& Wallet::Amount(Currency currency) {
  Purse& purse = Purse::Get();
  switch (currency) {
    case Currency::Coins: return purse.coins;
    case Currency::Diamond: return purse.diamond;
    case Currency::PathCoins: return purse.pathCoins;
  }
  return purse.coins;
}

void Wallet::Change(Currency currency, const std::string& symbol, const BigNumber& amount) {
  Apply(currency, symbol, amount);
  ManagerUserInfo::SaveData();
  changed.Emit(currency);
}

void Wallet::Earn(const BigNumber& amount) {
  Apply(Currency::Coins, "+", amount);
  changed.Emit(Currency::Coins);
}

void Wallet::Apply(Currency currency, const std::string& symbol, const BigNumber& amount) {
  BigNumber& purse = Amount(currency);
  const bool add = symbol == "+";
  if (add) purse.Add(amount);
  else purse.Minus(amount);
  // Only coins coming in raise the lifetime income; spending leaves it as it is.
  if (currency == Currency::Coins && add) {
    BigNumber& incomeAll = Purse::Get().incomeAll;
    incomeAll.Add(amount);
    Save("IncomeAll", incomeAll);
  }
  Save(KeyOf(currency), purse);
}

}  // namespace game
