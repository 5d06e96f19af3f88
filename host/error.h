// The one error type of the host and of the component's own routines: an
// error number, a source and a description, as the automation platform
// raises them.
#ifndef TORVELIN_HOST_ERROR_H_
#define TORVELIN_HOST_ERROR_H_

#include <cstdint>
#include <stdexcept>
#include <string>

namespace torvelin {

class HostError : public std::runtime_error {
 public:
  HostError(int32_t number, std::string source, std::string description);

  int32_t number() const { return number_; }
  const std::string& source() const { return source_; }
  const std::string& description() const { return description_; }

 private:
  int32_t number_;
  std::string source_;
  std::string description_;
};

// Error numbers the host stand-in raises.
inline constexpr int32_t kErrObjectNotSet = 91;
inline constexpr int32_t kErrSubscriptOutOfRange = 9;
inline constexpr int32_t kErrInvalidProcedureCall = 5;
inline constexpr int32_t kErrTypeMismatch = 13;
inline constexpr char kHostErrorSource[] = "Torvelin host";

[[noreturn]] void ThrowObjectNotSet();
[[noreturn]] void ThrowSubscriptOutOfRange(const std::string& member);

}  // namespace torvelin

#endif  // TORVELIN_HOST_ERROR_H_
