#pragma once
// The object a test helper hands back must be there. A missing one fails the running test
// and ends it (the test runner catches the throw), where dereferencing it would crash the
// test binary and every test after it.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

namespace testing_support {

class MissingObject : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

template <class T>
T& Required(T* object, const std::string& what) {
  if (!object) {
    // Recorded here too, in case the throw lands in an engine callback that swallows it.
    ADD_FAILURE() << what << " is missing";
    throw MissingObject(what + " is missing");
  }
  return *object;
}

}  // namespace testing_support
