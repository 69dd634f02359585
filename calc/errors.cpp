#include "calc/errors.h"

namespace calc {

namespace {

std::string ConversionMessage(std::string_view fieldText) {
  std::string message;
  message.reserve(fieldText.size() + 40);
  message.append("'").append(fieldText).append("' is not a valid floating point value");
  return message;
}

}  // namespace

ConversionError::ConversionError(std::string_view fieldText)
    : CommandError(ConversionMessage(fieldText)) {}

std::string ErrorBoxText(std::string_view message) {
  std::string text(message);
  if (!text.empty() && static_cast<unsigned char>(text.back()) > static_cast<unsigned char>('.'))
    text += '.';
  return text;
}

}  // namespace calc
