#pragma once
// The marking dimensions of a computed development and the reference block
// with areas and masses, as the texts the window shows.

#include <string>

#include "calc/geometry.h"
#include "calc/units.h"

namespace calc {

// Angle label text and its tooltip hint for an angle in radians: degrees at
// two decimals with "°"; whole degrees and truncated whole minutes.
struct AngleTexts {
  std::string text;
  std::string hint;
};
AngleTexts MakeAngleTexts(double angle);

// Areas in mm^2 and the six masses in kg of blank and development.
struct ReferenceValues {
  double blankArea = 0;
  double developmentArea = 0;
  double blankMass[3] = {0, 0, 0};        // steel, aluminium, copper
  double developmentMass[3] = {0, 0, 0};  // steel, aluminium, copper
};
ReferenceValues MakeReferenceValues(double s, double b1, double b2, double rk, double rkm,
                                    double fi);
// Six lines joined by "\r"; decimals is 3 for layout 1 and 2 for layout 2.
std::string MakeReferenceText(const ReferenceValues& values, int decimals);

// Everything shown for one calculation.
struct DimensionTexts {
  Layout layout = Layout::Under180;
  AngleTexts angle;       // the layout's angle: under 180, half the sector; else half the gap
  std::string rk;         // outer radius
  std::string rkm;        // inner radius
  std::string b1;         // width of the blank
  std::string b2;         // height of the blank
  std::string reference;  // areas and masses of blank and development
};

// Texts of a computed calculation: the radii and the blank in mm with 2
// decimals, or in inches with 3. Throws FloatError when a stored value leaves
// the double range.
DimensionTexts MakeDimensionTexts(const Calculation& c, Units units = Units::Mm);

}  // namespace calc
