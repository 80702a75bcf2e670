/*
 * Stores pugixml trees as enciphered text files and reads them back. Saving runs ToText, Encrypt
 * and an atomic write; loading runs the reverse, with checks for links, size, cipher, syntax and
 * depth, and tries to move a file that fails one of them out of the way. The element setters edit
 * the caller's tree in place and then write the whole root, so each small change rewrites the full
 * file.
 */
#include "game/state/XmlManager.h"

#include <openssl/evp.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <memory>
#include <sstream>
#include <system_error>

#include "engine/DataFolder.h"
#include "engine/Log.h"
#include "engine/SafeFile.h"

namespace game {

namespace {

// The build's record key; every build that has to read existing files must use the same one.
constexpr std::string_view kRecordKey = TINYARK_RECORD_KEY;

constexpr bool AllDigits(std::string_view s) {
  for (char c : s)
    if (c < '0' || c > '9') return false;
  return true;
}
// AES-256 takes exactly 32 key bytes, and keyArray copies that many from this text, so a key of
// another length must stop the build.
static_assert(kRecordKey.size() == 32 && AllDigits(kRecordKey), "the record key must be 32 decimal digits");

struct CipherContextDeleter {
  void operator()(EVP_CIPHER_CTX* ctx) const { EVP_CIPHER_CTX_free(ctx); }
};
using CipherContext = std::unique_ptr<EVP_CIPHER_CTX, CipherContextDeleter>;

bool IsBase64Char(char c) {
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '+' || c == '/';
}

std::optional<std::string> DecodeBase64(std::string_view text) {
  // Base64 comes in groups of four characters, so any other length is damage; an empty file is
  // refused here too.
  if (text.empty() || text.size() % 4 != 0) return std::nullopt;
  size_t padding = 0;
  while (padding < 2 && text[text.size() - 1 - padding] == '=') ++padding;
  for (size_t i = 0; i < text.size() - padding; ++i)
    if (!IsBase64Char(text[i])) return std::nullopt;
  std::string out(text.size() / 4 * 3, '\0');
  const int n = EVP_DecodeBlock(reinterpret_cast<unsigned char*>(out.data()),
                                reinterpret_cast<const unsigned char*>(text.data()), static_cast<int>(text.size()));
  if (n < 0) return std::nullopt;
  // EVP_DecodeBlock counts padding as zero bytes: "QQ==" yields 3, and taking off its 2 padding
  // characters leaves the 1 real byte.
  out.resize(static_cast<size_t>(n) - padding);
  return out;
}

void MoveAside(const std::filesystem::path& path, std::string_view why) {
  const std::filesystem::path bad = engine::SafeFile::SetAside(path);
  engine::Log("XmlManager: " + path.string() + " " + std::string(why) +
              (bad.empty() ? "; it could not be moved aside" : "; moved aside to " + bad.string()));
}

// Deeper than document, records, fields and their text is not a record file.
bool TooDeep(const pugi::xml_document& doc) {
  // Elements may nest three deep, as in root, record, field; an element inside a field makes the
  // answer true, while text there is fine.
  for (pugi::xml_node top : doc.children())
    for (pugi::xml_node record : top.children())
      for (pugi::xml_node field : record.children())
        for (pugi::xml_node inner : field.children())
          if (inner.type() == pugi::node_element) return true;
  return false;
}

bool Save(const std::filesystem::path& path, pugi::xml_node root) {
  return XmlManager::EncryptSaveXML(XmlManager::ToText(root), path);
}

}  // namespace

const std::array<unsigned char, 32>& XmlManager::keyArray() {
  static const std::array<unsigned char, 32> key = [] {
    std::array<unsigned char, 32> bytes{};
    std::memcpy(bytes.data(), kRecordKey.data(), bytes.size());
    return bytes;
  }();
  return key;
}

std::string XmlManager::Encrypt(std::string_view text) {
  CipherContext ctx(EVP_CIPHER_CTX_new());
  // PKCS7 padding adds 1 to 16 bytes, so 16 spare bytes are enough: 20 bytes of text become 32,
  // and 32 become 48.
  std::string cipher(text.size() + 16, '\0');
  int len = 0;
  int tail = 0;
  if (!ctx || EVP_EncryptInit_ex(ctx.get(), EVP_aes_256_ecb(), nullptr, keyArray().data(), nullptr) != 1 ||
      EVP_EncryptUpdate(ctx.get(), reinterpret_cast<unsigned char*>(cipher.data()), &len,
                        reinterpret_cast<const unsigned char*>(text.data()), static_cast<int>(text.size())) != 1 ||
      EVP_EncryptFinal_ex(ctx.get(), reinterpret_cast<unsigned char*>(cipher.data()) + len, &tail) != 1) {
    engine::Log("XmlManager: the cipher failed");
    // Success always yields some text, because even an empty input is padded to one block;
    // EncryptSaveXML can therefore read an empty result as failure.
    return {};
  }
  cipher.resize(static_cast<size_t>(len + tail));
  // Four characters for every three bytes begun, plus one for the terminating NUL that
  // EVP_EncodeBlock writes: 32 bytes need 44 + 1. The resize below drops the NUL.
  std::string out((cipher.size() + 2) / 3 * 4 + 1, '\0');
  const int n = EVP_EncodeBlock(reinterpret_cast<unsigned char*>(out.data()),
                                reinterpret_cast<const unsigned char*>(cipher.data()), static_cast<int>(cipher.size()));
  out.resize(static_cast<size_t>(n));
  return out;
}

std::optional<std::string> XmlManager::Decrypt(std::string_view base64) {
  // An editor's trailing newline or wrapped lines are not damage.
  std::string packed;
  packed.reserve(base64.size());
  for (char c : base64)
    if (c != ' ' && c != '\t' && c != '\r' && c != '\n') packed += c;
  auto cipher = DecodeBase64(packed);
  // The cipher works in whole 16-byte blocks, so another length means a cut or altered file.
  if (!cipher || cipher->empty() || cipher->size() % 16 != 0) return std::nullopt;
  CipherContext ctx(EVP_CIPHER_CTX_new());
  std::string plain(cipher->size(), '\0');
  int len = 0;
  int tail = 0;
  // The final call checks the PKCS7 padding, which is where a wrong key usually shows up; noise
  // that happens to pass is left to the XML parser.
  if (!ctx || EVP_DecryptInit_ex(ctx.get(), EVP_aes_256_ecb(), nullptr, keyArray().data(), nullptr) != 1 ||
      EVP_DecryptUpdate(ctx.get(), reinterpret_cast<unsigned char*>(plain.data()), &len,
                        reinterpret_cast<const unsigned char*>(cipher->data()), static_cast<int>(cipher->size())) != 1 ||
      EVP_DecryptFinal_ex(ctx.get(), reinterpret_cast<unsigned char*>(plain.data()) + len, &tail) != 1)
    return std::nullopt;
  plain.resize(static_cast<size_t>(len + tail));
  return plain;
}

std::string XmlManager::ToText(pugi::xml_node root) {
  std::ostringstream out;
  root.print(out, "", pugi::format_raw);
  return out.str();
}

bool XmlManager::EncryptSaveXML(std::string_view text, const std::filesystem::path& path) {
  const std::string cipher = Encrypt(text);
  if (cipher.empty()) return false;
  return engine::SafeFile::WriteAtomically(path, cipher);
}

std::optional<pugi::xml_document> XmlManager::DecrtyptLoadXML(const std::filesystem::path& path) {
  std::error_code ec;
  // Comes before exists, which follows links and would report a dangling one as no file.
  if (engine::SafeFile::IsLink(path)) {
    MoveAside(path, "is a link, not a file of ours");
    return std::nullopt;
  }
  if (!std::filesystem::exists(path, ec)) return std::nullopt;
  bool tooBig = false;
  auto content = engine::SafeFile::Read(path, kMaxFileBytes, &tooBig);
  if (tooBig) {
    MoveAside(path, "is too big for a record file");
    return std::nullopt;
  }
  if (!content) {
    // Left in place, unlike the cases around it: a failed read does not show that the contents are
    // damaged.
    engine::Log("XmlManager: cannot read " + path.string());
    return std::nullopt;
  }
  auto text = Decrypt(*content);
  if (!text) {
    MoveAside(path, "does not decipher");
    return std::nullopt;
  }
  std::optional<pugi::xml_document> doc(std::in_place);
  const pugi::xml_parse_result parsed = doc->load_buffer(text->data(), text->size());
  if (!parsed) {
    MoveAside(path, std::string("does not parse: ") + parsed.description());
    return std::nullopt;
  }
  if (TooDeep(*doc)) {
    MoveAside(path, "is nested too deeply");
    return std::nullopt;
  }
  return doc;
}

bool XmlManager::SetElementValue(const std::filesystem::path& path, pugi::xml_node root, std::string_view name,
                                 std::string_view valueName, std::string_view value) {
  // pugixml returns a null node for a missing child, and asking that for a child gives null again,
  // so one test covers both a missing record and a missing field.
  pugi::xml_node field = root.child(std::string(name).c_str()).child(std::string(valueName).c_str());
  if (!field) return false;
  field.text().set(std::string(value).c_str());
  return Save(path, root);
}

bool XmlManager::SetElementValue_2(const std::filesystem::path& path, pugi::xml_node root, std::string_view name,
                                   pugi::xml_node value) {
  pugi::xml_node record = root.child(std::string(name).c_str());
  if (!record) return false;
  // Merges by name and copies only each field's own text; comments and other non-element nodes are
  // skipped.
  for (pugi::xml_node field : value.children()) {
    if (field.type() != pugi::node_element) continue;
    pugi::xml_node target = record.child(field.name());
    if (!target) target = record.append_child(field.name());
    target.text().set(field.text().get());
  }
  return Save(path, root);
}

bool XmlManager::AddElement(const std::filesystem::path& path, pugi::xml_node root, pugi::xml_node value) {
  // The copy belongs to root's document, so value may come from another one.
  root.append_copy(value);
  return Save(path, root);
}

bool XmlManager::InitFile(const std::filesystem::path& path, std::string_view text) {
  std::error_code ec;
  // An existing file counts as success whatever it holds; it is not read here.
  if (std::filesystem::exists(path, ec)) return true;
  return EncryptSaveXML(text, path);
}

std::filesystem::path XmlManager::GetPersistentFilePath(std::string_view fileName) {
  return engine::DataFolder::Path() / (std::string(fileName) + ".xml");
}

}  // namespace game
