#pragma once
// The MD5 digest the maker's server signs requests with (OpenSSL's EVP digest).
#include <string>
#include <string_view>

class MD5Utils {
 public:
  // 32 lower-case hexadecimal digits of the digest of the text's bytes.
  static std::string GetMD5Hash(std::string_view text);
};
