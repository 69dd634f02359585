// Placeholder until the printed eccentric files are drawn: every call is
// refused as a PDF that could not be made.
#include "export/eccentric_print.h"

namespace exporter {

TemplateDocument MakeEccentricTemplate(const EccentricPrintCase&, Paper) {
  throw PdfError("печать эксцентричного перехода еще не готова");
}
TilePlan WriteEccentricTemplate(const std::filesystem::path&, const EccentricPrintCase&, Paper) {
  throw PdfError("печать эксцентричного перехода еще не готова");
}
std::string MakeEccentricJobSheet(const EccentricPrintCase&) {
  throw PdfError("печать эксцентричного перехода еще не готова");
}
void WriteEccentricJobSheet(const std::filesystem::path&, const EccentricPrintCase&) {
  throw PdfError("печать эксцентричного перехода еще не готова");
}

}  // namespace exporter
