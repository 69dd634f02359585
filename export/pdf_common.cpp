/*
 * Picks paper sizes and drawing scales, and builds a PDF in memory through one cairo context kept
 * for the whole document. Cairo hands its output to AppendToString, which gathers it in the
 * canvas's own string until Finish gives it away. BeginPage has to come before any drawing, and
 * nothing can be drawn after Finish. Strings pass through ValidUtf8 both when measured and when
 * drawn, so the two agree. Check turns cairo's error status into PdfError; that status sticks, so
 * one check covers all the calls before it.
 */
#include "export/pdf_common.h"

#include <cairo-pdf.h>

#include <cmath>
#include <cstdio>
#include <string>

#include "calc/extended.h"
#include "calc/number_text.h"

namespace exporter {

PaperSize PaperDimensions(Paper paper) {
  switch (paper) {
    case Paper::A3:
      return {297.0, 420.0};
    case Paper::Letter:
      // 8.5 x 11 inches: 8.5 * 25.4 = 215.9 and 11 * 25.4 = 279.4.
      return {215.9, 279.4};
    case Paper::A4:
      break;
  }
  // Also the answer for a value outside the enum.
  return {210.0, 297.0};
}

const char* PaperName(Paper paper) {
  switch (paper) {
    case Paper::A3:
      return "A3";
    case Paper::Letter:
      return "Letter";
    case Paper::A4:
      break;
  }
  return "A4";
}

std::optional<Paper> ParsePaper(std::string_view text) {
  if (text == "A4") return Paper::A4;
  if (text == "A3") return Paper::A3;
  if (text == "Letter") return Paper::Letter;
  return std::nullopt;
}

namespace {

// Multiplies the box up instead of dividing the drawing down, so no quotient is rounded, and an
// exact fit counts: 210 mm goes into 21 mm at 1:10.
bool FitsAt(calc::Extended width, calc::Extended height, calc::Extended boxWidth,
            calc::Extended boxHeight, calc::Extended denominator) {
  return width <= boxWidth * denominator && height <= boxHeight * denominator;
}

}  // namespace

double LargestStandardScale(double width, double height, double boxWidth, double boxHeight) {
  if (!(std::isfinite(width) && std::isfinite(height) && width > 0 && height > 0 &&
        std::isfinite(boxWidth) && std::isfinite(boxHeight) && boxWidth > 0 && boxHeight > 0)) {
    throw std::invalid_argument("LargestStandardScale: sizes must be positive and finite");
  }
  // Must stay in ascending order, because the first denominator that fits is returned. A 1000 x
  // 500 drawing in a 166 x 139 box fails at 5 (830 < 1000) and passes at 10 (1660 and 1390).
  static constexpr calc::Extended kFirst[] = {1,  2,  2.5L, 4,   5,   10,  15,  20,  25,
                                              40, 50, 75,   100, 200, 400, 500, 800, 1000};
  for (const calc::Extended d : kFirst) {
    if (FitsAt(width, height, boxWidth, boxHeight, d)) return static_cast<double>(d);
  }
  // Beyond 1:1000: 1:2, 1:5 and 1:10 of each further power of ten. The sizes
  // are finite doubles, so this ends within a few hundred steps.
  for (calc::Extended decade = 1000;; decade *= 10) {
    for (const calc::Extended step : {calc::Extended(2), calc::Extended(5), calc::Extended(10)}) {
      // Gives 2000, 5000, 10000, then 20000 and so on, still ascending: a width of 300000 in 166
      // needs at least 1808 and gets 2000.
      const calc::Extended d = decade * step;
      if (FitsAt(width, height, boxWidth, boxHeight, d)) return static_cast<double>(d);
    }
  }
}

std::string ScaleText(double denominator) {
  // Denominators are whole numbers except 2.5.
  if (denominator == 2.5) return "1:2.5";
  char buffer[64];
  std::snprintf(buffer, sizeof buffer, "1:%.0f", denominator);
  return buffer;
}

namespace {

// May be called many times, each call with the next stretch of the file, so it appends. The
// closure is the address of the canvas's bytes_, which therefore must not move while the surface
// lives.
cairo_status_t AppendToString(void* closure, const unsigned char* data, unsigned int length) {
  static_cast<std::string*>(closure)->append(reinterpret_cast<const char*>(data), length);
  return CAIRO_STATUS_SUCCESS;
}

// cairo refuses a text that is not UTF-8 and then refuses everything after
// it; bytes that are not UTF-8 are shown as U+FFFD instead.
std::string ValidUtf8(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  size_t i = 0;
  while (i < text.size()) {
    const auto c = static_cast<unsigned char>(text[i]);
    size_t length = 0;
    char32_t min = 0;
    if (c < 0x80) {
      length = 1;
    } else if ((c & 0xE0) == 0xC0) {
      length = 2;
      min = 0x80;
    } else if ((c & 0xF0) == 0xE0) {
      length = 3;
      min = 0x800;
    } else if ((c & 0xF8) == 0xF0) {
      length = 4;
      min = 0x10000;
    }
    // A length of 0 marks a byte that cannot start a character. The bounds test comes before the
    // loop below reads the following bytes, so a sequence cut off at the end of the text is
    // refused unread.
    bool ok = length > 0 && i + length <= text.size();
    char32_t code =
        length == 1 ? c : (length == 2 ? c & 0x1F : (length == 3 ? c & 0x0F : c & 0x07));
    for (size_t k = 1; ok && k < length; ++k) {
      const auto next = static_cast<unsigned char>(text[i + k]);
      if ((next & 0xC0) != 0x80) ok = false;
      code = (code << 6) | (next & 0x3F);
    }
    // Refuses overlong forms, values past Unicode's end and surrogates. E2 82 AC gives 0x20AC,
    // above the 0x800 minimum, and passes; C0 80 gives 0, below 0x80, and fails.
    if (ok && length > 1 && (code < min || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF))) {
      ok = false;
    }
    if (ok && code == 0) ok = false;  // a NUL would end the text for cairo
    if (ok) {
      out.append(text.substr(i, length));
      i += length;
    } else {
      out += "\xEF\xBF\xBD";
      // Steps over one byte only, so a good character right after a bad byte is still found.
      ++i;
    }
  }
  return out;
}

constexpr const char* kFontFamily = "Liberation Sans";

}  // namespace

