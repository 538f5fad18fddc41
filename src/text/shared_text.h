#pragma once

#include <memory>
#include <string>
#include <string_view>

namespace scenario::text {

// The bytes of a text, shared by every copy and never changed in place:
// copying one (a text handed to the compiler, to each pass of the check)
// copies no bytes, and views into them stay valid as long as any copy, or
// the shared bytes themselves, are held. Setting it gives it new bytes.
class SharedText {
 public:
  SharedText() = default;
  SharedText(std::string bytes) : bytes_(std::make_shared<const std::string>(std::move(bytes))) {}
  SharedText(std::string_view bytes) : SharedText(std::string(bytes)) {}
  SharedText(const char* bytes) : SharedText(std::string(bytes)) {}

  const std::string& bytes() const { return bytes_ ? *bytes_ : kNone; }
  operator std::string_view() const { return bytes(); }
  // The shared bytes, for a holder that outlives this copy (none while the
  // text is empty).
  const std::shared_ptr<const std::string>& shared() const { return bytes_; }

 private:
  static inline const std::string kNone;
  std::shared_ptr<const std::string> bytes_;
};

}  // namespace scenario::text
