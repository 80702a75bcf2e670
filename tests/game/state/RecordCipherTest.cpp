/*
 * Pins down the format and the file handling of the encrypted record files. XML text is enciphered
 * with the configured key into one line of Base64, written by way of a temporary file, and read
 * back as a parsed document; a file that cannot be read is moved aside. The tests of key and text
 * work in memory, apart from reading the key file, while the fixture tests use the data folder and
 * the log. The element edits at the end change a tree in memory and then save its whole root.
 */
#include "StateTestEnv.h"
#include "game/state/XmlManager.h"
#include "../../support/ForeignCipher.h"

namespace game::test {
namespace {

using RecordCipher = StateTestEnv;

// The same document twice, indented here and without white space in kCompact; a change to one
// needs the same change in the other.
const char* const kXml = "<BlockInfo>\n  <Block0>\n    <BlockId>0</BlockId>\n  </Block0>\n</BlockInfo>\n";
const char* const kCompact = "<BlockInfo><Block0><BlockId>0</BlockId></Block0></BlockInfo>";

// Reads in binary mode so that files can be compared byte for byte. A file that cannot be opened
// gives empty text.
std::string ReadAll(const std::filesystem::path& p) {
  std::ifstream in(p, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

TEST(RecordCipherKey, IsTheConfiguredRecordKey) {
  std::ifstream in(std::filesystem::path(TINYARK_SOURCE_DIR) / "assets/record_key.txt");
  std::string key;
  // getline drops the line end, so a final newline in the key file does not count towards the 32
  // characters.
  std::getline(in, key);
  ASSERT_EQ(key.size(), 32u);
  const auto& bytes = XmlManager::keyArray();
  EXPECT_EQ(std::string(bytes.begin(), bytes.end()), key);
}

TEST(RecordCipherText, RoundTripsAsOneLineOfBase64) {
  // The samples cover the edges of the padding and text outside ASCII. Sixteen letters fill a
  // block exactly and are padded to 32 bytes, which makes 44 Base64 characters; the empty text
  // still takes one block of 16 bytes, 24 characters.
  for (const std::string& text : {std::string(kXml), std::string(), std::string(16, 'a'), std::string("Паук <&>")}) {
    const std::string cipher = XmlManager::Encrypt(text);
    EXPECT_EQ(cipher.size() % 4, 0u);
    EXPECT_EQ(cipher.find_first_not_of("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/="),
              std::string::npos);
    // PKCS7 always pads, a whole block more for a text of whole blocks; Base64 then takes 4 per 3.
    EXPECT_EQ(cipher.size(), ((text.size() / 16 + 1) * 16 + 2) / 3 * 4);
    EXPECT_EQ(XmlManager::Decrypt(cipher), text);
  }
}

TEST(RecordCipherText, ForeignOrDamagedCipherTextIsRefused) {
  const std::string good = XmlManager::Encrypt(kXml);
  // Deciphering with the wrong key can by chance leave bytes that look like valid padding. The
  // check below therefore asks for anything but the original text, not for a refusal.
  const std::string foreign = ::test::EncryptWithKey(kXml, "99999999999999999999999999999999");
  EXPECT_NE(foreign, good);
  EXPECT_NE(XmlManager::Decrypt(foreign), std::optional<std::string>(kXml));
  // Different ways to be damaged: characters outside the alphabet, "QUJD" with its mere 3 bytes, a
  // cut that leaves no whole number of blocks, no text, a length that is no multiple of 4, and a
  // padding sign at the front.
  for (const std::string& bad : {std::string("not base64!"), std::string("QUJD"), good.substr(0, good.size() - 4),
                                std::string(""), good.substr(1), "=" + good.substr(1)})
    EXPECT_EQ(XmlManager::Decrypt(bad), std::nullopt) << bad;
}

TEST_F(RecordCipher, SavedFileIsTheCipherTextOfTheCompactXml) {
  const auto path = XmlManager::GetPersistentFilePath("Sample");
  EXPECT_EQ(path, DataDir() / "Sample.xml");
  pugi::xml_document doc;
  doc.load_string(kXml);
  const std::string text = XmlManager::ToText(doc.document_element());
  EXPECT_EQ(text, kCompact);  // compact, no declaration
  ASSERT_TRUE(XmlManager::EncryptSaveXML(text, path));
  // This comparison relies on Encrypt giving the same output for the same text and key.
  EXPECT_EQ(ReadAll(path), XmlManager::Encrypt(text));
  EXPECT_FALSE(std::filesystem::exists(DataDir() / "Sample.xml.tmp"));

  auto loaded = XmlManager::DecrtyptLoadXML(path);
  ASSERT_TRUE(loaded);
  EXPECT_EQ(XmlManager::ToText(loaded->document_element()), kCompact);
  // Files written indented by earlier builds read the same.
  ASSERT_TRUE(XmlManager::EncryptSaveXML(kXml, path));
  loaded = XmlManager::DecrtyptLoadXML(path);
  ASSERT_TRUE(loaded);
  EXPECT_EQ(XmlManager::ToText(loaded->document_element()), kCompact);
}

TEST_F(RecordCipher, FailedWriteKeepsTheOldFileAndSaysSo) {
  const auto path = XmlManager::GetPersistentFilePath("Sample");
  ASSERT_TRUE(XmlManager::EncryptSaveXML(kXml, path));
  const std::string before = ReadAll(path);
  // The temporary file cannot be made where its name is taken by a folder.
  std::filesystem::create_directory(DataDir() / "Sample.xml.tmp");
  // The new text differs from the old one, so a file that was overwritten after all would show in
  // the next check.
  EXPECT_FALSE(XmlManager::EncryptSaveXML("<BlockInfo/>", path));
  EXPECT_EQ(ReadAll(path), before);
  EXPECT_NE(LogText().find("cannot write"), std::string::npos);
}

TEST_F(RecordCipher, UnreadableFilesAreMovedAsideNotOverwritten) {
  const auto path = XmlManager::GetPersistentFilePath("Sample");
  // A missing file is an ordinary first start, not damage, so nothing is moved aside.
  EXPECT_FALSE(XmlManager::DecrtyptLoadXML(path));
  EXPECT_FALSE(std::filesystem::exists(DataDir() / "Sample.xml.bad"));

  // The contents fail at different stages, some before there is any XML and one in the parser, but
  // they must end the same way.
  const std::pair<const char*, std::string> spoiled[] = {
      {"plain text", "<BlockInfo/>"},
      {"another key", ::test::EncryptWithKey(kXml, "99999999999999999999999999999999")},
      {"not xml", XmlManager::Encrypt("this is no xml <")},
      {"empty", ""}};
  for (const auto& [what, content] : spoiled) {
    SCOPED_TRACE(what);
    // Removes the copy of the round before, so that the one compared below comes from this round.
    std::filesystem::remove(DataDir() / "Sample.xml.bad");
    // The unnamed stream closes at the end of the statement, so the content is on disk before the
    // load.
    std::ofstream(path, std::ios::binary) << content;
    EXPECT_FALSE(XmlManager::DecrtyptLoadXML(path));
    EXPECT_FALSE(std::filesystem::exists(path));
    EXPECT_EQ(ReadAll(DataDir() / "Sample.xml.bad"), content);
  }
  EXPECT_NE(LogText().find("moved aside to"), std::string::npos);
}

TEST_F(RecordCipher, ElementEditsSaveTheWholeRoot) {
  const auto path = XmlManager::GetPersistentFilePath("Sample");
  pugi::xml_document doc;
  doc.load_string("<R><A><x>1</x><keep>k</keep></A></R>");
  pugi::xml_node root = doc.document_element();

  ASSERT_TRUE(XmlManager::SetElementValue(path, root, "A", "x", "2"));
  EXPECT_EQ(XmlManager::DecrtyptLoadXML(path)->child("R").child("A").child_value("x"), std::string("2"));
  // An unknown field is refused, not created.
  EXPECT_FALSE(XmlManager::SetElementValue(path, root, "A", "nope", "2"));

  pugi::xml_document value;
  value.load_string("<A><x>3</x><y>4</y></A>");
  // The fields of the given element are merged into A: x is replaced, y is added, and keep, which
  // the new element lacks, survives.
  ASSERT_TRUE(XmlManager::SetElementValue_2(path, root, "A", value.document_element()));
  // The document is held in a variable because the node taken from it is a mere handle and must
  // not outlive it.
  auto saved = XmlManager::DecrtyptLoadXML(path);
  pugi::xml_node a = saved->child("R").child("A");
  EXPECT_EQ(a.child_value("x"), std::string("3"));
  EXPECT_EQ(a.child_value("y"), std::string("4"));
  EXPECT_EQ(a.child_value("keep"), std::string("k"));

  pugi::xml_document extra;
  extra.load_string("<B><x>5</x></B>");
  ASSERT_TRUE(XmlManager::AddElement(path, root, extra.document_element()));
  EXPECT_EQ(XmlManager::DecrtyptLoadXML(path)->child("R").child("B").child_value("x"), std::string("5"));
}

TEST_F(RecordCipher, InitFileNeverReplacesAnExistingFile) {
  const auto path = XmlManager::GetPersistentFilePath("Sample");
  ASSERT_TRUE(XmlManager::InitFile(path, "<First/>"));
  // Finding the file already there counts as success, although nothing is written.
  ASSERT_TRUE(XmlManager::InitFile(path, "<Second/>"));
  EXPECT_TRUE(XmlManager::DecrtyptLoadXML(path)->child("First"));
}

}  // namespace
}  // namespace game::test
