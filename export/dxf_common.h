#pragma once
// The parts of a DXF that every drawing of the program shares: dxflib's
// ASCII writer sending its groups into memory (so the content can go
// through the atomic writer), the angle and layer helpers, and the tables
// (line types, the layers CUT, BEND and MARK, the text style). Each of them
// writes R12 (AC1009) or AutoCAD 2000 (AC1015), as the writer is set.

#include <dl_dxf.h>
#include <dl_writer_ascii.h>

#include <charconv>
#include <cstdio>
#include <initializer_list>
#include <map>
#include <string>

#include "calc/extended.h"
#include "calc/units.h"
#include "export/drawing_walk.h"
#include "export/pattern_export.h"
#include "export/text_encoding.h"

namespace exporter::dxf {

using calc::Extended;

// The drawing's lengths (mm) in the file's units: in inches divided by 25.4
// in extended precision, then stored. Angles and bulges have no units.
class FileUnits {
 public:
  explicit FileUnits(calc::Units units) : units_(units) {}
  calc::Units Units() const { return units_; }
  double operator()(double mm) const {
    return units_ == calc::Units::In ? calc::Store(calc::FromMm(mm, units_)) : mm;
  }

 private:
  calc::Units units_;
};

// dxflib's name of the release.
inline DL_Codes::version Release(DxfVersion version) {
  return version == DxfVersion::R12 ? DL_Codes::AC1009 : DL_Codes::AC1015;
}

// dxflib keeps the release in two places: in the group writer (handles,
// subclass markers) and in DL_Dxf (the header's $ACADVER, table records,
// polylines). DL_Dxf takes it only from out(), which opens a file for a
// writer of its own: an empty name fails to open, so no file is made, out()
// returns null (deleted all the same, should it ever return a writer), and
// only the release is kept.
inline void SetRelease(DL_Dxf& dxf, DL_Codes::version release) { delete dxf.out("", release); }

class StringWriter : public DL_WriterA {
 public:
  // An empty name makes the base class's file stream fail to open: it never
  // touches the file system, every group goes through the overrides below.
  explicit StringWriter(DL_Codes::version release = DL_Codes::AC1015) : DL_WriterA("", release) {}

  // R12 has no handles, subclass markers, block records or OBJECTS section,
  // nor the header's units.
  bool R12() const { return version < DL_VERSION_2000; }

  void dxfReal(int gc, double value) const override { Group(gc, Real(value)); }
  void dxfInt(int gc, int value) const override { Group(gc, std::to_string(value)); }
  void dxfHex(int gc, int value) const override {
    char text[16];
    std::snprintf(text, sizeof text, "%0X", static_cast<unsigned>(value));
    Group(gc, text);
  }
  void dxfString(int gc, const char* value) const override { Group(gc, value); }
  void dxfString(int gc, const std::string& value) const override { Group(gc, value); }

  std::string Take() { return std::move(text_); }

 private:
  // The shortest text that reads back to the same double, in fixed notation
  // and independent of the locale (dxflib's own writer uses printf).
  static std::string Real(double value) {
    if (value == 0.0) return "0.0";  // also for -0
    char text[400];
    const auto result = std::to_chars(text, text + sizeof text, value, std::chars_format::fixed);
    return std::string(text, result.ptr);
  }

  void Group(int gc, const std::string& value) const {
    Emit(gc, value);
    // dxflib writes the OBJECTS section without owner handles, which readers
    // then have to repair. Each object is listed (350/360) by its owner
    // dictionary before it is written, so its owner is known when its own
    // handle goes out and follows it as group 330; the root dictionary's
    // owner is 0.
    const bool sectionStart = gc == 2 && afterSection_;
    afterSection_ = gc == 0 && value == "SECTION";
    if (sectionStart) objects_ = value == "OBJECTS";
    if (gc == 0 && value == "ENDSEC") objects_ = false;
    if (!objects_) return;
    if (gc == 5) {
      current_ = value;
      const auto owner = owners_.find(value);
      Emit(330, owner == owners_.end() ? "0" : owner->second);
    } else if (gc == 350 || gc == 360) {
      owners_.emplace(value, current_);
    }
  }

  void Emit(int gc, const std::string& value) const {
    // Group codes are right-aligned in three columns, as AutoCAD writes them.
    char code[16];
    std::snprintf(code, sizeof code, "%3d", gc);
    text_ += code;
    text_ += "\r\n";
    text_ += value;
    text_ += "\r\n";
  }

