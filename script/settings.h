#pragma once
// The settings file: the user's object-snap mode on its first line.

#include <filesystem>
#include <string>
#include <string_view>

#include "calc/text.h"

namespace script {

inline constexpr const char* kSettingsFileName = "Kvo_ini.txt";
// Marked for the catalogue: shown as Tr("script", kMissingSettingsMessage).
inline constexpr const char* kMissingSettingsMessage = KVO_TR_NOOP(
    "script", "Не найден файл Kvo_ini.txt!\rЕще раз прочтите пункт 4а)\rописания работы программы.");

enum class SettingsStatus {
  Read,        // the file was opened; `osmode` holds its first line (maybe empty)
  Missing,     // no such file: the calculate command is disabled, a message shown
  Unreadable,  // it exists but could not be opened: `osmode` is empty, no message
};

struct Settings {
  SettingsStatus status = SettingsStatus::Missing;
  std::string osmode;  // 0 to 6 bytes, never decoded
};

// The value from the file's bytes: up to six bytes of the first line. Stops
// at LF, CR LF, Ctrl-Z (26) or the end; a CR not followed by LF is dropped.
std::string FirstLineValue(std::string_view bytes);

// Reads the settings file at `file` (relative names: the working folder).
Settings ReadSettings(const std::filesystem::path& file = kSettingsFileName);

}  // namespace script
