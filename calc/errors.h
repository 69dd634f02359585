#pragma once
// Failures that end a command and are reported in the error box.

#include <stdexcept>
#include <string>
#include <string_view>

namespace calc {

// A command-ending failure. what() is the message without the final full stop.
class CommandError : public std::runtime_error {
 public:
  explicit CommandError(const std::string& message)
      : std::runtime_error(message), message_(message) {}
  explicit CommandError(const char* message) : CommandError(std::string(message)) {}

  // The whole message. what() ends at the first NUL byte, and a field text
  // quoted in a conversion message may hold one.
  const std::string& Message() const noexcept { return message_; }

 private:
  std::string message_;
};

// A field text that is no number.
class ConversionError : public CommandError {
 public:
  explicit ConversionError(std::string_view fieldText);
};

// Overflow, division by zero or invalid operation in the calculation.
class FloatError : public CommandError {
 public:
  using CommandError::CommandError;
};

inline constexpr const char* kOverflowMessage = "Floating point overflow";
inline constexpr const char* kInvalidOperationMessage = "Invalid floating point operation";
inline constexpr const char* kDivisionByZeroMessage = "Floating point division by zero";

// The error box text of a failure message: a full stop is appended when the
// last character sorts after "." (so "... value" gets one, "...!" does not).
std::string ErrorBoxText(std::string_view message);

}  // namespace calc
