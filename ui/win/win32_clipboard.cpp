#include "ui/win/win32_clipboard.h"

#include <cstring>
#include <string>

#include "text/cp932_converter_factory.h"
#include "text/quillbox_error.h"
#include "text/unicode_text.h"
#include "ui/win/clipboard_session.h"
#include "ui/win/unique_handle.h"

namespace qb {

namespace {

// The text of the clipboard in a format it offers, up to its first NUL, never past the block's
// end. A source that renders on request can fail to hand the text over (a program that hangs or
// has exited; under Wine an X client that does not answer in time): that is an error for the
// user to see, never an empty text that an operation would then write back over theirs.
template <class Char>
std::basic_string<Char> TextOf(UINT format) {
  HANDLE block = GetClipboardData(format);
  const void* locked = block ? GlobalLock(block) : nullptr;
  if (!locked) {
    throw QuillboxError(
        "クリップボードのテキストを読み取れません。コピー元のプログラムがテキストを渡しませんでした"
        "。");
  }
  size_t capacity = GlobalSize(block) / sizeof(Char);
  const Char* chars = static_cast<const Char*>(locked);
  size_t length = 0;
  while (length < capacity && chars[length] != 0) ++length;
  std::basic_string<Char> text(chars, length);
  GlobalUnlock(block);
  return text;
}

std::u16string WideFromAnsi(const std::string& ansi) {
  if (ansi.empty()) return {};
  int n = MultiByteToWideChar(CP_ACP, 0, ansi.data(), static_cast<int>(ansi.size()), nullptr, 0);
  std::wstring wide(static_cast<size_t>(n), L'\0');
  MultiByteToWideChar(CP_ACP, 0, ansi.data(), static_cast<int>(ansi.size()), wide.data(), n);
  return std::u16string(wide.begin(), wide.end());
}

}  // namespace

Win32Clipboard::Win32Clipboard(HWND owner)
    : owner_(owner), converter_(MakePlatformCp932Converter()), codec_(*converter_) {}

Win32Clipboard::~Win32Clipboard() = default;

bool Win32Clipboard::HasText() {
  return IsClipboardFormatAvailable(CF_UNICODETEXT) || IsClipboardFormatAvailable(CF_TEXT);
}

SjisString Win32Clipboard::ReadText() {
  std::u16string wide;
  {
    ClipboardSession session(owner_);
    if (IsClipboardFormatAvailable(CF_UNICODETEXT)) {
      std::wstring w = TextOf<wchar_t>(CF_UNICODETEXT);
      wide.assign(w.begin(), w.end());
    } else if (IsClipboardFormatAvailable(CF_TEXT)) {
      // The system's ANSI code page, which need not be 932.
      wide = WideFromAnsi(TextOf<char>(CF_TEXT));
    }
  }
  return codec_.Encode(Utf16ToU32(wide));
}

SjisString Win32Clipboard::FromWide(std::wstring_view text) {
  return codec_.Encode(Utf16ToU32(std::u16string(text.begin(), text.end())));
}

std::wstring Win32Clipboard::ToWide(const SjisString& text) {
  std::u16string wide = U32ToUtf16(codec_.Decode(text));
  return std::wstring(wide.begin(), wide.end());
}

namespace {

// A clipboard memory block holding the text and its terminating NUL.
UniqueGlobal TextBlock(const std::u16string& wide) {
  size_t bytes = (wide.size() + 1) * sizeof(char16_t);
  UniqueGlobal block(GlobalAlloc(GMEM_MOVEABLE, bytes));
  void* locked = block ? GlobalLock(block.get()) : nullptr;
  if (!locked) throw QuillboxError("クリップボード用のメモリを確保できません。");
  std::memcpy(locked, wide.c_str(), bytes);
  GlobalUnlock(block.get());
  return block;
}

}  // namespace

void Win32Clipboard::WriteText(const SjisString& text) {
  UniqueGlobal block = TextBlock(U32ToUtf16(codec_.Decode(text)));
  ClipboardSession session(owner_);
  if (!EmptyClipboard()) throw QuillboxError("クリップボードを書き換えられません。");
  onRequest_.reset();
  if (!SetClipboardData(CF_UNICODETEXT, block.get())) {
    throw QuillboxError("クリップボードに書き込めません。");
  }
  block.release();  // the clipboard owns it now
}

void Win32Clipboard::WriteTextOnRequest(const SjisString& text) {
  std::u16string wide = U32ToUtf16(codec_.Decode(text));
  ClipboardSession session(owner_);
  if (!EmptyClipboard()) throw QuillboxError("クリップボードを書き換えられません。");
  onRequest_ = std::move(wide);
  // A promise of data returns no handle even when it succeeds: the format's presence tells.
  SetClipboardData(CF_UNICODETEXT, nullptr);
  if (!IsClipboardFormatAvailable(CF_UNICODETEXT)) {
    onRequest_.reset();
    throw QuillboxError("クリップボードに書き込めません。");
  }
}

bool Win32Clipboard::RenderRequested(bool open) {
  if (!onRequest_) return false;
  std::optional<ClipboardSession> session;
  if (open) {
    session.emplace(owner_);
    // Another program has taken the clipboard meanwhile: nothing of ours is left to render.
    if (GetClipboardOwner() != owner_) {
      onRequest_.reset();
      return false;
    }
  }
  UniqueGlobal block = TextBlock(*onRequest_);
  onRequest_.reset();
  if (SetClipboardData(CF_UNICODETEXT, block.get())) block.release();
  return true;
}

}  // namespace qb
