// The settings record: every persisted option, each field named after its settings-file key.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "settings/code_profile.h"
#include "text/sjis.h"

namespace qb {

inline constexpr int32_t kDefaultIndentCnt = 4;
inline constexpr int32_t kDefaultMaxKetasuAS = 80;
inline constexpr int32_t kDefaultBeforePlusCnt = 4;
inline constexpr int32_t kDefaultOutputKeyCode = 1;  // 1: Ctrl+V; any other value: Shift+Insert

struct TypIni {
  SjisString Hensu = "StrSQL";                    // SQL
  SjisString Dainyu = "=";                        // SQL
  SjisString Kugiri = "\"";                       // SQL
  SjisString Renketsu = "+";                      // SQL
  SjisString Last;                                // SQL
  SjisString Comment = "'";                       // Other
  SjisString Change = "=";                        // Other
  SjisString Pos = "'";                           // Other
  SjisString Pos2;                                // Other
  bool FirstLineNull = true;                      // SQL
  bool PlusLastSpace = false;                     // SQL
  bool ToUpper = true;                            // SQL
  bool AutoKaigyo = true;                         // SQL
  bool KyoseiKaigyo = false;                      // SQL
  bool LastKanma = true;                          // SQL
  int32_t IndentCnt = kDefaultIndentCnt;          // SQL
  bool AddSpaceAS = true;                         // SQL
  int32_t MaxKetasuAS = kDefaultMaxKetasuAS;      // SQL
  bool CommentBefore = true;                      // Other
  bool CommentAfter = false;                      // Other
  int32_t BeforePlusCnt = kDefaultBeforePlusCnt;  // Other
  // Other: where the user left the settings window (screen pixels); none until it has been shown.
  std::optional<int32_t> FormLeft;
  std::optional<int32_t> FormTop;
  int32_t OutputKeyCode = kDefaultOutputKeyCode;  // Fixed
  bool DirectOutput = false;                      // Fixed
  bool RestoreClipboard = false;                  // Fixed: the clipboard comes back after a paste
  SjisString Search;                              // Replace
  SjisString Replace;                             // Replace
  bool Kubetsu = false;                           // Replace
  SjisString RightClick;                          // HotKey
  SjisString TeikeiMenu = "Ctrl+Alt+P";           // HotKey
  // The current code profile: its values are the SQL fields above, with BeforePlusCnt and the
  // escape style; its name and the whole list live in section Profiles.
  EscapeStyle Escape = EscapeStyle::Doubled;              // SQL
  SjisString Profile = SjisString(kDefaultProfileName);   // Profiles
  std::vector<CodeProfile> Profiles = ShippedProfiles();  // Profiles; the current one's entry
                                                          // is brought up to date on a save

  bool operator==(const TypIni&) const = default;
};

}  // namespace qb
