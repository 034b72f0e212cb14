// The real Windows clipboard (run under Wine in the test command).
#include "ui/win/win32_clipboard.h"

#include <gtest/gtest.h>

#include <string>
#include <thread>

#include "engine/clip_data.h"
#include "engine/run_operation.h"
#include "text/quillbox_error.h"
#include "ui/win/clipboard_session.h"
#include "ui/win/unique_handle.h"
#include "ui/win/win32_busy_cursor.h"

namespace qb {
namespace {

// The raw clipboard, for setting up and checking what the adapter did.
void PutRaw(UINT format, const void* data, size_t bytes) {
  ASSERT_TRUE(OpenClipboard(nullptr));
  EmptyClipboard();
  if (format != 0) {
    HGLOBAL block = GlobalAlloc(GMEM_MOVEABLE, bytes);
    memcpy(GlobalLock(block), data, bytes);
    GlobalUnlock(block);
    if (!SetClipboardData(format, block)) GlobalFree(block);
  }
  CloseClipboard();
}

void PutUnicode(const std::wstring& text) {
  PutRaw(CF_UNICODETEXT, text.c_str(), (text.size() + 1) * sizeof(wchar_t));
}

std::wstring RawUnicode() {
  std::wstring text;
  if (!OpenClipboard(nullptr)) return L"<not open>";
  HANDLE block = GetClipboardData(CF_UNICODETEXT);
  if (block) {
    text = static_cast<const wchar_t*>(GlobalLock(block));
    GlobalUnlock(block);
  } else {
    text = L"<no text>";
  }
  CloseClipboard();
  return text;
}

class Win32ClipboardTest : public ::testing::Test {
 protected:
  void SetUp() override {
    window_.reset(
        CreateWindowExW(0, L"STATIC", L"", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr, nullptr, nullptr));
    ASSERT_TRUE(window_);
    clipboard_ = std::make_unique<Win32Clipboard>(window_.get());
  }

  TypData clip;
  TypIni ini;

