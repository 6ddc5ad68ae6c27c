/*
 * Assembles the menu page in stages, one per frame, and hands the contributed entries their place
 * in it. Build creates the scroll view, gathers the entries into `_extensions`, and then lays
 * information, controls and blocks below one another with a running height. AttachExtensions is
 * the one way to the entries, for building as well as for the notice on closing. The content's
 * height is set anew after each stage, while a veil with a progress bar lies over the view until
 * the last one is done.
 */
#include "framework/engagement/hidden_menu/hidden_window.h"

#include "engine/render/screen.h"
#include "engine/ui/image.h"
#include "engine/ui/scroll_view.h"
#include "framework/core/agents/service_container.h"
#include "framework/core/settings/const_settings.h"
#include "framework/engagement/hidden_menu/test_helper.h"
#include "framework/services/store/in_app_review.h"
#include "platform/hardware.h"
#include "platform/preferences.h"

namespace Lumo {
namespace {

using HiddenWindow = HiddenInformation::HiddenWindow;

/// In the order of `HiddenMenuExtension`.
constexpr std::array kKindNames{"BuildInfo", "Utility", "GUILine", "GUIBlock", "OnClosed"};

constexpr Color kBackground{0.f, 0.208f, 0.208f};
constexpr Color kScrollTrack{1.f, 1.f, 1.f, 0.7f};
constexpr Color kScrollHandle{0.63f, 1.f, 0.63f};
constexpr Color kLoadingVeil{0.6f, 0.6f, 0.6f, 0.7f};
constexpr Color kProgressBar{0.3f, 1.f, 0.3f};

constexpr float kFirstContentHeight = 1000.f;
constexpr float kTopMargin = 5.f;
constexpr float kInformationLineHeight = 30.f;
constexpr float kControlFontSize = 26.f;
constexpr int kControlsInLandscapeRow = 7;
constexpr int kControlsInPortraitRow = 4;

RectTransform& Painted(RectTransform& rect, Color color) {
  return rect.gameObject.Add<Image>(Sprite(), color).rectTransform;
}

std::string ApplicationAndDevice() {
  const Platform::DeviceProfile& device = Platform::Device();
  const Platform::Hardware hardware = Platform::Hardware::OfThisMachine();
  // The engine is released with the application, and has no version of its own. The machine tells the frequency in
  // megahertz, which the line says, since "2445hz" would read as a processor of 2445 hertz.
  return fmt::format("{}: <b>{}</b>\n", device.applicationId, device.applicationVersion) +
         fmt::format("{} Engine: <b>{}</b> Kelvo: <b>{}</b>\n", device.applicationName, device.applicationVersion,
                     ConstSettings::version) +
         fmt::format("Core: {}x{}Mhz {} RAM: {} GPU: {}\n", hardware.processorCount, hardware.processorMegahertz,
                     device.operatingSystem, device.memoryMegabytes, hardware.graphicsMemoryMegabytes);
}

Ref<HiddenInformation::TestHelper> FindTestHelper() {
  return ServiceContainer::CheckContainer().Get<HiddenInformation::TestHelper>();
}

}  // namespace

// Operation must be the alternative that entries of this kind hold. The lookup sits inside the
// guarded call, so a mismatch counts as a failure of that entry, like an exception from the entry
// itself, and the loop goes on with the next.
template <class Operation, class Call>
int HiddenWindow::AttachExtensions(Kind kind, Call call) {
  int count = 0;
  for (const Extension& extension : _extensions) {
    if (extension.type != kind) continue;
    const std::string failure = fmt::format("Hidden menu attach {} extension failed. Target: {}",
                                            kKindNames[static_cast<std::size_t>(kind)], extension.name);
    if (Utils::Try(failure, [&] { call(std::get<Operation>(extension.operation)); })) ++count;
  }
  return count;
}

HiddenWindow::HiddenWindow(std::string backToSceneName)
    : MenuPage("HiddenMenu"),
      _backToSceneName(std::move(backToSceneName)),
      _safeAreaTopOffset(baseTran->Size().y * Platform::Device().safeInsets.bottom / Screen::Size().y) {
  isOpened = true;
}

void HiddenWindow::CloseWindow() {
  // The back key and the Close button both lead here. The flag keeps a second call from repeating
  // the notices and the scene load.
  if (std::exchange(_isClosing, true)) return;
  // Otherwise a build still under way would go on adding entries after they were told that the
  // menu is closed.
  StopAllRoutines();
  // The menu may close halfway through building, so an entry can get this notice without having
  // been asked to build anything. Before FindExtensions has run, the list is empty and nobody is
  // told.
  AttachExtensions<Extension::Notice>(Kind::OnClosed, [](const auto& notice) { notice(); });
  EnsureInputAfter(SceneManager::LoadAsync(_backToSceneName));
}

void HiddenWindow::OpenRateAppURL() { InAppReview::Launch(); }

void HiddenWindow::ToggleTestHelper(ChangeToggle&, bool enabled) {
  if (enabled) {
    ServiceContainer::AddComponent<TestHelper>();
  } else {
    Destroy(FindTestHelper());
  }
}

// Each wait lets a frame be drawn, so the progress becomes visible between the stages. With no
// safe area offset the height starts at 5; three lines of information bring it to 95, and three
// rows of controls to 305, where the blocks begin.
Routine HiddenWindow::Build() {
  co_await NextFrame();
  float height = _safeAreaTopOffset + kTopMargin;
  CreateMainContainer();

  co_await NextFrame();
  // Has to precede the stages below, which find their entries in this list.
  FindExtensions();
  ShowProgress(0.4f);

  co_await NextFrame();
  height += CreateInformation(height);
  SetContentHeight(height);
  ShowProgress(0.5f);

  co_await NextFrame();
  height += CreateControlLines(height);
  SetContentHeight(height);
  ShowProgress(0.7f);

  co_await NextFrame();
  // Assigned and not added, because the blocks answer with the height of the whole content.
  SetContentHeight(CreateBlocks(height));
  // The bar's parent is the veil, so both go together.
  Destroy(_loadProgressRect->transform.Parent()->gameObject);
}

void HiddenWindow::CreateMainContainer() {
  Painted(*baseTran, kBackground);

  const auto [view, content] = AddRectView(*baseTran, kFirstContentHeight);
  const Platform::SafeInsets& insets = Platform::Device().safeInsets;
  const float width = Screen::Size().x;
  // The side insets become shares of the screen's width: an inset of 100 on a screen 2000 wide
  // moves that edge in by 0.05.
  view.Stretch().SetAnchors({insets.left / width, 0.f}, {1.f - insets.right / width, 1.f});
  // Works together with the width delta in SetContentHeight: 25 narrower and 12.5 to the left
  // leaves the strip at the right free for the scroll bar.
  _mainContentTran = content.SetAnchoredPosition({-rightScrollOffset / 2.f, 0.f});

  RectTransform& bar = AddObject("Scroll", view, {1.f, 0.f, 1.f, 1.f}, {{}, {rightScrollOffset, 0.f}}, 1.f, 0.5f);
  RectTransform& handle = Painted(AddObject("Handle", Painted(bar, kScrollTrack)).Stretch(), kScrollHandle);
  view.gameObject.Get<ScrollView>()->SetVerticalScrollbar(bar.gameObject.Add<Scrollbar>(handle));

  RectTransform& veil = Painted(AddObject("Loading", view).Stretch(), kLoadingVeil);
  const Rect barShape{{}, {0.f, singleControllLineHeight}};
  _loadProgressRect =
      Painted(AddObject("Progress", veil, {0.1f, 0.5f, 0.2f, 0.5f}, barShape, 0.5f, 0.5f), kProgressBar);
}

void HiddenWindow::FindExtensions() {
  // The loop runs over the names and casts the index, so a new kind needs its name at the same
  // place in `kKindNames`, or its entries are not gathered.
  for (int kind = 0; kind < std::ssize(kKindNames); ++kind) {
    std::ranges::move(Extension::Entries(static_cast<Kind>(kind)), std::back_inserter(_extensions));
  }
}

float HiddenWindow::CreateInformation(float top) {
  std::string lines = ApplicationAndDevice();
  AttachExtensions<Extension::AppendText>(Kind::BuildInfo, [&lines](const auto& append) { append(lines); });
  // The lines below are counted by their breaks, and a closing break would add an empty one.
  // "a\nb\n" becomes "a\nb", which makes 1 + 1 lines and a height of 60.
  if (lines.ends_with('\n')) lines.pop_back();

  const float height = kInformationLineHeight * static_cast<float>(std::ranges::count(lines, '\n') + 1);
  Text& text = AddText(std::move(lines), *_mainContentTran, height, top);
  text.SetAlignment(Anchor::UpperCenter).SetBestFit(10.f, kInformationLineHeight).SetOutline(Colors::kBlack);
  text.SetColor(Colors::kWhite);
  return height;
}

float HiddenWindow::CreateControlLines(float top) {
  RectTransform& column = AddVertical(*_mainContentTran);
  RectTransform* row = &AddHorizontal(column);
  AddButton(*row, "Rate app", &OpenRateAppURL);
  AddToggle(*row, "Test Helper", static_cast<bool>(FindTestHelper()), &ToggleTestHelper);
  AddButton(*row, "Clear data", &Platform::Preferences::DeleteAll);
  AddButton(*row, "Close", {this, &HiddenWindow::CloseWindow});
  int lineCount = 1;

  const int controlsInRow = Screen::Height() < Screen::Width() ? kControlsInLandscapeRow : kControlsInPortraitRow;
  int controlCount = 0;
  AttachExtensions<Extension::AddControl>(Kind::Utility, [&](const auto& addControl) {
    // Counted before the control is added, so one that fails still uses up its place in the row.
    // In portrait, nine controls open rows at 0, 4 and 8, which makes three.
    if (controlCount++ % controlsInRow == 0) {
      row = &AddHorizontal(column);
      ++lineCount;
    }
    addControl(*row);
  });
  // Called before the contributed lines are added, so these keep the label sizes they set
  // themselves.
  EvenOutLabels(column, kControlFontSize);

  lineCount += onCreateGUI.Count();
  onCreateGUI.Invoke(column);
  lineCount += AttachExtensions<Extension::AddControl>(Kind::GUILine, [&](const auto& addLine) { addLine(column); });

  // The height comes from the count alone: one fixed row, three of utilities and two contributed
  // lines make 6 * 70 = 420. A contribution taller than one line would not get more room.
  const float height = singleControllLineHeight * static_cast<float>(lineCount);
  column.SetPivot({0.5f, 1.f}).SetAnchors({0.f, 1.f}, {1.f, 1.f}).SetAnchoredPosition({0.f, -top});
  column.SetSizeDelta({0.f, height});
  return height;
}

float HiddenWindow::CreateBlocks(float top) {
  // If a block throws, the assignment does not happen, and the next block starts at the same
  // height.
  AttachExtensions<Extension::AddBlock>(Kind::GUIBlock,
                                        [&](const auto& addBlock) { top = addBlock(*_mainContentTran, top); });
  return top;
}

// The left end stays at 0.1, so a progress of 0.4 fills 0.3 of the veil's width.
void HiddenWindow::ShowProgress(float progress) { _loadProgressRect->SetAnchorMax({progress, 0.5f}); }

void HiddenWindow::SetContentHeight(float height) { _mainContentTran->SetSizeDelta({-rightScrollOffset, height}); }

}  // namespace Lumo
