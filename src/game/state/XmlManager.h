#pragma once
#include <array>
#include <filesystem>
#include <optional>
#include <pugixml.hpp>
#include <string>
#include <string_view>

namespace game {

// The enciphered XML files in the data folder: AES-256 in ECB mode with PKCS7 padding over the
// UTF-8 text, stored as one line of Base64. Writes go to a temporary file that is flushed and
// renamed over the old one, so a crash never leaves half a file.
class XmlManager {
 public:
  // The 256-bit key: the bytes of the 32-digit record key of the build.
  static const std::array<unsigned char, 32>& keyArray();

  // Larger files are damage: the biggest real one holds a few kilobytes.
  static constexpr size_t kMaxFileBytes = 256 * 1024;

  static std::string Encrypt(std::string_view text);
  // Nothing when the text is not Base64 or does not decipher under the key. White space and line
  // breaks around or inside the Base64 are ignored.
  static std::optional<std::string> Decrypt(std::string_view base64);

  // The element as saved: compact, without an XML declaration.
  static std::string ToText(pugi::xml_node root);

  // Writes Encrypt(text) to path; false (and a log line) when it could not be written.
  static bool EncryptSaveXML(std::string_view text, const std::filesystem::path& path);
  // The deciphered document, or nothing when there is no file. A file that does not decipher or
  // parse, is too big or too deep, or is a link is moved aside ("<name>.bad", later ones with a
  // time stamp) and logged; the caller then finds no file.
  static std::optional<pugi::xml_document> DecrtyptLoadXML(const std::filesystem::path& path);

  // Sets root/name/valueName to value and saves root.
  static bool SetElementValue(const std::filesystem::path& path, pugi::xml_node root, std::string_view name,
                              std::string_view valueName, std::string_view value);
  // Copies every field of `value` into the same-named field of root/name and saves root.
  // A field that root/name lacks is added; fields only root/name has are kept.
  static bool SetElementValue_2(const std::filesystem::path& path, pugi::xml_node root, std::string_view name,
                                pugi::xml_node value);
  // Appends a copy of `value` to root and saves root.
  static bool AddElement(const std::filesystem::path& path, pugi::xml_node root, pugi::xml_node value);
  // Writes Encrypt(text) to path unless a file is already there.
  static bool InitFile(const std::filesystem::path& path, std::string_view text);
  // The data folder, the file name, ".xml".
  static std::filesystem::path GetPersistentFilePath(std::string_view fileName);
};

}  // namespace game
