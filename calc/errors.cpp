/*
 * Builds the message of a failed number conversion and adapts messages for display, changing the
 * final stop or the line breaks.
 */
#include "calc/errors.h"

namespace calc {

namespace {

std::string ConversionMessage(std::string_view fieldText) {
  static constexpr std::string_view kTail = "' is not a valid floating point value";
  // The fill character supplies the opening quote; kTail brings the closing one. Copying by size
  // keeps NUL bytes in the field text.
  std::string message(fieldText.size() + 1 + kTail.size(), '\'');
  fieldText.copy(message.data() + 1, fieldText.size());
  kTail.copy(message.data() + 1 + fieldText.size(), kTail.size());
  return message;
}

}  // namespace

ConversionError::ConversionError(std::string_view fieldText)
    : CommandError(ConversionMessage(fieldText)), fieldText_(fieldText) {}

std::string ErrorBoxText(std::string_view message) {
  std::string text(message);
  // Compared as unsigned so that the last byte of a non-ASCII letter, 0x80 or above, also gets the
  // stop.
  if (!text.empty() && static_cast<unsigned char>(text.back()) > static_cast<unsigned char>('.'))
    text += '.';
  return text;
}

std::string ReplaceLineBreaks(std::string text, char lineBreak) {
  for (char& c : text)
    if (c == '\r') c = lineBreak;
  return text;
}

}  // namespace calc
