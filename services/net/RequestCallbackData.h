#pragma once
// The body of every reply of the maker's server.
#include <string>

struct RequestCallbackData {
  std::string data;
  int code = 0;  // 200 means success
  std::string message;
};
