#include "calc/geometry.h"

#include <cmath>

namespace calc {

namespace {

// Position of the neutral layer as a fraction of the thickness, measured
// from the inner surface, for a relative bending radius q. The bands and
// their limits are compared in extended precision (0.1 and 0.8 are the
// extended values nearest the decimals); k jumps at 0.1, 0.8, 4 and 10.
Extended NeutralLayerFactor(Extended q) {
  if (q < 0.1L) return 0.5L;
  if (q <= 0.8L) return 0.1239L * q + 0.3151L;
  if (q <= 4.0L) return 0.0024L * (q * q * q) - 0.025L * (q * q) + 0.0903L * q + 0.353L;
  if (q <= 10.0L) return 0.0329L * std::log(q) + 0.4235L;
  return 0.5L;
}

}  // namespace

double DiamNeitr(double d, double s) {
  const double r = Store(static_cast<Extended>(d) / 2.0L - s);  // inner radius
  const Extended q = Divide(r, s);
  const double k = Store(NeutralLayerFactor(q));
  return Store(2.0L * (static_cast<Extended>(r) + static_cast<Extended>(k) * s));
}

Calculation ComputeGeometry(const Calculation& inputs) {
  Calculation c = inputs;
  c.DvNeitr = DiamNeitr(c.Dv, c.S);
  c.DnNeitr = DiamNeitr(c.Dn, c.S);
  c.Alfa = Store(std::atan(Divide(
      static_cast<Extended>(c.DnNeitr) / 2.0L - static_cast<Extended>(c.DvNeitr) / 2.0L, c.H)));
  const Extended twoSinAlfa = 2.0L * std::sin(static_cast<Extended>(c.Alfa));
  c.Rk = Store(Divide(c.DnNeitr, twoSinAlfa));
  c.Rkm = Store(Divide(c.DvNeitr, twoSinAlfa));
  c.Fi = Store(Divide(kPi * c.DnNeitr, c.Rk) * 0.5L);
  return c;
}

Layout LayoutType(double fi) {
  return 2.0L * static_cast<Extended>(fi) < kPi ? Layout::Under180 : Layout::From180;
}

}  // namespace calc
