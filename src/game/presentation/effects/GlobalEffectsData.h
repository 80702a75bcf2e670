#pragma once
#include <cstdint>
#include <string>

#include "engine/Component.h"
#include "engine/Routine.h"

namespace game {

// Formats money texts with the unit suffixes and keeps the last coin texts, so that counters
// refreshed every frame build a new text only when the value moved. As a component (one per app,
// surviving scene loads) it also sets the frame rate and asks the caches to give memory back
// once a minute.
class GlobalEffectsData : public engine::Component {
 public:
  static inline bool IsDialogEnable = true;
  static constexpr int kFrameRate = 60;
  static constexpr float kTrimSeconds = 60;
  bool _IsUpdate = false;

  void Awake() override;
  void OnDestroy() override;
  // Caps the frame rate and starts the memory routine.
  void InitConfig();

  // The suffix of a unit index; past the end of the table the last one.
  static const std::string& GetUnit(int unit);
  // The value's text followed by the suffix of unit - 1 when unit > 0.
  static std::string AppendFromUnit(int value, int unit);
  static std::string AppendFromUnit(float value, int unit);
  // With needFloat and a non-zero unit the value shows three decimals.
  static std::string AppendFromUnit(double value, int unit, bool needFloat = false);
  // Three decimals; rebuilt only when the unit changes or the value moves by 1e-3 or more.
  static const std::string& GetPlayerCoinsText(double value, int unit);
  // No forced decimals; rebuilt when the unit or the whole part of the value changes.
  static const std::string& GetPlayerCocaText(double value, int unit);
  // Erases the whole preference store.
  static void ClearPlayerData();
  // Forgets the cached texts.
  static void ResetCache();

 private:
  static inline double _CoinsUpdate = -1;
  static inline int _CoinsUnit = -1;
  static inline std::string _CoinsText = "0";
  static inline double _CocaUpdate = -1;
  static inline int _CocaUnit = -1;
  static inline std::string _CocaText = "0";
};

}  // namespace game
