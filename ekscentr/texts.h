#pragma once
// Fixed texts of the eccentric reducer's window: its help and about boxes.
// UTF-8; lines are separated by a single "\r", as in every message of the
// programs.

#include <QString>

namespace ekscentr {

// The Russian sources, marked for the catalogue (context "ekscentr"); the
// about text takes ui::kAboutTerms at %1.
extern const char* const kHelpText;
extern const char* const kAboutText;

// In the user's language.
QString HelpText();
QString AboutText();

}  // namespace ekscentr
