#pragma once
// The working folder of a window started from a menu. The window reads
// Kvo_ini.txt from the folder it starts in and writes its files there;
// started from the Windows Start menu that would be a folder of no use (or
// Program Files). With the option below, which the Start-menu entries give,
// it works in the folder Kvo_MOLTEVANIR in the user's Documents instead, as
// the Debian launcher kvo-moltevanir does on Linux: the folder is created on
// first start, the Kvo_ini.txt shipped beside the program is copied there
// when the folder has none, and a user's own file is never replaced.

#include <QStringList>

namespace ui {

// The option of the Start-menu entries.
inline constexpr const char* kDocumentsFolderOption = "--documents-folder";

// With the option among `arguments` (the application's), changes into the
// Documents folder's Kvo_MOLTEVANIR as said above; without it, changes
// nothing. A folder that cannot be made leaves the working folder as it is:
// the window then says that Kvo_ini.txt is missing.
void EnterWorkingFolder(const QStringList& arguments);

}  // namespace ui
