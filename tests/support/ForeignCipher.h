#pragma once
#include <openssl/evp.h>

#include <string>

// The record files' cipher (AES-256-ECB, then base64) under a key of the test's choosing, as an
// older or foreign build would write a record file.
namespace test {

inline std::string EncryptWithKey(const std::string& text, const std::string& key) {
  EVP_CIPHER_CTX* ctx = EVP_CIPHER_CTX_new();
  std::string cipher(text.size() + 16, '\0');
  int len = 0, tail = 0;
  EVP_EncryptInit_ex(ctx, EVP_aes_256_ecb(), nullptr, reinterpret_cast<const unsigned char*>(key.data()), nullptr);
  EVP_EncryptUpdate(ctx, reinterpret_cast<unsigned char*>(cipher.data()), &len,
                    reinterpret_cast<const unsigned char*>(text.data()), static_cast<int>(text.size()));
  EVP_EncryptFinal_ex(ctx, reinterpret_cast<unsigned char*>(cipher.data()) + len, &tail);
  EVP_CIPHER_CTX_free(ctx);
  cipher.resize(len + tail);
  std::string out((cipher.size() + 2) / 3 * 4 + 1, '\0');
  out.resize(EVP_EncodeBlock(reinterpret_cast<unsigned char*>(out.data()),
                             reinterpret_cast<const unsigned char*>(cipher.data()), static_cast<int>(cipher.size())));
  return out;
}

}  // namespace test
