#include "calc/checks.h"

#include <cmath>

#include "calc/number_text.h"

namespace calc {

namespace {

// tan of this angle (the extended value nearest 4*pi/9, 80 degrees) gives
// the suggested height.
constexpr Extended kAngle80 = 1.39626340159546366153826594320288L;

constexpr Extended kMinThickness = 0.1L;

// A failed check carries its message in the user's language.
CheckFailure Failure(Field field, const char* message) {
  return CheckFailure{field, text::Tr("calc", message)};
}

std::optional<CheckFailure> FailIf(bool failed, Field field, const char* message) {
  if (!failed) return std::nullopt;
  return Failure(field, message);
}

}  // namespace

bool KeystrokePasses(char32_t character) {
  return character == 8 || character == '.' || (character >= '0' && character <= '9');
}

namespace {

// Each check stores its length in mm, then tests it against the lengths
// stored before it.
std::optional<CheckFailure> CheckS(Extended mm, Calculation& stored) {
  stored.S = Store(mm);
  return FailIf(stored.S < kMinThickness, Field::Thickness, kThicknessMessage);
}

std::optional<CheckFailure> CheckDv(Extended mm, Calculation& stored) {
  stored.Dv = Store(mm);
  return FailIf(2.2L * stored.S > stored.Dv, Field::SmallerDiameter, kSmallerDiameterMessage);
}

std::optional<CheckFailure> CheckDn(Extended mm, Calculation& stored) {
  stored.Dn = Store(mm);
  return FailIf(2.0L * stored.S > static_cast<Extended>(stored.Dn) - stored.Dv,
                Field::LargerDiameter, kLargerDiameterMessage);
}

std::optional<CheckFailure> CheckH(Extended mm, Calculation& stored) {
  stored.H = Store(mm);
  return FailIf(2.0L * stored.S > stored.H, Field::Height, kHeightMessage);
}

Extended LengthMm(std::string_view text, Units units) { return ToMm(ParseNumber(text), units); }

}  // namespace

std::optional<CheckFailure> ObrabS(std::string_view text, Calculation& stored, Units units) {
  return CheckS(LengthMm(text, units), stored);
}

std::optional<CheckFailure> ObrabDv(std::string_view text, Calculation& stored, Units units) {
  return CheckDv(LengthMm(text, units), stored);
}

std::optional<CheckFailure> ObrabDn(std::string_view text, Calculation& stored, Units units) {
  return CheckDn(LengthMm(text, units), stored);
}

std::optional<CheckFailure> ObrabH(std::string_view text, Calculation& stored, Units units) {
  return CheckH(LengthMm(text, units), stored);
}

std::optional<CheckFailure> RunChecks(const FieldTexts& texts, Calculation& stored) {
  // Read one by one, so that a text that is no number is reported only
  // once the checks before it have passed.
  const auto mm = [&texts](Field field, const std::string& text) {
    const std::optional<CarriedText>& carried = texts.carried[static_cast<size_t>(field)];
    return carried ? LengthMm(carried->text, carried->units) : LengthMm(text, texts.units);
  };
  if (auto failure = CheckS(mm(Field::Thickness, texts.s), stored)) return failure;
  if (auto failure = CheckDv(mm(Field::SmallerDiameter, texts.dv), stored)) return failure;
  if (auto failure = CheckDn(mm(Field::LargerDiameter, texts.dn), stored)) return failure;
  return CheckH(mm(Field::Height, texts.h), stored);
}

bool IsCreditsSum(const Calculation& stored) {
  const Extended sum = static_cast<Extended>(stored.S) + stored.Dv + stored.Dn + stored.H;
  return sum == 9604.0L;
}

std::variant<std::string, CheckFailure> SuggestHeight(std::string_view dnText,
                                                      std::string_view dvText, Units units) {
  const Extended dn = ParseNumber(dnText);
  const Extended dv = ParseNumber(dvText);
  if (dn < dv) return Failure(Field::LargerDiameter, kLargerDiameterMessage);
  const Extended height = CheckFinite(std::tan(kAngle80) * (dn / 2.0L - dv / 2.0L));
  // A whole inch is too coarse a step for a height; 3 decimals, as every
  // length in inches is shown.
  return units == Units::In ? FixedText(height, 9, 3) : FixedText(height, 5, 0);
}

}  // namespace calc
