#pragma once
// What a DXF of the program is written as, for the writer and for whoever
// asks for a file.

namespace exporter {

// The DXF release a file is written for: R12 (AC1009) for CAM programs that
// read nothing newer (no units in the header: the case line states mm, no
// handles, no OBJECTS section), or AutoCAD 2000 (AC1015), the default.
enum class DxfVersion { R12, R2000 };

// How each piece's cut outline goes on CUT: its ARCs, then its LINEs; or one
// closed polyline along the outline (LWPOLYLINE in 2000, POLYLINE with
// VERTEXes and SEQEND in R12) whose bulges reproduce the arcs.
enum class OutlineStyle { Arcs, Polyline };

// Which layers a file holds: all of them (CUT, BEND, MARK, the cutting
// plan's SHEET), or only what is cut (the outlines on CUT, and of the layer
// table only layer 0 and CUT), for CAM programs that cut every entity they
// read, the axis and the sheets' edges too.
enum class DxfLayers { All, Cut };

struct DxfFormat {
  DxfVersion version = DxfVersion::R2000;
  OutlineStyle outline = OutlineStyle::Arcs;
  DxfLayers layers = DxfLayers::All;
};

}  // namespace exporter
