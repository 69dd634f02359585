#pragma once
// What the printed PDF files share: paper sizes, the standard drawing scales,
// and a cairo PDF canvas drawn in millimetres whose bytes depend on nothing
// but what is drawn (no date, no random id), with text in Liberation Sans.

#include <cairo.h>

#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "calc/text.h"


namespace exporter {

// A drawing or writing step of a PDF that cairo refused. what() gives
// cairo's reason.
class PdfError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

enum class Paper { A4, A3, Letter };

// Paper in portrait orientation, mm.
struct PaperSize {
  double width = 0;
  double height = 0;
};
PaperSize PaperDimensions(Paper paper);
const char* PaperName(Paper paper);  // "A4", "A3", "Letter"
// "A4", "A3" or "Letter", exactly; nothing for any other text.
std::optional<Paper> ParsePaper(std::string_view text);

// The standard reduction scales 1:1, 1:2, 1:2.5, 1:4, 1:5, 1:10, 1:15, 1:20,
// 1:25, 1:40, 1:50, 1:75, 1:100, 1:200, 1:400, 1:500, 1:800, 1:1000, then
// 1:2, 1:5 and 1:10 times each further power of ten. Returns the
// denominator of the largest scale (the smallest denominator) at which a
// `width` x `height` mm drawing fits into `boxWidth` x `boxHeight` mm of
// paper. Sizes are positive and finite.
double LargestStandardScale(double width, double height, double boxWidth, double boxHeight);
// "1:20", "1:2.5": the scale as it is written on a drawing.
std::string ScaleText(double denominator);

// An A4 page in portrait, its margin, and the body text of the documents
// (size and line step), mm.
inline constexpr double kPageWidth = 210.0;
inline constexpr double kPageHeight = 297.0;
inline constexpr double kPageMargin = 10.0;
inline constexpr double kBodyText = 3.0;
inline constexpr double kBodyStep = 3.8;

// Millimetres to PDF points.
inline constexpr double kPointsPerMm = 72.0 / 25.4;

enum class Align { Left, Centre, Right };

// A PDF document in memory, drawn page by page in millimetres with the
// origin at the page's top-left corner and y running down.
class PdfCanvas {
 public:
  // `title` goes into the document's information; the creation date is left
  // out so that the same drawing gives the same bytes.
  explicit PdfCanvas(std::string_view title);
  PdfCanvas(const PdfCanvas&) = delete;
  PdfCanvas& operator=(const PdfCanvas&) = delete;
  ~PdfCanvas();

  // Starts a page of the given size in mm (ends the previous one).
  void BeginPage(double widthMm, double heightMm);

  // Ends the last page and the document; returns the PDF bytes.
  std::string Finish();

  // The cairo context for the current page; its user space is mm.
  cairo_t* Context() const { return cr_; }

  // Text in Liberation Sans with its baseline's start, middle or end at
  // (x, y); `size` is the font's em in mm. Returns the text's advance width.
  double Text(double x, double y, double size, std::string_view text, Align align = Align::Left,
              bool bold = false);
  // The advance width of a text at a size, mm.
  double TextWidth(double size, std::string_view text, bool bold = false);
  // How far below its baseline a text of the font at that size may reach,
  // mm (the font's descent).
  double Descent(double size, bool bold = false);
  // The same text, made smaller when needed so that it is at most `maxWidth`
  // wide. Returns the size used.
  double FittedText(double x, double y, double size, double maxWidth, std::string_view text,
                    Align align = Align::Left, bool bold = false);
  // Breaks a text at blanks into lines at most `maxWidth` wide (a single
  // word that is wider stands on its own line).
  std::vector<std::string> Wrap(double size, double maxWidth, std::string_view text,
                                bool bold = false);

  // Strokes the current path with a line `width` mm wide in a gray level or
  // a colour; `dashes` in mm, empty for a solid line.
  void Stroke(double width, double r, double g, double b, const std::vector<double>& dashes = {});
  // A straight line in mm.
  void Line(double x0, double y0, double x1, double y1, double width, double gray = 0);
  // An axis-aligned rectangle's outline.
  void Rectangle(double x, double y, double w, double h, double width, double gray = 0);

 private:
  void Check() const;
  void SetFont(double size, bool bold);

  std::string bytes_;
  cairo_surface_t* surface_ = nullptr;
  cairo_t* cr_ = nullptr;
  bool pageOpen_ = false;
};

// The help text's note that the development carries no allowances.
inline constexpr const char* kNoAllowancesNote = KVO_TR_NOOP(
    "exporter", "Развертка не учитывает припуски на фальцы, сварку, резку материала и т. п.");

}  // namespace exporter
