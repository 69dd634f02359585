#pragma once
// Keystroke filter, the four input checks and the suggested height.

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

#include "calc/geometry.h"
#include "calc/text.h"
#include "calc/units.h"

namespace calc {

// The four dimensions a user types, each in its own field.
enum class Field { Thickness, SmallerDiameter, LargerDiameter, Height };

// What a field's text was typed as before a window carried it over into
// the other units: a plain decimal in `units`. The text carried over is
// rounded (0.5 mm reads 0.0197 in); this is the length it stands for.
struct CarriedText {
  std::string text;
  Units units = Units::Mm;
};

// The texts of the four fields exactly as they stand (UTF-8).
struct FieldTexts {
  std::string s = "0.5";
  std::string dv = "200";
  std::string dn = "400";
  std::string h = "300";
  Units units = Units::Mm;  // what the four texts are typed in
  // By Field: for a text carried over from the other units and not changed
  // since, what it was carried from; the checks take that exact length in
  // place of the rounded text's. The names and words use the texts.
  std::array<std::optional<CarriedText>, 4> carried{};
};

// A check that did not pass: the message to show and the field to focus.
struct CheckFailure {
  Field field;
  std::string message;  // in the user's language; lines broken by a single "\r"
};

// The window's messages, in Russian as the window shows them; a failed check
// carries them in the user's language (calc::text::Tr).
inline constexpr const char* kThicknessMessage =
    KVO_TR_NOOP("calc", "Толщина материала \rдолжна быть не менее 0.1 мм!");
inline constexpr const char* kSmallerDiameterMessage =
    KVO_TR_NOOP("calc", "Необходимо увеличить \rменьший из диаметров!");
inline constexpr const char* kLargerDiameterMessage =
    KVO_TR_NOOP("calc", "Необходимо увеличить \rбольший из диаметров!");
inline constexpr const char* kHeightMessage =
    KVO_TR_NOOP("calc", "Необходимо увеличить \rвысоту перехода!");

// Typed characters that a field lets through: backspace, "." and digits.
bool KeystrokePasses(char32_t character);

// Each check parses its text, stores the value into `stored` (before the
// test, so a failing value stays stored) and tests it against the values
// stored by the checks before it. Throws ConversionError or FloatError
// (nothing stored for that field).
std::optional<CheckFailure> ObrabS(std::string_view text, Calculation& stored,
                                    Units units = Units::Mm);
std::optional<CheckFailure> ObrabDv(std::string_view text, Calculation& stored,
                                    Units units = Units::Mm);
std::optional<CheckFailure> ObrabDn(std::string_view text, Calculation& stored,
                                    Units units = Units::Mm);
std::optional<CheckFailure> ObrabH(std::string_view text, Calculation& stored,
                                    Units units = Units::Mm);

// The four checks in their order, each on its carried text when it has
// one; stops at the first failure.
std::optional<CheckFailure> RunChecks(const FieldTexts& texts, Calculation& stored);

// True when S + Dv + Dn + H, added left to right in extended precision, is
// exactly 9604: the credits line is shown.
bool IsCreditsSum(const Calculation& stored);

// The height at which the cone's side rises at 80 degrees, for the texts of
// the larger and smaller diameter fields: the new text of EditH, or the
// larger-diameter failure when the larger is the smaller. The texts and the
// height are in `units`: whole mm, or inches with 3 decimals. Throws
// ConversionError (EditDn is read first) or FloatError.
std::variant<std::string, CheckFailure> SuggestHeight(std::string_view dnText,
                                                      std::string_view dvText,
                                                      Units units = Units::Mm);

}  // namespace calc