PdfCanvas::PdfCanvas(std::string_view title) {
  // The size is set again for every page.
  surface_ = cairo_pdf_surface_create_for_stream(AppendToString, &bytes_, 595.0, 842.0);
  if (cairo_surface_status(surface_) != CAIRO_STATUS_SUCCESS) {
    const std::string reason = cairo_status_to_string(cairo_surface_status(surface_));
    cairo_surface_destroy(surface_);
    throw PdfError(reason);
  }
  // cairo stamps the current time as the creation date unless it is set;
  // an empty date leaves it out. Nothing else of the file varies by run.
  cairo_pdf_surface_set_metadata(surface_, CAIRO_PDF_METADATA_CREATE_DATE, "");
  cairo_pdf_surface_set_metadata(surface_, CAIRO_PDF_METADATA_MOD_DATE, "");
  cairo_pdf_surface_set_metadata(surface_, CAIRO_PDF_METADATA_TITLE, ValidUtf8(title).c_str());
  cairo_pdf_surface_set_metadata(surface_, CAIRO_PDF_METADATA_CREATOR, "Kvo_MOLTEVANIR");
  cr_ = cairo_create(surface_);
  // Set once for the document: the context keeps its scale from page to page, so coordinates, font
  // sizes and line widths are all in mm.
  cairo_scale(cr_, kPointsPerMm, kPointsPerMm);
  Check();
}

// After Finish cr_ is null and only the surface is left. Without Finish, destroying the surface
// may still write to bytes_, which as a member outlives this body.
PdfCanvas::~PdfCanvas() {
  if (cr_ != nullptr) cairo_destroy(cr_);
  if (surface_ != nullptr) cairo_surface_destroy(surface_);
}

void PdfCanvas::Check() const {
  const cairo_status_t status = cr_ != nullptr ? cairo_status(cr_) : cairo_surface_status(surface_);
  if (status != CAIRO_STATUS_SUCCESS) throw PdfError(cairo_status_to_string(status));
}

void PdfCanvas::BeginPage(double widthMm, double heightMm) {
  // The size may only change before anything is drawn on a page, so the previous page is emitted
  // first. The flag keeps the first call from emitting an empty page.
  if (pageOpen_) cairo_show_page(cr_);
  cairo_pdf_surface_set_size(surface_, widthMm * kPointsPerMm, heightMm * kPointsPerMm);
  pageOpen_ = true;
  Check();
}

std::string PdfCanvas::Finish() {
  if (pageOpen_) cairo_show_page(cr_);
  pageOpen_ = false;
  Check();
  cairo_destroy(cr_);
  // With cr_ null, the next Check reads the surface's status, where a failure while finishing
  // shows up. The bytes are complete only after cairo_surface_finish.
  cr_ = nullptr;
  cairo_surface_finish(surface_);
  Check();
  return std::move(bytes_);
}

