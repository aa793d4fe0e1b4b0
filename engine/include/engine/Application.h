#pragma once
// Facts about the running app itself.
#include <string>

namespace engine {

class Application {
 public:
  // The app's version text ("1.0.0"), the one the store shows.
  static std::string version();
  // Tests run the app as another version; empty returns to the built one.
  static void SetVersionForTests(std::string version);
};

}  // namespace engine