  UniqueHwnd window_;
  std::unique_ptr<Win32Clipboard> clipboard_;
};

TEST_F(Win32ClipboardTest, JapaneseAndCharactersOutsideCp932RoundTrip) {
  std::wstring text = L"表示\\ ｱ ①\r\ncafé 😀 한국";
  PutUnicode(text);
  ASSERT_TRUE(clipboard_->HasText());
  SjisString read = clipboard_->ReadText();
  // Japanese is plain cp932 (0x5C trail byte included); the rest are two-byte stand-ins.
  EXPECT_EQ(read.substr(0, 15), "\x95\x5c\x8e\xa6\\ \xb1 \x87\x40\r\ncaf");
  EXPECT_EQ(static_cast<unsigned char>(read[15]) & 0xF0, 0xF0);  // é's stand-in
  clipboard_->WriteText(read);
  EXPECT_EQ(RawUnicode(), text);
}

TEST_F(Win32ClipboardTest, AnOperationKeepsEveryCharacterAndUndoToggles) {
  std::wstring text = L"SELECT 'é' \r\n  FROM 表😀\r\n";
  PutUnicode(text);
  Win32BusyCursor cursor;
  OperationPorts ports{*clipboard_, cursor, {}};
  RunOperation(OperationCode::ConnectSQL, ports, clip, ini);
  EXPECT_EQ(RawUnicode(), L"SELECT 'é'   FROM 表😀");
  Undo1Click(*clipboard_, clip);
  EXPECT_EQ(RawUnicode(), text);
  Undo1Click(*clipboard_, clip);
  EXPECT_EQ(RawUnicode(), L"SELECT 'é'   FROM 表😀");
}

TEST_F(Win32ClipboardTest, EmptyTextIsWrittenAsAnEmptyText) {
  PutUnicode(L"something");
  clipboard_->WriteText("");
  EXPECT_TRUE(clipboard_->HasText());
  EXPECT_EQ(clipboard_->ReadText(), "");
  EXPECT_EQ(RawUnicode(), L"");
}

TEST_F(Win32ClipboardTest, AClipboardWithoutTextIsLeftAlone) {
  const char picture[] = "not text";
  UINT format = RegisterClipboardFormatW(L"Quillbox test picture");
  PutRaw(format, picture, sizeof picture);
  ASSERT_FALSE(clipboard_->HasText());
  clip.UndoText = "undo";
  Win32BusyCursor cursor;
  OperationPorts ports{*clipboard_, cursor, {}};
  RunOperation(OperationCode::ConnectSQL, ports, clip, ini);
  EXPECT_EQ(clip.UndoText, "undo");
  EXPECT_TRUE(IsClipboardFormatAvailable(format));
  EXPECT_FALSE(IsClipboardFormatAvailable(CF_UNICODETEXT));
}

TEST_F(Win32ClipboardTest, AnsiTextOnlyIsRead) {
  const char sjis[] = "\x95\x5c\x8e\xa6 ok";  // 表示 ok, in the test's code page 932
  PutRaw(CF_TEXT, sjis, sizeof sjis);
  ASSERT_TRUE(clipboard_->HasText());
  EXPECT_EQ(clipboard_->ReadText(), "\x95\x5c\x8e\xa6 ok");
}

TEST_F(Win32ClipboardTest, ASourceThatDoesNotHandItsTextOverIsAnErrorAndChangesNothing) {
  // Text promised for rendering on request by a window that never renders it.
  UniqueHwnd source(
      CreateWindowExW(0, L"STATIC", L"", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr, nullptr, nullptr));
  ASSERT_TRUE(OpenClipboard(source.get()));
  EmptyClipboard();
  SetClipboardData(CF_UNICODETEXT, nullptr);
  CloseClipboard();
  ASSERT_TRUE(clipboard_->HasText());
  EXPECT_THROW(clipboard_->ReadText(), QuillboxError);
  clip.ClipText = "result";
  clip.UndoText = "text";
  clip.HasUndo = true;
  Win32BusyCursor cursor;
  OperationPorts ports{*clipboard_, cursor, {}};
  EXPECT_THROW(RunOperation(OperationCode::ConnectSQL, ports, clip, ini), QuillboxError);
  EXPECT_EQ(clip.ClipText, "result");
  EXPECT_EQ(clip.UndoText, "text");
  EXPECT_TRUE(IsClipboardFormatAvailable(CF_UNICODETEXT));  // still the source's, not emptied
}

// Another thread holds the clipboard open until told to let go.
class ClipboardHolder {
 public:
  explicit ClipboardHolder(DWORD holdMs)
      : opened_(CreateEventW(nullptr, TRUE, FALSE, nullptr)),
        release_(CreateEventW(nullptr, TRUE, FALSE, nullptr)),
        thread_([this, holdMs] {
          holding_ = OpenClipboard(nullptr);
          SetEvent(opened_);
          if (!holding_) return;
          WaitForSingleObject(release_, holdMs);
          CloseClipboard();
        }) {
    WaitForSingleObject(opened_, 5000);
  }
  bool Holding() const { return holding_; }
  ~ClipboardHolder() {
    SetEvent(release_);
    thread_.join();
    CloseHandle(opened_);
    CloseHandle(release_);
  }

 private:
  HANDLE opened_;
  HANDLE release_;
  bool holding_ = false;
  std::thread thread_;
};

TEST_F(Win32ClipboardTest, ABriefHoldByAnotherProgramIsWaitedOut) {
  PutUnicode(L"before");
  {
    // Held for a tenth of the time the adapter keeps trying.
    ClipboardHolder holder(ClipboardSession::kAttempts * ClipboardSession::kPauseMs / 10);
    ASSERT_TRUE(holder.Holding());
    clipboard_->WriteText("after");
  }
  EXPECT_EQ(RawUnicode(), L"after");
}

TEST_F(Win32ClipboardTest, AClipboardHeldOpenIsAnErrorNeverASilentNoOp) {
  PutUnicode(L"before");
  {
    ClipboardHolder holder(INFINITE);
    ASSERT_TRUE(holder.Holding());
    EXPECT_THROW(clipboard_->WriteText("after"), QuillboxError);
    EXPECT_THROW(clipboard_->ReadText(), QuillboxError);
  }
  EXPECT_EQ(RawUnicode(), L"before");
}

}  // namespace
}  // namespace qb
