/*
 * Times the arithmetic, comparison and text conversion of BigNumber, and a roll-up step of
 * StructBigNumber. Operands are built before the timed loop, and results go through DoNotOptimize
 * so that the compiler cannot drop the work. Running values are set back inside the loop, except
 * in the across-steps addition, whose total keeps growing.
 */
#include <benchmark/benchmark.h>

#include "game/state/BigNumber.h"
#include "game/state/StructBigNumber.h"
#include "game/state/UnitSuffixes.h"

namespace {

using game::BigNumber;

void BM_BigNumberAdd(benchmark::State& state) {
  BigNumber total(1.0, 1);
  const BigNumber income(12.5, 1);
  for (auto _ : state) {
    total.Add(income);
    if (total.units > 1) total.SetNumber(1.0, 1);  // stay at one scale
    benchmark::DoNotOptimize(total);
  }
}
BENCHMARK(BM_BigNumberAdd);

void BM_BigNumberAddAcrossSteps(benchmark::State& state) {
  BigNumber total(1.0, 5);
  // Three units below the total's 5, whereas BM_BigNumberAdd starts with both sides at units 1.
  const BigNumber income(12.5, 2);
  for (auto _ : state) {
    total.Add(income);
    benchmark::DoNotOptimize(total);
  }
}
BENCHMARK(BM_BigNumberAddAcrossSteps);

void BM_BigNumberMinus(benchmark::State& state) {
  BigNumber wallet(900.0, 3);
  BigNumber price(3.25, 2);
  for (auto _ : state) {
    wallet.Minus(price);
    // The test reads number alone, in whatever units Minus leaves it; without the refill the
    // wallet would run down.
    if (wallet.number < 1000) wallet.SetNumber(900.0, 3);
    benchmark::DoNotOptimize(wallet);
  }
}
BENCHMARK(BM_BigNumberMinus);

// Balanced operands each time: includes raising both into working form.
void BM_BigNumberIsBiggerThan(benchmark::State& state) {
  const BigNumber wallet(12.0, 3);
  const BigNumber price(11.5, 3);
  for (auto _ : state) {
    BigNumber w = wallet;
    BigNumber p = price;
    benchmark::DoNotOptimize(w.IsBiggerThan(p));
  }
}
BENCHMARK(BM_BigNumberIsBiggerThan);

// Operands already in working form, as after a first comparison.
void BM_BigNumberIsBiggerThanRepeated(benchmark::State& state) {
  BigNumber wallet(12.0, 3);
  BigNumber price(11.5, 3);
  for (auto _ : state) benchmark::DoNotOptimize(wallet.IsBiggerThan(price));
}
BENCHMARK(BM_BigNumberIsBiggerThanRepeated);

void BM_BigNumberIsBiggerAndNotEquals(benchmark::State& state) {
  const BigNumber wallet(12.0, 3);
  const BigNumber price(11.5, 3);
  for (auto _ : state) {
    // Fresh copies start every pass from the same unraised operands; the copying is part of the
    // measured time.
    BigNumber w = wallet;
    BigNumber p = price;
    benchmark::DoNotOptimize(w.IsBiggerAndNotEquals(p));
  }
}
BENCHMARK(BM_BigNumberIsBiggerAndNotEquals);

void BM_BigNumberToString(benchmark::State& state) {
  UnitSuffixes::Set({"", "K", "M", "B", "T"});
  BigNumber n(123.456, 3);
  for (auto _ : state) benchmark::DoNotOptimize(n.ToString());
}
BENCHMARK(BM_BigNumberToString);

void BM_BigNumberToStringUnitsZero(benchmark::State& state) {
  BigNumber n(999.6, 0);
  for (auto _ : state) benchmark::DoNotOptimize(n.ToString());
}
BENCHMARK(BM_BigNumberToStringUnitsZero);

void BM_StructBigNumberRollStep(benchmark::State& state) {
  const game::StructBigNumber target(10.0, 1);
  const game::StructBigNumber origin(3.0, 1);
  game::StructBigNumber shown = origin;
  for (auto _ : state) {
    const game::StructBigNumber step = (target - origin) / 15;
    // Adds 95% of a fifteenth of the distance: 7 / 15 * 0.95 is about 0.443, so shown climbs from
    // 3, passes 10 on the 16th pass and starts over.
    shown = shown + (step - step * 0.05f);
    if (shown > target) shown = origin;
    benchmark::DoNotOptimize(shown);
  }
}
BENCHMARK(BM_StructBigNumberRollStep);

}  // namespace
