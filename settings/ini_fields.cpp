#include "settings/ini_fields.h"

#include "text/sjis.h"

namespace qb {

const std::array<IniField, 31> kIniFields = {{
    {"SQL", "Hensu", IniKind::String, &TypIni::Hensu},
    {"SQL", "Dainyu", IniKind::String, &TypIni::Dainyu},
    {"SQL", "Kugiri", IniKind::String, &TypIni::Kugiri},
    {"SQL", "Renketsu", IniKind::String, &TypIni::Renketsu},
    {"SQL", "Last", IniKind::String, &TypIni::Last},
    {"SQL", "PlusLastSpace", IniKind::Boolean, &TypIni::PlusLastSpace},
    {"SQL", "FirstLineNull", IniKind::Boolean, &TypIni::FirstLineNull},
    {"SQL", "AutoKaigyo", IniKind::Boolean, &TypIni::AutoKaigyo},
    {"SQL", "KyoseiKaigyo", IniKind::Boolean, &TypIni::KyoseiKaigyo},
    {"SQL", "ToUpper", IniKind::Boolean, &TypIni::ToUpper},
    {"SQL", "AddSpaceAS", IniKind::Boolean, &TypIni::AddSpaceAS},
    {"SQL", "LastKanma", IniKind::Boolean, &TypIni::LastKanma},
    {"SQL", "IndentCnt", IniKind::Integer, &TypIni::IndentCnt},
    {"SQL", "MaxKetasuAS", IniKind::Integer, &TypIni::MaxKetasuAS},
    {"Fixed", "DirectOutput", IniKind::Boolean, &TypIni::DirectOutput},
    {"Fixed", "OutputKeyCode", IniKind::Integer, &TypIni::OutputKeyCode},
    {"Fixed", "RestoreClipboard", IniKind::Boolean, &TypIni::RestoreClipboard},
    {"Replace", "Search", IniKind::String, &TypIni::Search},
    {"Replace", "Replace", IniKind::String, &TypIni::Replace},
    {"Replace", "Kubetsu", IniKind::Boolean, &TypIni::Kubetsu},
    {"HotKey", "RightClick", IniKind::HotKey, &TypIni::RightClick},
    {"HotKey", "TeikeiMenu", IniKind::HotKey, &TypIni::TeikeiMenu},
    {"Other", "Comment", IniKind::String, &TypIni::Comment},
    {"Other", "Change", IniKind::String, &TypIni::Change},
    {"Other", "Pos", IniKind::String, &TypIni::Pos},
    {"Other", "Pos2", IniKind::String, &TypIni::Pos2},
    {"Other", "CommentBefore", IniKind::Boolean, &TypIni::CommentBefore},
    {"Other", "CommentAfter", IniKind::Boolean, &TypIni::CommentAfter},
    {"Other", "BeforePlusCnt", IniKind::Integer, &TypIni::BeforePlusCnt},
    {"Other", "FormLeft", IniKind::OptionalInteger, &TypIni::FormLeft},
    {"Other", "FormTop", IniKind::OptionalInteger, &TypIni::FormTop},
}};

bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i) {
    if (AsciiUpper(a[i]) != AsciiUpper(b[i])) return false;
  }
  return true;
}

const IniField* FindIniField(std::string_view key) {
  for (const auto& field : kIniFields) {
    if (EqualsIgnoreCase(field.key, key)) return &field;
  }
  return nullptr;
}

}  // namespace qb
