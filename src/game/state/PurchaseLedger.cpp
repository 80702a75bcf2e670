#include "game/state/PurchaseLedger.h"

#include <sstream>
#include <vector>

#include "game/state/ManagerUserInfo.h"

namespace game {

namespace {
std::vector<std::string> Granted() {
  std::vector<std::string> out;
  std::istringstream parts(ManagerUserInfo::GetStringValueByKey("PurchaseGranted"));
  std::string part;
  while (std::getline(parts, part, ',')) if (!part.empty()) out.push_back(part);
  return out;
}
}  // namespace

std::string PurchaseLedger::Asked() { return ManagerUserInfo::GetStringValueByKey("PurchaseAsked"); }

void PurchaseLedger::Ask(const std::string& product) {
  ManagerUserInfo::SetDataByKey("PurchaseAsked", product);
  ManagerUserInfo::SaveData();
}

void PurchaseLedger::Forget() {
  ManagerUserInfo::SetDataByKey("PurchaseAsked", std::string());
  ManagerUserInfo::SaveData();
}

bool PurchaseLedger::IsGranted(const std::string& transaction) {
  for (const std::string& t : Granted())
    if (t == transaction) return true;
  return false;
}

void PurchaseLedger::NoteGranted(const std::string& transaction) {
  std::vector<std::string> list = Granted();
  list.push_back(transaction);
  if (list.size() > kKept) list.erase(list.begin(), list.end() - kKept);
  std::string text;
  for (const std::string& t : list) text += (text.empty() ? "" : ",") + t;
  ManagerUserInfo::SetDataByKey("PurchaseGranted", text);
  ManagerUserInfo::SetDataByKey("PurchaseAsked", std::string());
  ManagerUserInfo::SaveData();
}

}  // namespace game
