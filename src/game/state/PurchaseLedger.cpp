/*
 * Keeps two lists as joined text in the preference store: open requests under "PurchaseAsked" and
 * granted transactions under "PurchaseGranted". Each change reads the whole list, edits it, writes
 * it back and requests a commit. No list is held in memory between calls.
 */
#include "game/state/PurchaseLedger.h"

#include <algorithm>
#include <sstream>

#include "game/state/ManagerUserInfo.h"

namespace game {

namespace {
// Entries joined by `sep`; product names hold spaces but never a newline, ids never a comma.
std::vector<std::string> Read(const std::string& key, char sep) {
  std::vector<std::string> out;
  std::istringstream parts(ManagerUserInfo::GetStringValueByKey(key));
  std::string part;
  // Empty parts are skipped, so an empty entry gives an empty list.
  while (std::getline(parts, part, sep))
    if (!part.empty()) out.push_back(part);
  return out;
}

void Write(const std::string& key, std::vector<std::string> list, char sep, size_t kept) {
  // New entries are appended, so the oldest stand in front and go first: with 9 requests and 8
  // kept, the first is dropped.
  if (list.size() > kept) list.erase(list.begin(), list.end() - static_cast<long>(kept));
  std::string text;
  for (const std::string& e : list) text += (text.empty() ? "" : std::string(1, sep)) + e;
  ManagerUserInfo::SetDataByKey(key, text);
}

void RemoveOne(std::vector<std::string>& list, const std::string& product) {
  // Only the first match goes; a product asked twice keeps one open request.
  auto it = std::find(list.begin(), list.end(), product);
  if (it != list.end()) list.erase(it);
}
}  // namespace

std::vector<std::string> PurchaseLedger::Asked() { return Read("PurchaseAsked", '\n'); }

bool PurchaseLedger::IsAsked(const std::string& product) {
  const auto asked = Asked();
  return std::find(asked.begin(), asked.end(), product) != asked.end();
}

void PurchaseLedger::Ask(const std::string& product) {
  auto asked = Asked();
  asked.push_back(product);
  Write("PurchaseAsked", asked, '\n', kAskedKept);
  ManagerUserInfo::SaveData();
}

void PurchaseLedger::Forget(const std::string& product) {
  auto asked = Asked();
  RemoveOne(asked, product);
  Write("PurchaseAsked", asked, '\n', kAskedKept);
  ManagerUserInfo::SaveData();
}

bool PurchaseLedger::IsGranted(const std::string& transaction) {
  const auto granted = Read("PurchaseGranted", ',');
  return std::find(granted.begin(), granted.end(), transaction) != granted.end();
}

// Does not look for an earlier entry of the transaction, so IsGranted has to be asked first. Both
// lists change before the single SaveData, so the grant and the answered request are requested as
// one commit.
void PurchaseLedger::NoteGranted(const std::string& transaction, const std::string& product) {
  auto granted = Read("PurchaseGranted", ',');
  granted.push_back(transaction);
  Write("PurchaseGranted", granted, ',', kKept);
  auto asked = Asked();
  RemoveOne(asked, product);
  Write("PurchaseAsked", asked, '\n', kAskedKept);
  ManagerUserInfo::SaveData();
}

}  // namespace game
