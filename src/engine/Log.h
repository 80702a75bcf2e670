#pragma once
#include <cstddef>
#include <filesystem>
#include <string_view>

namespace engine {

// log.txt is rotated at this size; one older file ("log.txt.1") is kept.
inline constexpr size_t kLogFileLimit = 1u << 20;

// Plain diagnostic lines: stderr always, and log.txt in the data folder once one is set. A line
// repeated at once is written once, followed by how many more times it came.
void Log(std::string_view line);
void SetLogFile(const std::filesystem::path& file);
// Tests silence stderr; the file still gets every line.
void SetLogToStderr(bool on);

}  // namespace engine