  mutable std::string text_;
  // The OBJECTS section's owners: handle -> the dictionary that lists it.
  mutable bool afterSection_ = false;
  mutable bool objects_ = false;
  mutable std::string current_;
  mutable std::map<std::string, std::string> owners_;
};

// ISO line types in mm, as in AutoCAD's acadiso.lin; the inch ones
// (acad.lin) are the same lengths in inches.
inline constexpr double kDashed[] = {12.7, -6.35};
inline constexpr double kCenter[] = {31.75, -6.35, 6.35, -6.35};

// An arc angle in degrees, in [0, 360) as most readers expect: a piece of
// 180 degrees or more starts below the X axis, at a negative angle.
inline double Degrees(double radians) {
  Extended degrees = static_cast<Extended>(radians) * calc::kDegreesPerRadian;
  if (degrees < 0.0L) degrees += 360.0L;
  return calc::Store(degrees);
}

inline DL_Attributes OnLayer(const char* layer) {
  // Colour, line weight and line type by layer.
  return DL_Attributes(layer, 256, -1, "BYLAYER", 1.0);
}

// The header: the code page of the texts, the units, millimetres or inches
// (from AutoCAD 2000 on; R12 knows neither variable), and the drawing's
// extent (left, bottom, right, top), already in those units.
inline void WriteHeader(DL_Dxf& dxf, StringWriter& dw, calc::Units units, double left,
                        double bottom, double right, double top) {
  const bool inches = units == calc::Units::In;
  dxf.writeHeader(dw);
  dw.dxfString(9, "$DWGCODEPAGE");
  dw.dxfString(3, kDxfCodePage);
  if (!dw.R12()) {
    dw.dxfString(9, "$INSUNITS");
    dw.dxfInt(70, inches ? 1 : 4);  // inches, millimetres
    dw.dxfString(9, "$MEASUREMENT");
    dw.dxfInt(70, inches ? 0 : 1);  // imperial, metric
  }
  dw.dxfString(9, "$EXTMIN");
  dw.dxfReal(10, left);
  dw.dxfReal(20, bottom);
  dw.dxfReal(30, 0.0);
  dw.dxfString(9, "$EXTMAX");
  dw.dxfReal(10, right);
  dw.dxfReal(20, top);
  dw.dxfReal(30, 0.0);
  dw.sectionEnd();
}

// The tables, and the BLOCKS section: in 2000 the model and paper space
// blocks with their block records; R12 has neither (its entities are the
// model space), and dxflib leaves the line types BYBLOCK and BYLAYER out.
// `layers`: the layers the entities are on, after layer 0 in the layer
// table. Every length (dashes, text heights, dimension sizes) in the file's
// units.
inline void WriteTables(DL_Dxf& dxf, StringWriter& dw, const FileUnits& u,
                        std::initializer_list<Layer> layers) {
  dw.sectionTables();
  dxf.writeVPort(dw);

  double dashed[2], center[4];
  for (int i = 0; i < 2; ++i) dashed[i] = u(kDashed[i]);
  for (int i = 0; i < 4; ++i) center[i] = u(kCenter[i]);
  dw.tableLinetypes(dw.R12() ? 3 : 5);
  dxf.writeLinetype(dw, DL_LinetypeData("BYBLOCK", "", 0, 0, 0.0));
  dxf.writeLinetype(dw, DL_LinetypeData("BYLAYER", "", 0, 0, 0.0));
  dxf.writeLinetype(dw, DL_LinetypeData("CONTINUOUS", "Solid line", 0, 0, 0.0));
  dxf.writeLinetype(dw, DL_LinetypeData("DASHED", "Dashed __ __ __ __", 0, 2, u(19.05), dashed));
  dxf.writeLinetype(dw, DL_LinetypeData("CENTER", "Center ____ _ ____ _", 0, 4, u(50.8), center));
  dw.tableEnd();

  dw.tableLayers(static_cast<int>(layers.size()) + 1);
  dxf.writeLayer(dw, DL_LayerData("0", 0), DL_Attributes("", 7, -3, "CONTINUOUS", 1.0));
  for (const Layer layer : layers) {
    const LayerStyle& style = StyleOf(layer);
    dxf.writeLayer(dw, DL_LayerData(style.dxfName, 0),
                   DL_Attributes("", style.dxfColour, -3, style.dxfLineType, 1.0));
  }
  dw.tableEnd();

  dw.tableStyle(1);
  dxf.writeStyle(dw, DL_StyleData("Standard", 0, 0.0, 1.0, 0.0, 0, u(2.5), "txt", ""));
  dw.tableEnd();

  dxf.writeView(dw);
  dxf.writeUcs(dw);
  dw.tableAppid(1);
  dxf.writeAppid(dw, "ACAD");
  dw.tableEnd();
  dxf.writeDimStyle(dw, u(2.5), u(1.25), u(0.625), u(0.625), u(2.5));
  if (!dw.R12()) {
    dxf.writeBlockRecord(dw);
    dw.tableEnd();
  }
  dw.sectionEnd();

  dw.sectionBlocks();
  if (!dw.R12()) {
    dxf.writeBlock(dw, DL_BlockData("*Model_Space", 0, 0.0, 0.0, 0.0));
    dxf.writeEndBlock(dw, "*Model_Space");
    dxf.writeBlock(dw, DL_BlockData("*Paper_Space", 0, 0.0, 0.0, 0.0));
    dxf.writeEndBlock(dw, "*Paper_Space");
    dxf.writeBlock(dw, DL_BlockData("*Paper_Space0", 0, 0.0, 0.0, 0.0));
    dxf.writeEndBlock(dw, "*Paper_Space0");
  }
  dw.sectionEnd();
}

// After the entities: the OBJECTS section that 2000 needs, then the end.
inline void WriteEnd(DL_Dxf& dxf, StringWriter& dw) {
  if (!dw.R12()) {
    dxf.writeObjects(dw);
    dxf.writeObjectsEnd(dw);
  }
  dw.dxfEOF();
}

}  // namespace exporter::dxf
