/*
 * Keeps sprite looks by name in one process-wide table, where setting a name again replaces its
 * look.
 */
#include "engine/SpriteLooks.h"

#include <map>

namespace engine {

namespace {
std::map<std::string, SpriteLook, std::less<>>& Table() {
  static std::map<std::string, SpriteLook, std::less<>> table;
  return table;
}
}  // namespace

void SpriteLooks::Set(const std::string& name, SpriteLook look) { Table()[name] = std::move(look); }

const SpriteLook* SpriteLooks::Find(std::string_view name) {
  auto it = Table().find(name);
  // Map entries do not move, so this pointer survives later Set calls but not Clear.
  return it == Table().end() ? nullptr : &it->second;
}

size_t SpriteLooks::Count() { return Table().size(); }

void SpriteLooks::Clear() { Table().clear(); }

}  // namespace engine
