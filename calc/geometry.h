#pragma once
// The development (flat pattern) of a truncated cone rolled from sheet,
// computed on the neutral layer of the sheet.

#include "calc/extended.h"

namespace calc {

// The values of one calculation, each kept as a double. S, Dv, Dn and H are
// written by the input checks; the rest by ComputeGeometry, in field order.
struct Calculation {
  double S = 0;        // sheet thickness, mm
  double Dv = 0;       // smaller outer diameter, mm
  double Dn = 0;       // larger outer diameter, mm
  double H = 0;        // height of the transition, mm
  double DvNeitr = 0;  // neutral-layer diameter at the small end, mm
  double DnNeitr = 0;  // neutral-layer diameter at the large end, mm
  double Alfa = 0;     // half apex angle of the cone, rad
  double Rk = 0;       // outer radius of the development, mm
  double Rkm = 0;      // inner radius of the development, mm
  double Fi = 0;       // half the sector angle, rad
};

// Neutral-layer diameter of a rolled end with outer diameter d and sheet
// thickness s. Throws FloatError when a stored value leaves the double range.
double DiamNeitr(double d, double s);

// The derived values for checked inputs (S, Dv, Dn, H of `inputs`). Returns
// a copy with DvNeitr .. Fi filled in; nothing is changed on failure
// (FloatError).
Calculation ComputeGeometry(const Calculation& inputs);

// How the development is laid out on its blank: a sector under 180 degrees
// (2*Fi < pi) stands on the ends of its small arc, a sector of 180 degrees or
// more on the ends of its large arc. The window numbers them 1 and 2.
enum class Layout { Under180 = 1, From180 = 2 };
Layout LayoutType(double fi);

}  // namespace calc