void PdfCanvas::SetFont(double size, bool bold) {
  cairo_select_font_face(cr_, kFontFamily, CAIRO_FONT_SLANT_NORMAL,
                         bold ? CAIRO_FONT_WEIGHT_BOLD : CAIRO_FONT_WEIGHT_NORMAL);
  cairo_set_font_size(cr_, size);
}

// Leaves the font and size selected on the context, which Text relies on. The advance, unlike the
// inked width, counts blanks at the ends.
double PdfCanvas::TextWidth(double size, std::string_view text, bool bold) {
  SetFont(size, bold);
  const std::string valid = ValidUtf8(text);
  cairo_text_extents_t extents;
  cairo_text_extents(cr_, valid.c_str(), &extents);
  Check();
  return extents.x_advance;
}

double PdfCanvas::Descent(double size, bool bold) {
  SetFont(size, bold);
  cairo_font_extents_t extents;
  cairo_font_extents(cr_, &extents);
  Check();
  return extents.descent;
}

double PdfCanvas::Text(double x, double y, double size, std::string_view text, Align align,
                       bool bold) {
  // Also selects the font that cairo_show_text uses below. With a width of 20 and x = 100, centred
  // text starts at 90 and right-aligned text at 80.
  const double width = TextWidth(size, text, bold);
  double left = x;
  if (align == Align::Centre) left = x - width / 2;
  if (align == Align::Right) left = x - width;
  const std::string valid = ValidUtf8(text);
  cairo_set_source_rgb(cr_, 0, 0, 0);
  cairo_move_to(cr_, left, y);
  cairo_show_text(cr_, valid.c_str());
  // cairo_show_text leaves the current point at the text's end, from which a following arc would
  // draw a joining line. This also drops any path the caller had begun.
  cairo_new_path(cr_);
  Check();
  return width;
}

double PdfCanvas::FittedText(double x, double y, double size, double maxWidth,
                             std::string_view text, Align align, bool bold) {
  const double width = TextWidth(size, text, bold);
  // Takes the width as proportional to the size: 60 mm wide at size 3 with 40 allowed gives size
  // 2.
  const double used = width > maxWidth && width > 0 ? size * maxWidth / width : size;
  Text(x, y, used, text, align, bold);
  return used;
}

std::vector<std::string> PdfCanvas::Wrap(double size, double maxWidth, std::string_view text,
                                         bool bold) {
  std::vector<std::string> lines;
  std::string line;
  size_t i = 0;
  while (i < text.size()) {
    while (i < text.size() && text[i] == ' ') ++i;
    if (i >= text.size()) break;
    size_t end = text.find(' ', i);
    if (end == std::string_view::npos) end = text.size();
    const std::string_view word = text.substr(i, end - i);
    std::string candidate = line.empty() ? std::string(word) : line + " " + std::string(word);
    // Measures the whole joined line, not the sum of its words. The empty-line test lets an
    // overwide word start a line instead of pushing an empty one. Runs of blanks shrink to one,
    // and a text of blanks alone gives no lines.
    if (!line.empty() && TextWidth(size, candidate, bold) > maxWidth) {
      lines.push_back(line);
      line = std::string(word);
    } else {
      line = std::move(candidate);
    }
    i = end;
  }
  if (!line.empty()) lines.push_back(line);
  return lines;
}

void PdfCanvas::Stroke(double width, double r, double g, double b,
                       const std::vector<double>& dashes) {
  cairo_set_line_width(cr_, width);
  cairo_set_source_rgb(cr_, r, g, b);
  cairo_set_dash(cr_, dashes.empty() ? nullptr : dashes.data(), static_cast<int>(dashes.size()), 0);
  cairo_stroke(cr_);
  // Dashes stay set on the context, so they are cleared for callers that stroke on it directly.
  // The path itself is used up by cairo_stroke.
  cairo_set_dash(cr_, nullptr, 0, 0);
  Check();
}

void PdfCanvas::Line(double x0, double y0, double x1, double y1, double width, double gray) {
  // Adds to the current path without clearing it, so anything still unstroked on the context is
  // stroked along with this line.
  cairo_move_to(cr_, x0, y0);
  cairo_line_to(cr_, x1, y1);
  Stroke(width, gray, gray, gray);
}

void PdfCanvas::Rectangle(double x, double y, double w, double h, double width, double gray) {
  cairo_rectangle(cr_, x, y, w, h);
  Stroke(width, gray, gray, gray);
}

}  // namespace exporter
