#pragma once
// Fixed texts of the window: caption, credits line, about and help messages.
// UTF-8; lines of the messages are separated by a single "\r". The constants
// are the Russian sources, marked for the catalogue (context "ui"); the
// functions give them in the user's language.

#include <QString>

namespace ui {

extern const char* const kWindowCaption;
extern const char* const kCreditsText;
extern const char* const kAboutText;  // with kAboutTerms at %1: 14 lines
extern const char* const kHelpText;   // 49 lines

QString WindowCaption();
QString CreditsText();
// kAboutText with the terms (widgets/about_terms.h) put in, in the user's
// language.
QString AboutText();
QString HelpText();

}  // namespace ui
