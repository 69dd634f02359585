#pragma once
// Fixed texts of the eccentric reducer's window: its help and about boxes.
// UTF-8; lines are separated by a single "\r", as in every message of the
// programs.

namespace ekscentr {

extern const char* const kHelpText;
extern const char* const kAboutText;

}  // namespace ekscentr
