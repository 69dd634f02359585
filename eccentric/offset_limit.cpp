// The offset's limit, 0 .. kMaxOffsetPerDn * Dn of the case.

#include <cmath>

#include "calc/decimal_number.h"
#include "eccentric/eccentric.h"

namespace eccentric {

namespace {

using calc::Extended;
using calc::Store;

// The relative room of the development's guard: the stored offset and Dn
// are each within half a unit in the last place of a double of their typed
// values (after the inch conversion in extended), so 2^-48 is ample.
constexpr Extended kRoundingRoom = 1.0L / (1LL << 48);

[[noreturn]] void Refuse(Extended limit) {
  throw OffsetOutOfRange(pattern::Refused{pattern::Reason::OffsetOutOfRange, {Store(limit)}});
}

// Whether the typed offset is beyond ten times the typed Dn; nothing when
// a text is no number of its form.
std::optional<bool> TypedBeyond(const TypedOffset& typed) {
  const std::optional<calc::Decimal> offset =
      calc::ReadDecimal(typed.offset, calc::NumberForm::Option);
  const std::optional<calc::Decimal> dn = calc::ReadDecimal(typed.dn, calc::NumberForm::Field);
  if (!offset || !dn) return std::nullopt;
  const calc::Decimal limit = calc::TimesPowerOfTen(*dn, 1);  // kMaxOffsetPerDn
  return calc::CompareDecimals(*offset, limit) > 0;
}

}  // namespace

static_assert(kMaxOffsetPerDn == 10.0, "the typed limit is ten times the typed Dn");

void CheckOffset(double dn, double offset, std::optional<TypedOffset> typed) {
  const Extended limit = kMaxOffsetPerDn * static_cast<Extended>(dn);
  if (!std::isfinite(offset) || offset < 0.0) Refuse(limit);
  const std::optional<bool> beyond = typed ? TypedBeyond(*typed) : std::nullopt;
  if (beyond.value_or(static_cast<Extended>(offset) > limit)) Refuse(limit);
}

void CheckDevelopedOffset(double dn, double offset) {
  const Extended limit = kMaxOffsetPerDn * static_cast<Extended>(dn);
  if (!std::isfinite(offset) || offset < 0.0 ||
      static_cast<Extended>(offset) > limit * (1.0L + kRoundingRoom))
    Refuse(limit);
}

}  // namespace eccentric
