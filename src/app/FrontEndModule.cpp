/*
 * Loads the window front end as a shared module at run time and hands out the one object its entry
 * point returns. Both outcomes are remembered, so the search runs once per process.
 */
#include "app/FrontEndModule.h"

#include <dlfcn.h>

#include <filesystem>

namespace app {

backend::FrontEnd* FrontEndModule::Get(std::string& error) {
  // A failed search is final: later calls repeat the stored message without trying again. The
  // module is never closed, because the returned object's code lives in it.
  static backend::FrontEnd* frontEnd = nullptr;
  static std::string failure;
  if (frontEnd) return frontEnd;
  if (!failure.empty()) {
    error = failure;
    return nullptr;
  }
  std::error_code ec;
  const auto exe = std::filesystem::read_symlink("/proc/self/exe", ec);
  const std::string besideExe = ec ? std::string() : (exe.parent_path() / kFileName).string();
  void* module = besideExe.empty() ? nullptr : dlopen(besideExe.c_str(), RTLD_NOW | RTLD_LOCAL);
  // The package keeps it in its own folder of lib/, beside bin/.
  if (!module && !ec) {
    const std::string packaged = (exe.parent_path().parent_path() / "lib" / "tinyark" / kFileName).string();
    module = dlopen(packaged.c_str(), RTLD_NOW | RTLD_LOCAL);
  }
  // An installed game may keep it with the other libraries.
  if (!module) module = dlopen(kFileName, RTLD_NOW | RTLD_LOCAL);
  // dlerror describes the latest failed attempt, here the search by bare name through the system's
  // library path.
  if (!module) {
    const char* why = dlerror();
    failure = std::string("cannot load the window front end ") + kFileName + " (" + (why ? why : "not found") + ")";
    error = failure;
    return nullptr;
  }
  using Entry = backend::FrontEnd* (*)();
  // The module must export this symbol unmangled, with exactly the signature of Entry, as the cast
  // cannot check it.
  auto entry = reinterpret_cast<Entry>(dlsym(module, "TinyArkFrontEnd"));
  frontEnd = entry ? entry() : nullptr;
  if (!frontEnd) {
    failure = std::string("the window front end ") + kFileName + " has no entry point";
    error = failure;
  }
  return frontEnd;
}

}  // namespace app
