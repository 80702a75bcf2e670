#include "game/state/ShopPrice.h"

#include <cmath>
#include <limits>

#include "game/state/CarGlobalKeyValue.h"

namespace game {

BigNumber ShopPrice::CoinPrice(const FieldMap& row, int buyNum, float discount) {
  double price = CarGlobalKeyValue::GetDoubleDataByKey(row, "Price", 0);
  const int unit = CarGlobalKeyValue::GetIntDataByKey(row, "PriceUnit", 0);
  double growth = CarGlobalKeyValue::GetDoubleDataByKey(row, "PriceX", 0);
  if (!std::isfinite(price) || price < 0) price = 0;
  if (!std::isfinite(growth) || growth <= 0) growth = 1;
  if (!std::isfinite(discount) || discount < 0 || discount >= 1) discount = 0;
  if (buyNum <= 0 || price == 0) return BigNumber(price, unit);
  // Single precision for the discount factor, as the buy button has always shown it.
  const float factor = 1.0f - discount;
  const double direct = price * std::pow(growth, buyNum) * factor;
  if (std::isfinite(direct) && direct < 1e300) return BigNumber(direct, unit);
  // Past what a double holds: work in thousands steps.
  const double steps = (std::log10(price) + buyNum * std::log10(growth) + std::log10(factor)) / 3.0;
  const double whole = std::floor(steps);
  const double limit = static_cast<double>(std::numeric_limits<int32_t>::max() / 2);
  const auto units = static_cast<int32_t>(std::min(limit, unit + whole));
  return BigNumber(std::pow(1000.0, steps - whole), units);
}

}  // namespace game
