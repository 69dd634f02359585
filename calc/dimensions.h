#pragma once
// The marking dimensions of a computed development and the reference block
// with areas and masses, as the texts the window shows.

#include <string>

#include "calc/geometry.h"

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

// Which controls the window shows for a layout.
struct LayoutControls {
  const char* picture;     // "ImageRazv1" or "ImageRazv2"
  const char* angleLabel;  // "Label1Grad" or "Label2Grad"
};
LayoutControls ControlsForLayout(int layout);

// Everything shown for one calculation.
struct DimensionTexts {
  int layout = 1;
  AngleTexts angle;       // text and hint of the layout's angle label
  std::string rk;         // LabelRk
  std::string rkm;        // LabelRkm
  std::string b1;         // LabelB1: width of the blank
  std::string b2;         // LabelB2: height of the blank
  std::string reference;  // LabelSpravka
};

// Texts of a computed calculation. Throws FloatError when a stored value
// leaves the double range.
DimensionTexts MakeDimensionTexts(const Calculation& c);

}  // namespace calc
