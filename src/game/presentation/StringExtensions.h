#pragma once
#include <initializer_list>
#include <string>
#include <string_view>

namespace game {

class StringExtensions {
 public:
  // The text-table text of `key` in the current language.
  static std::string Localize(const std::string& key);
  // Fills the numbered places of a text ("Level {0}", "{0}:{1}:{2}") with `args`; "{{" and "}}"
  // stand for braces, and a place without an argument stays as written.
  static std::string Format(std::string_view format, std::initializer_list<std::string_view> args);
};

}  // namespace game
