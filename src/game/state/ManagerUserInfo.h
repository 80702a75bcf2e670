#pragma once
#include <cstdint>
#include <string>

namespace game {

// The typed access layer over the preference store. 64-bit integers and doubles live in string
// entries as decimal text; whatever is absent or does not parse reads as the key's default.
class ManagerUserInfo {
 public:
  // Name of the level table; MaxLevel is its row count, set when the table is first read.
  static inline const std::string root = "UserInfo";
  static inline int MaxLevel = 0;

  static std::string GetStringValueByKey(const std::string& key);
  static int GetIntDataByKey(const std::string& key);
  static float GetFloatDataByKey(const std::string& key);
  static double GetDoubleDataByKey(const std::string& key);
  static int64_t GetLongDataByKey(const std::string& key);

  static void SetDataByKey(const std::string& key, int value);
  static void SetDataByKey(const std::string& key, const std::string& value);
  static void SetDataByKey(const std::string& key, float value);
  // Doubles and 64-bit integers are saved as text; say which, rather than lose precision.
  static void SetDataByKey(const std::string& key, double value) = delete;
  static void SetDataByKey(const std::string& key, int64_t value) = delete;

  // Asks for a commit of the preference store (and the staged record files) at the end of the frame.
  static void SaveData();
};

}  // namespace game
