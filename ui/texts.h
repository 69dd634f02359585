#pragma once
// Fixed texts of the window: caption, credits line, about and help messages.
// UTF-8; lines of the messages are separated by a single "\r".

namespace ui {

extern const char* const kWindowCaption;
extern const char* const kCreditsText;
extern const char* const kAboutText;  // 14 lines
extern const char* const kHelpText;   // 49 lines

}  // namespace ui
