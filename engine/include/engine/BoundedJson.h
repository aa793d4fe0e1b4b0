#pragma once
// The one way JSON from outside the program is read: the data folder's files, server
// replies and the shipped content (layouts, scenes, skeletons, animators, audio and id
// configuration). The values are walked, copied and written back by recursive code, so
// input nested deeper than kJsonMaxDepth arrays and objects is malformed; the parser
// stops there without going any deeper.
//
// Numbers become C++ numbers only through JsonNumberAs, which checks the range first: a
// conversion of a value the type cannot hold is undefined behaviour.
#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

namespace engine {

// Far below what the stack holds for the deepest recursion over a value (a copy, a dump),
// and far above the deepest shipped layout (under 20).
inline constexpr int kJsonMaxDepth = 256;

namespace bounded_json_detail {

// Builds the value from the parser's events, refusing to open a container past the limit.
template <class Json>
class Builder {
 public:
  using number_integer_t = typename Json::number_integer_t;
  using number_unsigned_t = typename Json::number_unsigned_t;
  using number_float_t = typename Json::number_float_t;
  using string_t = typename Json::string_t;
  using binary_t = typename Json::binary_t;

  Builder(Json& root, int maxDepth) : root_(root), maxDepth_(maxDepth) {}

  bool null() { return Put(Json(nullptr)); }
  bool boolean(bool v) { return Put(Json(v)); }
  bool number_integer(number_integer_t v) { return Put(Json(v)); }
  bool number_unsigned(number_unsigned_t v) { return Put(Json(v)); }
  bool number_float(number_float_t v, const string_t&) { return Put(Json(v)); }
  bool string(string_t& v) { return Put(Json(std::move(v))); }
  bool binary(binary_t& v) { return Put(Json(std::move(v))); }
  bool start_object(std::size_t) { return Open(Json::value_t::object); }
  bool start_array(std::size_t) { return Open(Json::value_t::array); }
  bool end_object() { return Close(); }
  bool end_array() { return Close(); }
  bool key(string_t& k) {
    slot_ = &(*open_.back())[k];
    return true;
  }
  template <class Exception>
  bool parse_error(std::size_t, const std::string&, const Exception& e) {
    throw e;
  }

  bool tooDeep() const { return tooDeep_; }

 private:
  Json* Place(Json&& v) {
    if (open_.empty()) {
      root_ = std::move(v);
      return &root_;
    }
    Json& parent = *open_.back();
    if (parent.is_array()) {
      parent.push_back(std::move(v));
      return &parent.back();
    }
    *slot_ = std::move(v);
    return slot_;
  }
  bool Put(Json&& v) {
    Place(std::move(v));
    return true;
  }
  bool Open(typename Json::value_t type) {
    if (static_cast<int>(open_.size()) >= maxDepth_) {
      tooDeep_ = true;
      return false;
    }
    open_.push_back(Place(Json(type)));
    return true;
  }
  bool Close() {
    open_.pop_back();
    return true;
  }

  Json& root_;
  int maxDepth_;
  std::vector<Json*> open_;
  Json* slot_ = nullptr;
  bool tooDeep_ = false;
};

template <class Json>
[[noreturn]] void ThrowTooDeep(int maxDepth) {
  throw Json::parse_error::create(101, std::size_t{0}, "nested deeper than " + std::to_string(maxDepth) + " levels",
                                  nullptr);
}

}  // namespace bounded_json_detail

// Throws Json::exception (a parse_error naming the byte where it can) for text that is not
// one whole JSON value or that nests deeper than maxDepth.
template <class Json = nlohmann::json>
Json ParseJson(std::string_view text, int maxDepth = kJsonMaxDepth) {
  Json root;
  bounded_json_detail::Builder<Json> builder(root, maxDepth);
  if (!Json::sax_parse(text.begin(), text.end(), &builder) && builder.tooDeep())
    bounded_json_detail::ThrowTooDeep<Json>(maxDepth);
  return root;
}

// The same, answering a discarded value (is_discarded()) instead of throwing.
template <class Json = nlohmann::json>
Json ParseJsonOrDiscarded(std::string_view text, int maxDepth = kJsonMaxDepth) {
  try {
    return ParseJson<Json>(text, maxDepth);
  } catch (const typename Json::exception&) {
    return Json(Json::value_t::discarded);
  }
}

// CBOR bytes, under the same rules as ParseJson.
template <class Json = nlohmann::json>
Json ParseCbor(std::string_view bytes, int maxDepth = kJsonMaxDepth) {
  Json root;
  bounded_json_detail::Builder<Json> builder(root, maxDepth);
  auto first = reinterpret_cast<const std::uint8_t*>(bytes.data());
  if (!Json::sax_parse(first, first + bytes.size(), &builder, Json::input_format_t::cbor) && builder.tooDeep())
    bounded_json_detail::ThrowTooDeep<Json>(maxDepth);
  return root;
}

// Why a JSON value cannot be read as the number type T: "is not a number", "is not a whole
// number" (for integer types; 3.0 is whole) or "is out of range"; nullptr when it can.
template <class T, class Json>
const char* JsonNumberProblem(const Json& j) {
  static_assert(std::is_arithmetic_v<T> && !std::is_same_v<T, bool>);
  if (!j.is_number()) return "is not a number";
  if constexpr (std::is_integral_v<T>) {
    if (j.is_number_unsigned())
      return j.template get<std::uint64_t>() <= static_cast<std::uint64_t>(std::numeric_limits<T>::max())
                 ? nullptr
                 : "is out of range";
    if (j.is_number_integer()) {
      const auto v = j.template get<std::int64_t>();
      if (v < 0 && !std::is_signed_v<T>) return "is out of range";
      if (v >= 0)
        return static_cast<std::uint64_t>(v) <= static_cast<std::uint64_t>(std::numeric_limits<T>::max())
                   ? nullptr
                   : "is out of range";
      return v >= static_cast<std::int64_t>(std::numeric_limits<T>::min()) ? nullptr : "is out of range";
    }
    const double d = j.template get<double>();
    if (!std::isfinite(d)) return "is out of range";
    // [-2^digits, 2^digits) for signed types, [0, 2^digits) for unsigned: exact in a double.
    const double limit = std::ldexp(1.0, std::numeric_limits<T>::digits);
    if (d >= limit || d < (std::is_signed_v<T> ? -limit : 0.0)) return "is out of range";
    return d == std::trunc(d) ? nullptr : "is not a whole number";
  } else {
    const double d = j.template get<double>();
    if (!std::isfinite(d) || std::fabs(d) > static_cast<double>(std::numeric_limits<T>::max()))
      return "is out of range";
    return nullptr;
  }
}

// The value as T when JsonNumberProblem finds nothing wrong with it.
template <class T, class Json>
std::optional<T> JsonNumberAs(const Json& j) {
  if (JsonNumberProblem<T>(j)) return std::nullopt;
  if constexpr (std::is_integral_v<T>) {
    if (j.is_number_float()) return static_cast<T>(j.template get<double>());
    if (j.is_number_unsigned()) return static_cast<T>(j.template get<std::uint64_t>());
    return static_cast<T>(j.template get<std::int64_t>());
  } else {
    return static_cast<T>(j.template get<double>());
  }
}

}  // namespace engine
