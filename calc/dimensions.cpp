/*
 * Turns a computed Calculation into the texts of its marking dimensions. MakeDimensionTexts picks
 * the layout from Fi, derives the angle and the two sides of the blank for that layout, and passes
 * the mm values on to MakeReferenceValues and MakeReferenceText. Values are worked out in Extended
 * and rounded by Store before reuse, so areas and masses follow from the already rounded sides.
 * ComputeGeometry has to run first, since its radii, Fi and DnNeitr are read here.
 */
#include "calc/dimensions.h"

#include <array>
#include <cmath>

#include "calc/number_text.h"
#include "calc/text.h"

namespace calc {

namespace {

// Densities in g/mm^3: steel, aluminium, copper.
constexpr Extended kDensity[3] = {0.00785L, 0.00271L, 0.0088L};

// The product is in grams, and the division makes it kilograms: 1000000 mm^2 of steel 1 mm thick
// is 7850 g, so 7.85.
double Mass(double area, double s, Extended density) {
  return Store(((static_cast<Extended>(area) * s) * density) / 1000.0L);
}

std::string Number(Extended value, int decimals) { return FixedText(value, 9, decimals); }

}  // namespace

AngleTexts MakeAngleTexts(double angle) {
  const Extended deg = static_cast<Extended>(angle) * kDegreesPerRadian;
  const double wholeDegrees = Store(std::trunc(deg));
  // Minutes are cut, not rounded, so they stay below 60: 30.999 degrees leaves 0.999 * 60 = 59.94
  // and gives 30 and 59.
  const double wholeMinutes = Store(std::trunc((deg - wholeDegrees) * 60.0L));
  return AngleTexts{FixedText(deg, 9, 2) + "°",
                    FixedText(wholeDegrees, 5, 0) + "°" + FixedText(wholeMinutes, 5, 0) + "'"};
}

ReferenceValues MakeReferenceValues(double s, double b1, double b2, double rk, double rkm,
                                    double fi) {
  ReferenceValues v;
  v.blankArea = Store(static_cast<Extended>(b1) * b2);
  // fi is half the sector angle, so the usual factor 1/2 of a sector's area cancels against the 2
  // in 2 * fi.
  v.developmentArea =
      Store((static_cast<Extended>(rk) * rk - static_cast<Extended>(rkm) * rkm) * fi);
  for (int i = 0; i < 3; ++i) v.blankMass[i] = Mass(v.blankArea, s, kDensity[i]);
  for (int i = 0; i < 3; ++i) v.developmentMass[i] = Mass(v.developmentArea, s, kDensity[i]);
  return v;
}

std::string MakeReferenceText(const ReferenceValues& v, int decimals) {
  // Areas in m^2 and masses in kg whatever the units of the lengths.
  const auto numbers = [decimals](double area, const double(&mass)[3]) {
    return std::array<std::string, 4>{Number(static_cast<Extended>(area) / 1000000.0L, decimals),
                                      Number(mass[0], decimals), Number(mass[1], decimals),
                                      Number(mass[2], decimals)};
  };
  const auto blank = numbers(v.blankArea, v.blankMass);
  const auto development = numbers(v.developmentArea, v.developmentMass);
  return text::Arg(text::Tr("calc",
                            "Заготовка: площадь %1 кв. м;\rвес (кг): стальная - %2; алюминиевая - "
                            "%3;\rмедная - %4."),
                   {blank[0], blank[1], blank[2], blank[3]}) +
         "\r" +
         text::Arg(text::Tr("calc",
                            "Развертка: площадь %1 кв. м;\rвес (кг): стальная - %2; алюминиевая - "
                            "%3;\rмедная - %4."),
                   {development[0], development[1], development[2], development[3]});
}

DimensionTexts MakeDimensionTexts(const Calculation& c, Units units) {
  const auto length = [units](double mm) {
    return units == Units::In ? Number(FromMm(mm, units), 3) : Number(mm, 2);
  };
  DimensionTexts t;
  t.layout = LayoutType(c.Fi);
  const Extended rk = c.Rk;
  const Extended fi = c.Fi;
  double angle, b1, b2;
  if (t.layout == Layout::Under180) {
    angle = c.Fi;
    b1 = Store(2.0L * rk * std::sin(fi));
    // Height from the top of the outer arc down to the ends of the inner one: Rk 100, Rkm 40 and
    // Fi at 60 degrees give 100 - 40 * 0.5 = 80.
    b2 = Store(rk - static_cast<Extended>(c.Rkm) * std::cos(fi));
  } else {
    // The open side's half angle, formed anew from DnNeitr and Rk.
    angle = Store(kPi - Divide(kPi * c.DnNeitr, rk) * 0.5L);
    b1 = Store(2.0L * rk);
    // The sine equals cos(fi), which is not positive in this layout, so the height reaches Rk or
    // more: at 120 degrees and Rk 100 it is 150.
    b2 = Store(rk - std::sin(kPiHalf - fi) * rk);
  }
  t.angle = MakeAngleTexts(angle);
  t.b1 = length(b1);
  t.b2 = length(b2);
  // Gets the sides in mm even when the labels are in inches; its decimals depend on the layout,
  // not on the units.
  t.reference = MakeReferenceText(MakeReferenceValues(c.S, b1, b2, c.Rk, c.Rkm, c.Fi),
                                  t.layout == Layout::Under180 ? 3 : 2);
  t.rk = length(c.Rk);
  t.rkm = length(c.Rkm);
  return t;
}

}  // namespace calc
