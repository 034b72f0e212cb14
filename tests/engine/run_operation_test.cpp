#include "engine/run_operation.h"

#include <gtest/gtest.h>

#include "engine/clip_data.h"
#include "engine/memory_clipboard.h"
#include "settings/typ_ini.h"
#include "text/quillbox_error.h"

namespace qb {
namespace {

// A clipboard whose writes fail, like one that another program keeps open.
class LockedClipboard : public MemoryClipboard {
 public:
  using MemoryClipboard::MemoryClipboard;
  void WriteText(const SjisString&) override { throw QuillboxError("locked"); }
};

// A clipboard that offers text but cannot hand it over, like a source that has hung.
class UnreadableClipboard : public MemoryClipboard {
 public:
  using MemoryClipboard::MemoryClipboard;
  SjisString ReadText() override { throw QuillboxError("unreadable"); }
};

class RunOperationTest : public ::testing::Test {
 protected:
  TypData clip;
  TypIni ini;
  OperationPorts Ports(ClipboardPort& clipboard) { return {clipboard, cursor_, {}}; }
  NullBusyCursor cursor_;
};

TEST_F(RunOperationTest, RunsRoutineAndKeepsUndo) {
  MemoryClipboard clipboard("a\r\nb\r\n");
  auto ports = Ports(clipboard);
  EXPECT_TRUE(RunOperation(OperationCode::ConnectSQL, ports, clip, ini));
  EXPECT_EQ(clipboard.Content(), SjisString("ab"));
  EXPECT_EQ(clip.ClipText, "ab");
  EXPECT_EQ(clip.UndoText, "a\r\nb\r\n");
  EXPECT_EQ(cursor_.Depth(), 0);
}

TEST_F(RunOperationTest, ClipboardWithoutTextChangesNothing) {
  clip.UndoText = "earlier";
  clip.ClipText = "x";
  MemoryClipboard clipboard;
  clipboard.SetNoText();
  auto ports = Ports(clipboard);
  EXPECT_FALSE(RunOperation(OperationCode::ConnectSQL, ports, clip, ini));
  EXPECT_FALSE(clipboard.Content().has_value());
  EXPECT_EQ(clipboard.Writes(), 0);
  EXPECT_EQ(clip.UndoText, "earlier");
  EXPECT_EQ(clip.ClipText, "");
  EXPECT_EQ(cursor_.Depth(), 0);
}

TEST_F(RunOperationTest, EmptyResultStillReplacesClipboard) {
  MemoryClipboard clipboard("\r\n");
  auto ports = Ports(clipboard);
  RunOperation(OperationCode::ConnectSQL, ports, clip, ini);
  EXPECT_EQ(clipboard.Content(), SjisString(""));
  EXPECT_EQ(clipboard.Writes(), 1);
}

TEST_F(RunOperationTest, UndoBeforeAnyOperationLeavesTheClipboardAlone) {
  MemoryClipboard clipboard("something");
  Undo1Click(clipboard, clip);
  EXPECT_EQ(clipboard.Content(), SjisString("something"));
  EXPECT_EQ(clipboard.Writes(), 0);
  // An operation on a clipboard without text keeps nothing to go back to either.
  clipboard.SetNoText();
  auto ports = Ports(clipboard);
  RunOperation(OperationCode::ConnectSQL, ports, clip, ini);
  Undo1Click(clipboard, clip);
  EXPECT_EQ(clipboard.Writes(), 0);
  // The first operation that reads text makes undo work.
  clipboard.WriteText("a\r\nb");
  RunOperation(OperationCode::ConnectSQL, ports, clip, ini);
  Undo1Click(clipboard, clip);
  EXPECT_EQ(clipboard.Content(), SjisString("a\r\nb"));
}

TEST_F(RunOperationTest, RepeatedUndoToggles) {
  MemoryClipboard clipboard("a\r\nb");
  auto ports = Ports(clipboard);
  RunOperation(OperationCode::ConnectSQL, ports, clip, ini);
  clipboard.WriteText("another program's text");  // undo does not read the clipboard
  Undo1Click(clipboard, clip);
  EXPECT_EQ(clipboard.Content(), SjisString("a\r\nb"));
  Undo1Click(clipboard, clip);
  EXPECT_EQ(clipboard.Content(), SjisString("ab"));
  Undo1Click(clipboard, clip);
  EXPECT_EQ(clipboard.Content(), SjisString("a\r\nb"));
}

TEST_F(RunOperationTest, FailedWriteLeavesStateAsReadLeftItAndRestoresCursor) {
  LockedClipboard clipboard("a\r\nb");
  auto ports = Ports(clipboard);
  EXPECT_THROW(RunOperation(OperationCode::ConnectSQL, ports, clip, ini), QuillboxError);
  EXPECT_EQ(clip.ClipText, "a\r\nb");
  EXPECT_EQ(clip.UndoText, "a\r\nb");
  EXPECT_EQ(cursor_.Depth(), 0);
}

TEST_F(RunOperationTest, FailedReadChangesNothingAndUndoStillToggles) {
  MemoryClipboard before("a\r\nb");
  auto ports = Ports(before);
  RunOperation(OperationCode::ConnectSQL, ports, clip, ini);
  UnreadableClipboard clipboard("c\r\nd");
  auto unreadable = Ports(clipboard);
  EXPECT_THROW(RunOperation(OperationCode::ConnectSQL, unreadable, clip, ini), QuillboxError);
  EXPECT_EQ(clipboard.Writes(), 0);
  EXPECT_EQ(clip.ClipText, "ab");
  EXPECT_EQ(clip.UndoText, "a\r\nb");
  EXPECT_EQ(cursor_.Depth(), 0);
  Undo1Click(before, clip);
  Undo1Click(before, clip);
  EXPECT_EQ(before.Content(), SjisString("ab"));
}

TEST_F(RunOperationTest, ReplaceSavesSettingsAfterwardsOthersDoNot) {
  int saves = 0;
  MemoryClipboard clipboard("abc");
  OperationPorts ports{clipboard, cursor_, [&] { ++saves; }};
  RunOperation(OperationCode::ConnectSQL, ports, clip, ini);
  EXPECT_EQ(saves, 0);
  ini.Search = "b";
  ini.Replace = "x";
  RunOperation(OperationCode::Replace, ports, clip, ini);
  EXPECT_EQ(clipboard.Content(), SjisString("axc"));
  EXPECT_EQ(saves, 1);
}

TEST(GetClipText, KeepUndoClearLeavesUndoAlone) {
  TypData clip;
  clip.UndoText = "undo";
  MemoryClipboard clipboard("clip");
  EXPECT_TRUE(GetClipText(clipboard, clip, false));
  EXPECT_EQ(clip.ClipText, "clip");
  EXPECT_EQ(clip.UndoText, "undo");
  clipboard.SetNoText();
  EXPECT_FALSE(GetClipText(clipboard, clip, true));
  EXPECT_EQ(clip.ClipText, "");
  EXPECT_EQ(clip.UndoText, "undo");
}

}  // namespace
}  // namespace qb
