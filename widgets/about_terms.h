#pragma once
// What both programs' about boxes say between their names and how to get
// help: the terms of the program, in context "ui" of the catalogue.

#include <QString>

namespace ui {

// Lines separated by a single "\r", the last one ending in it too.
extern const char* const kAboutTerms;

// An about text of the catalogue's `context` with the terms put in at its
// %1, in the user's language.
QString AboutText(const char* context, const char* about);

}  // namespace ui
