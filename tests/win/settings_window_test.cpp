// The settings window and its form-hosting panel on real windows (run under Wine in the test
// command): hosting and giving back a form, the OK and Cancel order, and that opening and
// closing many times leaves no window, form or GDI object behind.
#include "ui/settings_window.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "settings/typ_fixed.h"
#include "settings/typ_ini.h"
#include "ui/form_panel.h"
#include "ui/win/window_base.h"

namespace qb {
namespace {

struct NoKeyNames : KeyNamePort {
  SjisString KeyName(uint8_t) override { return {}; }
};

// One shown top-level window for the whole run. Hiding a top-level window costs Wine about two
// seconds where there is no window manager; a child is shown and hidden at once.
HWND Stage() {
  static HWND stage = [] {
    HWND h = CreateWindowExW(0, L"STATIC", L"stage", WS_POPUP | WS_VISIBLE, 0, 0, 400, 500, nullptr,
                             nullptr, GetModuleHandleW(nullptr), nullptr);
    SetForegroundWindow(h);
    return h;
  }();
  return stage;
}

// A main form whose messages go to the settings window first, over a settings "file" held in
// memory. It stands in the stage as a child, so that opening and closing stay quick.
class FakeMainForm : public WindowBase, public MainFormHost {
 public:
  FakeMainForm() : settings(*this, ini, items) {
    CreateWindowOf(WindowClassSpec{L"QbTestMainForm", 0, nullptr, GetSysColorBrush(COLOR_BTNFACE)},
                   WS_EX_CONTROLPARENT, L"Quillbox Setting", WS_CHILD | WS_CLIPCHILDREN, 0, 0, 333,
                   486, Stage());
  }
  ~FakeMainForm() override { settings.DestroyForms(); }

  HWND Handle() const override { return WindowBase::Handle(); }
  void AddHotKey() override { calls += "AddHotKey "; }
  void DelHotKey() override { calls += "DelHotKey "; }
  void MakePopup() override { calls += "MakePopup "; }
  void DestroyPopup() override { calls += "DestroyPopup "; }
  void Help1Click() override {}
  void VersionInfo1Click() override {}
  void ReleaseReplaceForm() override {}
  void SaveSettingsFile() override {
    calls += "Save ";
    file = ini;
    fileItems = items;
  }
  void LoadSettingsFile() override {
    calls += "Load ";
    ini = file;
    items = fileItems;
  }
  KeyNamePort& KeyNames() override { return names; }
  std::string HotKeysProblem(const SjisString&, const SjisString&) override { return {}; }
  const FilePath& ExeFile() const override { return exe; }

  void Pump() {
    MSG m;
    while (PeekMessageW(&m, nullptr, 0, 0, PM_REMOVE)) {
      TranslateMessage(&m);
      DispatchMessageW(&m);
    }
  }

  // The program's settings and phrase list, which the window shows and stores into.
  TypIni ini;
  std::vector<TypFixed> items;
  SettingsWindow settings;
  std::string calls;
  FilePath exe = L"C:\\qb-test\\quillbox.exe";
  TypIni file;
  std::vector<TypFixed> fileItems;
  NoKeyNames names;

