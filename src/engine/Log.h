#pragma once
#include <filesystem>
#include <string_view>

namespace engine {

// Plain diagnostic lines: stderr always, and log.txt in the data folder once one is set.
void Log(std::string_view line);
void SetLogFile(const std::filesystem::path& file);
// Tests silence stderr; the file still gets every line.
void SetLogToStderr(bool on);

}  // namespace engine
