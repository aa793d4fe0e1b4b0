#pragma once
// Errors the resource framework raises on misuse. Texts name the class and method
// ("Bundle.LoadAsset() name is null.").
#include <stdexcept>
#include <string>

namespace ResourceFramework {

class ResourceError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// A missing name, url or object argument.
class ArgumentError : public ResourceError {
 public:
  using ResourceError::ResourceError;
};

// An operation on a holder that has nothing open.
class NullReferenceError : public ResourceError {
 public:
  using ResourceError::ResourceError;
};

// "{0}.{1}() less than 0,{2}:{3}." and its kin: the framework's message formats.
std::string FormatMessage(const std::string& format, std::initializer_list<std::string> args);

}  // namespace ResourceFramework
