#pragma once
// Failures that end a command and are reported in the error box.

#include <stdexcept>
#include <string>
#include <string_view>

namespace calc {

// The error box text of a failure message: a full stop is appended when the
// last character sorts after "." (so "... value" gets one, "...!" does not).
std::string ErrorBoxText(std::string_view message);

// A failure that ends a command and is shown in the error box: the root of
// every such failure, so a front end has one place that reports them.
// what() is the message without the final full stop.
class CommandError : public std::runtime_error {
 public:
  explicit CommandError(const std::string& message)
      : std::runtime_error(message), message_(message) {}
  explicit CommandError(const char* message) : CommandError(std::string(message)) {}

  // The whole message. what() ends at the first NUL byte, and a field text
  // quoted in a conversion message may hold one.
  const std::string& Message() const noexcept { return message_; }

  // The text of the error box that reports the failure.
  virtual std::string BoxText() const { return ErrorBoxText(message_); }

 private:
  std::string message_;
};

// A field text that is no number.
class ConversionError : public CommandError {
 public:
  explicit ConversionError(std::string_view fieldText);
  // The text that is no number, as typed.
  const std::string& FieldText() const { return fieldText_; }

 private:
  std::string fieldText_;
};

// Overflow, division by zero or invalid operation in the calculation.
class FloatError : public CommandError {
 public:
  using CommandError::CommandError;
};

inline constexpr const char* kOverflowMessage = "Floating point overflow";
inline constexpr const char* kInvalidOperationMessage = "Invalid floating point operation";
inline constexpr const char* kDivisionByZeroMessage = "Floating point division by zero";

// Messages break their lines with a lone CR, as the window's boxes do; a
// terminal or a widget wants another break (LF, or a blank to join them).
std::string ReplaceLineBreaks(std::string text, char lineBreak = '\n');

}  // namespace calc
