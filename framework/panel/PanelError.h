#pragma once
// Misuse of the panel framework; the text names the class and method.
#include <stdexcept>

namespace KorvoSDK {

class PanelError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

}  // namespace KorvoSDK
