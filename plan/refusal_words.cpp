/*
 * Turns the facts of a refusal into one text for the user. Words chooses the route by reason:
 * three reasons have a fragment that NoFitWords sets into a sentence about the sheet, the others a
 * text that TableWords takes from kWordings as it is. A row of that table lists slots, and Filled
 * turns each slot into a string from the refusal's lengths, counts or piece, written with the
 * caller's Format. The table therefore depends on the order in which a refusal stores its lengths
 * and counts. A caught exception takes the same path when it carries facts.
 */
#include "plan/refusal_words.h"

#include <cmath>
#include <stdexcept>
#include <vector>

#include "calc/number_text.h"
#include "calc/text.h"

namespace plan {

namespace {

using calc::text::Arg;
using calc::text::Tr;
using pattern::Reason;
using pattern::Refused;

// How a number of the refusal goes into its text.
enum class Put {
  Short,        // a length, ShortLength
  Typed,        // a length the user typed, TypedLength without its trailing zeros
  // Serves bounds printed after "не меньше". To one decimal, 12.36 rounded to 12.4 would claim
  // more than is known, while 12.3 stays true.
  ShortDown,    // a least length, rounded down
  Point,        // a length of a marking table, PointLength
  Blank,        // a length, BlankLength
  Size,         // BlankLength, or "бесконечность" for no finite size
  OffsetLimit,  // the offset's limit: 2 decimals in mm, BlankLength in inches
  Count,
  Unit,   // the unit of the lengths
  Piece,  // the piece's label
};

struct Slot {
  Put put;
  size_t index = 0;  // into the lengths or the counts
};

// The argument is a position in the refusal's lengths, or in its counts for Count, and not the
// number of the %n it fills: in SheetBelowSmallestBlank, Short(3) fills %1.
constexpr Slot Short(size_t i) { return {Put::Short, i}; }
constexpr Slot Typed(size_t i) { return {Put::Typed, i}; }
constexpr Slot Down(size_t i) { return {Put::ShortDown, i}; }
constexpr Slot Count(size_t i) { return {Put::Count, i}; }
constexpr Slot kUnit{Put::Unit};
constexpr Slot kPiece{Put::Piece};

// A reason's text and what fills its %1, %2, ... in turn. A null context is
// a technical text that stays English, as the option readers' texts do.
// For a sheet that no split fits (the SheetBelow... reasons but the flat
// one), the text is what the sheet is too small for: NoFitWords puts it
// into the sentence.
struct Wording {
  Reason reason;
  // Goes to Tr along with the text, so it has to be the context that KVO_TR_NOOP names in the same
  // row.
  const char* context;
  const char* text;
  // The place in this list is the number of the %n: the first slot fills %1. A text that repeats
  // %3 still has one slot for it. A list holds up to five slots or exactly seven, the sizes
  // TableWords can hand to Arg.
  std::vector<Slot> slots;
};

// For a sheet that is too small, lengths 0 and 1 are its width and height, 2 its margin, 3 and 4
// the size that did not fit. SheetBelowNestedPart therefore fills %2 and %3 from lengths 3 and 4,
// but %5 to %7 from 0 to 2. A refusal that stores its facts in another order changes the meaning
// of its row here without a compile error.
const std::vector<Wording> kWordings = {
    {Reason::PiecesOutOfRange, nullptr, "pieces must be from %1 to %2", {Count(0), Count(1)}},
    {Reason::BendLinesOutOfRange,
     nullptr,
     "bend lines must be from %1 to %2",
     {Count(0), Count(1)}},
    {Reason::GapNegative, nullptr, "the gap must be a finite length of 0 mm or more", {}},
    {Reason::DevelopmentNotFinite,
     nullptr,
     "the development's Rk, Rkm and Fi must be finite numbers",
     {}},
    {Reason::DevelopmentRadii, nullptr, "the development needs 0 < Rkm < Rk", {}},
    {Reason::DevelopmentAngle, nullptr, "the development's half angle Fi must lie in (0, pi]", {}},
    {Reason::CourseOutOfRange, nullptr, "the course must be 1 to the number of courses", {}},
    {Reason::SmallAllowanceReachesApex,
     "pattern",
     KVO_TR_NOOP("pattern",
                 "Припуск малой кромки %1 %3 не меньше радиуса Rkm = %2 %3: он доходит до "
                 "вершины конуса."),
     {Short(0), Short(1), kUnit}},
    {Reason::BendLinesInAll,
     "pattern",
     KVO_TR_NOOP("pattern",
                 "Линий гиба во всех частях развертки не больше %1, а задано %2 (курсов %3 x "
                 "частей %4 x линий гиба %5)."),
     {Count(0), Count(1), Count(2), Count(3), Count(4)}},
    {Reason::BendLinesInAllFitted,
     "pattern",
     KVO_TR_NOOP("pattern",
                 "Линий гиба во всех частях развертки не больше %1, а раскрой по листу дает %2 "
                 "(курсов %3 x частей %4 x линий гиба %5)."),
     {Count(0), Count(1), Count(2), Count(3), Count(4)}},
    {Reason::FacetsFoldFlat,
     "pattern",
     KVO_TR_NOOP("pattern",
                 "Одна линия гиба на развертке из одной части не замыкает конус: лист сложится "
                 "пополам. Задайте не меньше двух линий гиба или больше частей."),
     {}},
    {Reason::PyramidDoesNotClose,
     "pattern",
     KVO_TR_NOOP("pattern",
                 "Полосы развертки между линиями гиба не складываются в замкнутый многогранник: "
                 "шов не сойдется. Задайте другое число линий гиба или частей."),
     {}},
    {Reason::OutlineNotCutsAndEdges,
     "pattern",
     KVO_TR_NOOP("pattern", "контур части не из двух резов и двух кромок"),
     {}},
    {Reason::WeldGapTooWide,
     "pattern",
     KVO_TR_NOOP("pattern", "Зазор под сварку %1 %2 не оставляет материала: он шире части %3."),
     {Typed(0), kUnit, kPiece}},
    {Reason::LapLargeEdgeShort,
     "pattern",
     KVO_TR_NOOP("pattern",
                 "Нахлест %1 %2 не помещается у части %3: большая кромка, продолженная за рез, "
                 "не доходит до края нахлеста."),
     {Typed(0), kUnit, kPiece}},
    {Reason::LapSmallEdgeShort,
     "pattern",
     KVO_TR_NOOP("pattern",
                 "Нахлест %1 %2 не помещается у части %3: малая кромка, продолженная за рез, не "
                 "доходит до края нахлеста: она ближе %1 %2 к вершине конуса."),
     {Typed(0), kUnit, kPiece}},
    {Reason::LapOverlapsPiece,
     "pattern",
     KVO_TR_NOOP("pattern",
                 "Нахлест %1 %2 не помещается у части %3: с ним развертка части заходит сама на "
                 "себя (больше 360°)."),
     {Typed(0), kUnit, kPiece}},
    {Reason::NotchDoesNotFit,
     "pattern",
     KVO_TR_NOOP("pattern", "Надрез метки %1 x %2 %3 не помещается на кромке части %4."),
     {Short(0), Short(1), kUnit, kPiece}},
    {Reason::DrawingTooLarge,
     "pattern",
     KVO_TR_NOOP("pattern",
                 "Заготовка %1 x %2 %3 больше наибольшей, которую строят чертежи: %4 %3 (100 м) "
                 "в каждую сторону."),
     {{Put::Size, 0}, {Put::Size, 1}, kUnit, {Put::Blank, 2}}},
    {Reason::LeastDrawingTooLarge,
     "pattern",
     KVO_TR_NOOP("pattern",
                 "Заготовка (не меньше %1 x %2 %3) больше наибольшей, которую строят чертежи: %4 "
                 "%3 (100 м) в каждую сторону."),
     {{Put::Size, 0}, {Put::Size, 1}, kUnit, {Put::Blank, 2}}},
    {Reason::SheetNotPositive,
     nullptr,
     "the sheet's width and height must be finite lengths above 0 mm",
     {}},
    {Reason::MarginNegative,
     nullptr,
     "the sheet's margin must be a finite length of 0 mm or more",
     {}},
    {Reason::SheetBelowLeastBlank,
     "pattern",
     KVO_TR_NOOP("pattern", "заготовка части не меньше %1x%2 %3 (ширина x высота)"),
     {Down(3), Down(4), kUnit}},
    {Reason::SheetBelowSmallestBlank,
     "pattern",
     KVO_TR_NOOP("pattern", "заготовка части %1x%2 %3 (ширина x высота)"),
     {Short(3), Short(4), kUnit}},
    {Reason::SheetBelowEccentricBlank,
     "eccentric",
     KVO_TR_NOOP("eccentric", "заготовка части"),
     {}},
    {Reason::SheetBelowFlatParts,
     "eccentric",
     KVO_TR_NOOP("eccentric",
                 "Лист %1x%2 %3 с полем %4 %3 мал для этой развертки: переход ниже 1/100 "
                 "разности радиусов торцов по нейтральному слою развертывается не больше чем в "
                 "%5 частях, а при стольких частях заготовка части не ложится на лист ни вдоль, "
                 "ни поперек."),
     {Short(0), Short(1), kUnit, Short(2), Count(0)}},
    {Reason::SheetBelowNestedPart,
     "pattern",
     KVO_TR_NOOP("pattern",
                 "Часть %1 не ложится на лист ни при каком повороте: она занимает не меньше "
                 "%2x%3 %4, а лист %5x%6 %4 с полем %7 %4."),
     {kPiece, Short(3), Short(4), kUnit, Short(0), Short(1), Short(2)}},
    {Reason::EccentricPiecesOutOfRange,
     "eccentric",
     KVO_TR_NOOP("eccentric", "число частей должно быть от 1 до %1"),
     {Count(0)}},
    {Reason::EccentricGapNegative,
     "eccentric",
     KVO_TR_NOOP("eccentric", "зазор между заготовками должен быть конечной длиной от 0 %1"),
     {kUnit}},
    {Reason::StationsOutOfRange,
     "eccentric",
     KVO_TR_NOOP("eccentric", "число шагов таблицы разметки должно быть от %1 до %2"),
     {Count(0), Count(1)}},
    {Reason::EccentricBendLinesOutOfRange,
     "eccentric",
     KVO_TR_NOOP("eccentric", "число линий гиба должно быть от 0 до %1"),
     {Count(0)}},
    {Reason::EccentricSmallAllowanceReachesApex,
     "eccentric",
     KVO_TR_NOOP("eccentric",
                 "Припуск малой кромки %1 %3 доходит до вершины конуса: от малой кромки до нее "
                 "по образующей не больше %2 %3."),
     {Short(0), Short(1), kUnit}},
    {Reason::FlatTooManyParts,
     "eccentric",
     KVO_TR_NOOP("eccentric",
                 "Переход ниже 1/100 разности радиусов торцов по нейтральному слою "
                 "развертывается не больше чем в %1 частях, а задано %2 (курсов %3 x частей %4)."),
     {Count(0), Count(1), Count(2), Count(3)}},
    {Reason::EccentricCourseOutOfRange,
     "eccentric",
     KVO_TR_NOOP("eccentric", "курс должен быть от 1 до числа курсов"),
     {}},
    {Reason::ConeNotPositive,
     "eccentric",
     KVO_TR_NOOP("eccentric", "диаметры и высота перехода должны быть конечными и больше 0 %1"),
     {kUnit}},
    {Reason::ObliqueCylinder,
     "eccentric",
     KVO_TR_NOOP("eccentric",
                 "при равных диаметрах нейтрального слоя получается наклонный цилиндр, а не "
                 "конус: диаметры торцов должны различаться"),
     {}},
    {Reason::LargerNotLarger,
     "eccentric",
     KVO_TR_NOOP("eccentric", "больший диаметр должен быть больше меньшего"),
     {}},
    {Reason::ConeTooFlat,
     "eccentric",
     KVO_TR_NOOP("eccentric",
                 "Высота перехода должна быть не меньше 1/1000 разности радиусов торцов по "
                 "нейтральному слою: не меньше %1 %2. Более плоский переход - это кольцо, а не "
                 "конус."),
     {{Put::Point, 0}, kUnit}},
    {Reason::ConeTooSteep,
     "eccentric",
     KVO_TR_NOOP("eccentric", "конус слишком крутой: угол развертки меньше точности чисел"),
     {}},
    {Reason::OffsetOutOfRange,
     "eccentric",
     KVO_TR_NOOP("eccentric", "Смещение осей должно быть от 0 до 10·Dn = %1 %2."),
     {{Put::OffsetLimit, 0}, kUnit}},
    {Reason::EccentricSheetNotPositive,
     "eccentric",
     KVO_TR_NOOP("eccentric", "ширина и высота листа должны быть конечными и больше 0 %1"),
     {kUnit}},
};

const Wording& WordingOf(Reason reason) {
  for (const Wording& w : kWordings)
    if (w.reason == reason) return w;
  // Reached for a reason without a row: a new Reason needs a Wording too, and the compiler does
  // not check it. The message gives the enumerator's number, as its name is not there at run time.
  throw std::logic_error("no words for pattern::Reason " +
                         std::to_string(static_cast<int>(reason)));
}

// A refusal with fewer lengths or counts than its row asks for ends in std::out_of_range from
// at(), not in a wrong number.
std::string Filled(const Slot& slot, const Refused& r, const calc::display::Format& f) {
  // A lambda, so that the lengths are read for the length kinds alone. Read up front, they would
  // be demanded of PiecesOutOfRange too, whose row uses nothing but counts.
  const auto mm = [&] { return static_cast<double>(r.lengths.at(slot.index)); };
  switch (slot.put) {
    case Put::Short:
      return f.ShortLength(mm());
    case Put::Typed:
      return calc::WithoutTrailingZeros(f.TypedLength(mm()));
    case Put::ShortDown:
      // Takes the stored value itself and not mm(): a conversion to double that rounded up would
      // come before the rounding down.
      return f.ShortLengthDown(r.lengths.at(slot.index));
    case Put::Point:
      return f.PointLength(mm());
    case Put::Blank:
      return f.BlankLength(mm());
    case Put::Size:
      // isfinite is false for infinity and for NaN, so both become the word; the unit in the
      // sentence stays.
      return std::isfinite(mm()) ? f.BlankLength(mm()) : Tr("pattern", "бесконечность");
    case Put::OffsetLimit:
      // The limit is 10·Dn: for Dn = 325 mm it is 3250 mm, written here with two decimals.
      return f.Inches() ? f.BlankLength(mm()) : calc::FixedText(mm(), 18, 2);
    case Put::Count:
      return std::to_string(r.counts.at(slot.index));
    case Put::Unit:
      return f.Unit();
    case Put::Piece:
      return r.piece;
  }
  // Each enumerator returns above; this answers a value outside the enum with an empty text.
  return {};
}

// The reason's own text with its numbers.
std::string TableWords(const Refused& r, const calc::display::Format& f) {
  const Wording& w = WordingOf(r.reason);
  // A text with a null context does not go through Tr and is copied as it stands, whatever the
  // language.
  const std::string text = w.context ? Tr(w.context, w.text) : std::string(w.text);
  // Texts without numbers leave here. An empty argument list would otherwise reach the default
  // branch below, where a.at(0) throws.
  if (w.slots.empty()) return text;
  std::vector<std::string> args;
  // Filled in row order, so a[0] is %1. WeldGapTooWide gives three arguments: the gap from
  // lengths[0], the unit and the piece's label.
  for (const Slot& slot : w.slots) args.push_back(Filled(slot, r, f));
  // Exactly the arguments the text takes: a %n beyond them stays as it is.
  const std::vector<std::string>& a = args;
  // A braced list has its length fixed when compiled, so each number of arguments needs a call of
  // its own.
  switch (a.size()) {
    case 1:
      return Arg(text, {a[0]});
    case 2:
      return Arg(text, {a[0], a[1]});
    case 3:
      return Arg(text, {a[0], a[1], a[2]});
    case 4:
      return Arg(text, {a[0], a[1], a[2], a[3]});
    case 5:
      return Arg(text, {a[0], a[1], a[2], a[3], a[4]});
    default:
      // The branch for seven arguments, as SheetBelowNestedPart has. A row with six slots would
      // throw here at a.at(6) and an eighth argument would be left out, so a row of another size
      // needs its own case.
      return Arg(text, {a.at(0), a.at(1), a.at(2), a.at(3), a.at(4), a.at(5), a.at(6)});
  }
}

// A sheet that takes no split: the sheet, its margin, the most courses and
// pieces tried, and the blank that did not fit.
std::string NoFitWords(const Refused& r, const calc::display::Format& f) {
  // A pattern has 1 to 16 courses, and 1 is the one number in that range that takes the singular
  // "курсе".
  const long long most = r.counts.at(0);
  // Lengths 0 to 2 are written here; the fragment from TableWords takes 3 and 4 if its row has
  // them and becomes %7. A 1000x2000 sheet with a margin of 10 leaves 980x1980, so a smallest
  // blank of 1100x1050 fits neither way, and its fragment is the subject of the sentence's last
  // clause.
  return Arg(most == 1 ? Tr("pattern",
                            "Лист %1x%2 %3 с полем %4 %3 мал для этой развертки: даже при %5 курсе "
                            "и %6 частях %7 не ложится на лист ни вдоль, ни поперек.")
                       : Tr("pattern",
                            "Лист %1x%2 %3 с полем %4 %3 мал для этой развертки: даже при %5 "
                            "курсах и %6 частях %7 не ложится на лист ни вдоль, ни поперек."),
             {f.ShortLength(static_cast<double>(r.lengths.at(0))),
              f.ShortLength(static_cast<double>(r.lengths.at(1))), f.Unit(),
              f.ShortLength(static_cast<double>(r.lengths.at(2))), std::to_string(most),
              std::to_string(r.counts.at(1)), TableWords(r, f)});
}

}  // namespace

std::string Words(const Refused& refused, const calc::display::Format& format) {
  switch (refused.reason) {
    // The texts of these three have no capital and no full stop, and would reach the user as a
    // bare fragment by the default route. SheetBelowFlatParts and SheetBelowNestedPart concern a
    // sheet too, but their rows are whole sentences. A new fragment needs its case here.
    case Reason::SheetBelowLeastBlank:
    case Reason::SheetBelowSmallestBlank:
    case Reason::SheetBelowEccentricBlank:
      return NoFitWords(refused, format);
    default:
      return TableWords(refused, format);
  }
}

std::string Words(const std::exception& error, const calc::display::Format& format) {
  const auto* coded = dynamic_cast<const pattern::RefusalError*>(&error);
  // A RefusalError may carry no facts, so both pointers are checked before the facts are read. The
  // dereferenced Refused selects the other overload, so this does not recurse.
  if (coded != nullptr && coded->refused() != nullptr) return Words(*coded->refused(), format);
  return error.what();
}

}  // namespace plan
