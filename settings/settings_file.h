// The settings file: INI-style Shift-JIS text beside the executable, sections SQL, Fixed,
// Replace, HotKey and Other.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "settings/file_path.h"
#include "settings/settings_store.h"
#include "settings/typ_fixed.h"
#include "settings/typ_ini.h"

namespace qb {

// The executable's path with the extension of its file name replaced by ".ini" (appended when
// the name has none).
FilePath SettingsFilePath(const FilePath& exePath);

// The file's content: the settings and the phrase list.
struct SettingsContent {
  TypIni ini;
  std::vector<TypFixed> items;
};

// Fills ini and items from the file beside exePath, with defaults for whatever it lacks. When the
// file did not exist, ends by saving, so that a first run leaves every default written out.
// Throws QuillboxError "ファイル %s は開けません" for a file that exists but cannot be read; ini
// and items then stay as they were.
void LoadSettings(SettingsStore& store, const FilePath& exePath, TypIni& ini,
                  std::vector<TypFixed>& items);

// Writes ini and items into the file beside exePath, keeping its foreign sections in front.
// Throws QuillboxError "ファイル %s を作成できません" when the file cannot be written (the old one
// is then untouched), or the read error above when the existing file cannot be read.
void SaveSettings(SettingsStore& store, const FilePath& exePath, const TypIni& ini,
                  const std::vector<TypFixed>& items);

// Bytes to memory and back, without touching a file.
SettingsContent ParseSettings(std::string_view fileBytes);
// The file that a save writes over an existing file with the content existingBytes (empty when
// there is none).
std::string FormatSettings(std::string_view existingBytes, const TypIni& ini,
                           const std::vector<TypFixed>& items);

}  // namespace qb