 protected:
  LRESULT HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) override {
    LRESULT result = 0;
    if (settings.HandleMessage(message, wParam, lParam, result)) return result;
    return DefaultHandling(message, wParam, lParam);
  }
};

int ThreadWindows() {
  int count = 0;
  EnumThreadWindows(
      GetCurrentThreadId(),
      [](HWND hwnd, LPARAM p) -> BOOL {
        ++*reinterpret_cast<int*>(p);
        EnumChildWindows(
            hwnd, [](HWND, LPARAM q) -> BOOL { return ++*reinterpret_cast<int*>(q), TRUE; }, p);
        return TRUE;
      },
      reinterpret_cast<LPARAM>(&count));
  return count;
}

HWND FindChild(HWND parent, const wchar_t* className, const wchar_t* text) {
  struct Search {
    const wchar_t* className;
    const wchar_t* text;
    HWND found;
  } s{className, text, nullptr};
  EnumChildWindows(
      parent,
      [](HWND hwnd, LPARAM p) -> BOOL {
        auto* s = reinterpret_cast<Search*>(p);
        wchar_t cls[64], txt[128];
        GetClassNameW(hwnd, cls, 64);
        GetWindowTextW(hwnd, txt, 128);
        if (_wcsicmp(cls, s->className) == 0 && (!s->text || wcscmp(txt, s->text) == 0)) {
          s->found = hwnd;
          return FALSE;
        }
        return TRUE;
      },
      reinterpret_cast<LPARAM>(&s));
  return s.found;
}

TEST(SettingsWindow, OpensWithoutHotKeysAndOkSavesWhatThePagesHold) {
  FakeMainForm main;
  main.items = {{"A", "a", 0, false}};
  main.file = main.ini;
  main.fileItems = main.items;
  main.settings.DispForm();
  EXPECT_TRUE(main.settings.IsOpen());
  EXPECT_EQ(main.calls, "DelHotKey ");
  HWND hensu = FindChild(main.Handle(), L"Edit", L"StrSQL");
  ASSERT_NE(hensu, nullptr) << "the SQL page shows the settings";
  SetWindowTextW(hensu, L"Q");
  main.calls.clear();
  main.settings.CmdOKClick();
  EXPECT_FALSE(main.settings.IsOpen());
  EXPECT_EQ(main.calls, "DestroyPopup MakePopup AddHotKey Save Load ");
  EXPECT_EQ(main.file.Hensu, "Q");
  EXPECT_EQ(main.fileItems, main.items) << "a page never shown stores nothing";
}

// The SQL page's profile list: choosing shows the profile's values and keeps the edits of the one
// left; a profile added by name becomes current; OK saves the list.
TEST(SettingsWindow, SqlPageChoosesAndAddsProfiles) {
  FakeMainForm main;
  main.file = main.ini;
  main.settings.DispForm();
  HWND profiles = nullptr;
  EnumChildWindows(
      main.Handle(),
      [](HWND hwnd, LPARAM p) -> BOOL {
        wchar_t cls[64];
        GetClassNameW(hwnd, cls, 64);
        if (_wcsicmp(cls, L"ComboBox") != 0 || SendMessageW(hwnd, CB_GETCOUNT, 0, 0) != 8)
          return TRUE;
        *reinterpret_cast<HWND*>(p) = hwnd;
        return FALSE;
      },
      reinterpret_cast<LPARAM>(&profiles));
  ASSERT_NE(profiles, nullptr) << "a list of the eight shipped profiles";
  EXPECT_EQ(SendMessageW(profiles, CB_GETCURSEL, 0, 0), 0);
  auto choose = [&](int index) {
    SendMessageW(profiles, CB_SETCURSEL, index, 0);
    SendMessageW(GetParent(profiles), WM_COMMAND, MAKEWPARAM(GetDlgCtrlID(profiles), CBN_SELCHANGE),
                 reinterpret_cast<LPARAM>(profiles));
  };
  SetWindowTextW(FindChild(main.Handle(), L"Edit", L"StrSQL"), L"MySQL");
  choose(1);
  HWND hensu = FindChild(main.Handle(), L"Edit", L"sql");
  ASSERT_NE(hensu, nullptr) << "C#'s variable shown";
  EXPECT_NE(FindChild(main.Handle(), L"Edit", L"C#"), nullptr) << "its name in the name box";
  choose(0);
  EXPECT_NE(FindChild(main.Handle(), L"Edit", L"MySQL"), nullptr) << "VB's edit kept";
  SetWindowTextW(FindChild(main.Handle(), L"Edit", L"VB.NET/VBA"), L"Mine");
  SendMessageW(FindChild(main.Handle(), L"Button", L"追加"), BM_CLICK, 0, 0);
  EXPECT_EQ(SendMessageW(profiles, CB_GETCOUNT, 0, 0), 9);
  EXPECT_EQ(SendMessageW(profiles, CB_GETCURSEL, 0, 0), 8);
  main.settings.CmdOKClick();
  EXPECT_EQ(main.file.Profile, "Mine");
  ASSERT_EQ(main.file.Profiles.size(), 9u);
  EXPECT_EQ(main.file.Profiles[0].Hensu, "MySQL");
  EXPECT_EQ(main.file.Profiles[8].Hensu, "MySQL");
}

TEST(SettingsWindow, CloseBoxActsAsCancel) {
  FakeMainForm main;
  main.file = main.ini;
  main.settings.DispForm();
  SetWindowTextW(FindChild(main.Handle(), L"Edit", L"StrSQL"), L"Q");
  main.calls.clear();
  SendMessageW(main.Handle(), WM_SYSCOMMAND, SC_CLOSE, 0);
  EXPECT_TRUE(IsWindow(main.Handle())) << "the window is not destroyed";
  EXPECT_FALSE(main.settings.IsOpen());
  // The place where the window was left is saved, and nothing else.
  EXPECT_EQ(main.calls, "Load AddHotKey Save ");
  EXPECT_EQ(main.ini.Hensu, "StrSQL");
  EXPECT_EQ(main.file.Hensu, "StrSQL");
  EXPECT_TRUE(main.file.FormLeft.has_value());
}

TEST(SettingsWindow, OpeningAndClosingAHundredTimesLeavesNothingBehind) {
  FakeMainForm main;
  main.items = {{"SQL", "", 0, true}, {"SELECT", "SELECT *", 1, false}};
  main.file = main.ini;
  main.fileItems = main.items;
  auto cycle = [&](int tab) {
    main.settings.DispForm();
    // Every page once, so that every page's controls and fonts are made.
    for (int t : {0, 1, 2, tab}) {
      TabCtrl_SetCurSel(FindChild(main.Handle(), WC_TABCONTROLW, nullptr), t);
      main.settings.TabSelectChange();
    }
    main.Pump();
    if (tab == 1)
      main.settings.CmdOKClick();
    else
      main.settings.CmdCancelClick();
    main.Pump();
  };
  cycle(0);  // the window's own controls are made once, at the first opening
  HANDLE self = GetCurrentProcess();
  DWORD gdi = GetGuiResources(self, GR_GDIOBJECTS), user = GetGuiResources(self, GR_USEROBJECTS);
  int windows = ThreadWindows();
  size_t forms = main.settings.Screen().Forms().size();
  for (int i = 0; i < 100; ++i) cycle(i % 3);
  EXPECT_EQ(ThreadWindows(), windows);
  EXPECT_EQ(main.settings.Screen().Forms().size(), forms);
  EXPECT_EQ(forms, 0u);
  // Zero where the system does not count (Wine); then the window count above stands alone.
  EXPECT_LE(GetGuiResources(self, GR_GDIOBJECTS), gdi);
  EXPECT_LE(GetGuiResources(self, GR_USEROBJECTS), user);
  EXPECT_EQ(main.items.size(), 2u);
}

// A form to host: a plain top-level window with a menu.
class PlainForm : public TForm {
 public:
  explicit PlainForm(ScreenForms& screen) : TForm(screen, L"PlainForm") {}
  ~PlainForm() override { DestroyWindowNow(); }
  int shows = 0, hides = 0;

