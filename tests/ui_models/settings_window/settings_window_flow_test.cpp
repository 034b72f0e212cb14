#include "ui_models/settings_window/settings_window_flow.h"

#include <gtest/gtest.h>

#include <optional>
#include <stdexcept>

#include "settings/typ_ini.h"

namespace qb {
namespace {

// A window whose one panel writes an edit into the settings when it is hidden, over a settings
// "file" held in memory.
struct FakeWindow : SettingsWindowSteps {
  TypIni ini;
  TypIni file;
  std::optional<SjisString> panelEdit;  // what the shown panel stores when hidden
  bool formsExist = false, visible = false, popupBuilt = true, failCreate = false, failLoad = false,
       failSave = false;
  std::optional<SjisString> registered = SjisString("Ctrl+Alt+P");  // the phrase hot key
  SjisString popupFrom;
  bool refuseEdits = false;
  std::optional<int32_t> leftAt;  // where the window was left, FormLeft
  int quietSaves = 0;

  bool CreateForms() override {
    if (failCreate) return false;
    formsExist = true;
    return true;
  }
  void DestroyForms() override {
    if (formsExist && panelEdit) ini.TeikeiMenu = *panelEdit;
    formsExist = false;
  }
  void ShowSelectedTab() override { EXPECT_TRUE(formsExist); }
  void ShowWindow() override { visible = true; }
  void HideWindow() override { visible = false; }
  void DestroyPopup() override { popupBuilt = false; }
  void MakePopup() override {
    popupBuilt = true;
    popupFrom = ini.TeikeiMenu;
  }
  void AddHotKey() override { registered = ini.TeikeiMenu; }
  void DelHotKey() override { registered.reset(); }
  void SaveSettings() override {
    if (failSave) throw std::runtime_error("cannot write");
    file = ini;
  }
  void LoadSettings() override {
    if (failLoad) throw std::runtime_error("cannot read");
    ini = file;
  }
  bool AcceptEdits() override { return !refuseEdits; }
  bool KeepPlace() override {
    bool changed = ini.FormLeft != leftAt;
    ini.FormLeft = leftAt;
    return changed;
  }
  void SavePlaceQuietly() override {
    ++quietSaves;
    SaveSettings();
  }
};

TEST(SettingsWindowFlow, OpeningUnregistersTheHotKeys) {
  FakeWindow w;
  OpenSettingsWindow(w);
  EXPECT_TRUE(w.visible);
  EXPECT_EQ(w.registered, std::nullopt);

  FakeWindow failing;
  failing.failCreate = true;
  OpenSettingsWindow(failing);
  EXPECT_FALSE(failing.visible);
  EXPECT_EQ(failing.registered, "Ctrl+Alt+P") << "a window that cannot open keeps the keys";
}

TEST(SettingsWindowFlow, OkKeepsThePanelsEditsEverywhere) {
  FakeWindow w;
  OpenSettingsWindow(w);
  w.panelEdit = "Ctrl+Alt+Q";
  ConfirmSettingsWindow(w);
  EXPECT_FALSE(w.visible);
  EXPECT_FALSE(w.formsExist);
  EXPECT_EQ(w.file.TeikeiMenu, "Ctrl+Alt+Q");
  EXPECT_EQ(w.ini.TeikeiMenu, "Ctrl+Alt+Q");
  EXPECT_EQ(w.registered, "Ctrl+Alt+Q");
  EXPECT_EQ(w.popupFrom, "Ctrl+Alt+Q") << "the popup is rebuilt from the edited settings";
}

TEST(SettingsWindowFlow, CancelRestoresTheFilesValues) {
  FakeWindow w;
  OpenSettingsWindow(w);
  w.panelEdit = "Ctrl+Alt+Q";
  CancelSettingsWindow(w);
  EXPECT_FALSE(w.visible);
  EXPECT_EQ(w.file.TeikeiMenu, "Ctrl+Alt+P");
  EXPECT_EQ(w.ini.TeikeiMenu, "Ctrl+Alt+P");
  EXPECT_EQ(w.registered, "Ctrl+Alt+P");
  EXPECT_TRUE(w.popupBuilt);
}

TEST(SettingsWindowFlow, RefusedEditsKeepTheWindowOpenAndChangeNothing) {
  FakeWindow w;
  OpenSettingsWindow(w);
  w.panelEdit = "Ctrl+Alt+Q";
  w.refuseEdits = true;
  ConfirmSettingsWindow(w);
  EXPECT_TRUE(w.visible);
  EXPECT_TRUE(w.formsExist) << "the edits stay in the panels for the user to mend";
  EXPECT_EQ(w.registered, std::nullopt);
  EXPECT_EQ(w.file.TeikeiMenu, "Ctrl+Alt+P");
  w.refuseEdits = false;
  ConfirmSettingsWindow(w);
  EXPECT_EQ(w.file.TeikeiMenu, "Ctrl+Alt+Q");
}

TEST(SettingsWindowFlow, ThePlaceIsKeptOnOkAndOnCancel) {
  FakeWindow ok;
  OpenSettingsWindow(ok);
  ok.leftAt = 300;
  ConfirmSettingsWindow(ok);
  EXPECT_EQ(ok.file.FormLeft, 300);

  FakeWindow cancel;
  OpenSettingsWindow(cancel);
  cancel.panelEdit = "Ctrl+Alt+Q";
  cancel.leftAt = 120;
  CancelSettingsWindow(cancel);
  EXPECT_EQ(cancel.file.FormLeft, 120);
  EXPECT_EQ(cancel.file.TeikeiMenu, "Ctrl+Alt+P") << "the place alone is saved";
  // Not moved: nothing to save.
  OpenSettingsWindow(cancel);
  CancelSettingsWindow(cancel);
  EXPECT_EQ(cancel.quietSaves, 1);
}

TEST(SettingsWindowFlow, FileErrorsLeaveTheHotKeysRegistered) {
  FakeWindow cancel;
  OpenSettingsWindow(cancel);
  cancel.failLoad = true;
  EXPECT_THROW(CancelSettingsWindow(cancel), std::runtime_error);
  EXPECT_TRUE(cancel.registered.has_value());
  EXPECT_FALSE(cancel.visible);

  FakeWindow ok;
  OpenSettingsWindow(ok);
  ok.panelEdit = "Ctrl+Alt+Q";
  ok.failSave = true;
  EXPECT_THROW(ConfirmSettingsWindow(ok), std::runtime_error);
  EXPECT_EQ(ok.registered, "Ctrl+Alt+Q");
  EXPECT_EQ(ok.ini.TeikeiMenu, "Ctrl+Alt+Q") << "the edits stay in memory for another try";
  EXPECT_EQ(ok.file.TeikeiMenu, "Ctrl+Alt+P");
}

}  // namespace
}  // namespace qb
