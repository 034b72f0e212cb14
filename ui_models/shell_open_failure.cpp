#include "ui_models/shell_open_failure.h"

namespace qb {

namespace {

std::string Reason(intptr_t code) {
  switch (code) {
    case 0:
    case 8:  // out of memory
      return "メモリまたはリソースが足りません。";
    case 2:
      return "ファイルが見つかりません。";
    case 3:
      return "フォルダーが見つかりません。";
    case 5:
      return "アクセスが拒否されました。";
    case 26:
      return "共有違反が起きました。";
    case 27:
    case 31:
      return "開くためのプログラムが登録されていません。";
    case 28:
    case 29:
    case 30:
      return "開くためのプログラムが応答しません。";
    case 32:
      return "必要な DLL が見つかりません。";
    default:
      return "エラー番号 " + std::to_string(code) + "。";
  }
}

}  // namespace

std::string ShellOpenFailureMessage(std::string_view targetUtf8, intptr_t code) {
  return std::string(targetUtf8) + " を開けません。\n" + Reason(code);
}

}  // namespace qb
