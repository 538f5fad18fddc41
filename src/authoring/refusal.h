#pragma once

#include <optional>
#include <string>
#include <utility>

namespace scenario::authoring {

// Why an author's scenario could not be read: an identity or a choice that
// cannot be (kArgument), or a file that cannot be read or is no text
// (kFile, with the file, or its place "path:3:7", in `path`). The reason is
// in Italian, as the author reads it.
struct Refusal {
  enum class Kind { kArgument, kFile };
  Kind kind = Kind::kArgument;
  std::string path;
  std::string reason;
};

// A value, or the refusal that stands in its place.
template <typename T>
class Result {
 public:
  Result(T value) : value_(std::move(value)) {}
  Result(Refusal refusal) : refusal_(std::move(refusal)) {}

  bool ok() const { return value_.has_value(); }
  const T& value() const& { return *value_; }
  T&& value() && { return std::move(*value_); }
  const Refusal& refusal() const { return *refusal_; }

 private:
  std::optional<T> value_;
  std::optional<Refusal> refusal_;
};

}  // namespace scenario::authoring