 protected:
  void CreateControls() override {}
  void FormShow() override { ++shows; }
  void FormHide() override { ++hides; }
};

TEST(TFormPanel, TakesAFormInAndGivesItsAppearanceBack) {
  FakeMainForm main;
  ScreenForms screen;
  PlainForm form(screen);
  form.Create(L"Plain caption", 200, 100, 96);
  LONG_PTR style = GetWindowLongPtrW(form.Handle(), GWL_STYLE);
  LONG_PTR exStyle = GetWindowLongPtrW(form.Handle(), GWL_EXSTYLE);
  {
    TFormPanel panel(screen);
    panel.Create(main.Handle(), RECT{8, 24, 8 + 305, 24 + 381});
    panel.SetForm(&form);
    EXPECT_EQ(panel.HostedForm(), &form);
    EXPECT_EQ(GetParent(form.Handle()), panel.Handle());
    // The system may add WS_CLIPSIBLINGS to a child.
    EXPECT_EQ(GetWindowLongPtrW(form.Handle(), GWL_STYLE) & ~(WS_VISIBLE | WS_CLIPSIBLINGS),
              WS_CHILD);
    RECT r;
    GetWindowRect(form.Handle(), &r);
    EXPECT_EQ(r.right - r.left, 305) << "the form fills the panel";
    EXPECT_EQ(r.bottom - r.top, 381);
    EXPECT_TRUE(form.Visible());
    EXPECT_EQ(panel.FormCaption(), L"Plain caption");
    EXPECT_EQ(panel.FormName(), L"PlainForm");

    panel.SetForm(&form);  // the same form again: let go, taken in again
    EXPECT_EQ(panel.HostedForm(), &form);
    EXPECT_TRUE(form.Visible());
    EXPECT_EQ(form.shows, 2);
    EXPECT_EQ(form.hides, 1);

    EXPECT_EQ(panel.FindFormByName(L"PlainForm"), &form);
    EXPECT_EQ(panel.FindFormByCaption(L"Plain caption"), &form);
    EXPECT_EQ(panel.FindFormByCaption(L"plain caption"), nullptr) << "exact, with case";
  }
  // The panel is gone: the form has its own appearance back, hidden, on the desktop.
  EXPECT_FALSE(form.Visible());
  EXPECT_EQ(GetAncestor(form.Handle(), GA_PARENT), GetDesktopWindow());
  EXPECT_EQ(GetWindowLongPtrW(form.Handle(), GWL_STYLE) & ~WS_VISIBLE, style & ~WS_VISIBLE);
  EXPECT_EQ(GetWindowLongPtrW(form.Handle(), GWL_EXSTYLE), exStyle);
}

TEST(TFormPanel, AReleasedFormReadsAsNoneEvenWhenAnotherTakesItsPlace) {
  FakeMainForm main;
  ScreenForms screen;
  TFormPanel panel(screen);
  panel.Create(main.Handle(), RECT{0, 0, 100, 100});
  auto first = std::make_unique<PlainForm>(screen);
  first->Create(L"", 50, 50, 96);
  panel.SetForm(first.get());
  first.reset();
  // The allocator tends to hand the same block to the next form of the same size.
  auto second = std::make_unique<PlainForm>(screen);
  second->Create(L"", 50, 50, 96);
  EXPECT_EQ(panel.HostedForm(), nullptr);
  panel.SetForm(second.get());
  EXPECT_EQ(panel.HostedForm(), second.get());
  EXPECT_EQ(second->hides, 0) << "taking in a new form does not hide it as if it were the old";
  panel.SetForm(nullptr);
}

TEST(TFormPanel, LookupsDuringCreationAreTriedAgainAtTheFirstPaint) {
  FakeMainForm main;
  ScreenForms screen;
  TFormPanel panel(screen);
  panel.Create(main.Handle(), RECT{0, 0, 100, 100}, {}, L"LateForm");
  EXPECT_TRUE(panel.PendingLookup());
  EXPECT_EQ(panel.HostedForm(), nullptr);
  class LateForm : public TForm {
   public:
    explicit LateForm(ScreenForms& screen) : TForm(screen, L"LateForm") {}
    ~LateForm() override { DestroyWindowNow(); }

   protected:
    void CreateControls() override {}
  } late(screen);
  late.Create(L"", 50, 50, 96);
  ShowWindow(main.Handle(), SW_SHOWNA);  // a child: the stage is shown
  UpdateWindow(panel.Handle());
  EXPECT_FALSE(panel.PendingLookup());
  EXPECT_EQ(panel.HostedForm(), &late);
  panel.SetForm(nullptr);
}

TEST(TFormPanel, ClientInset) {
  EXPECT_EQ(ClientInset({}), 0);
  EXPECT_EQ(ClientInset({.borderWidth = 2, .singleBorder = true}), 3);
  EXPECT_EQ(ClientInset({.innerBevel = true, .outerBevel = true, .bevelWidth = 2}), 4);
  EXPECT_EQ(ClientInset({.borderWidth = 1, .singleBorder = true, .outerBevel = true}), 3);
}

}  // namespace
}  // namespace qb
