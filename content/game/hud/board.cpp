/*
 * Builds the board of mission buttons, police, taxi and fire from left to right, and stores the
 * board, its row and the panels in the manager's setup.
 */
#include "content/game/hud/parts.h"
#include "engine/ui/layout.h"
#include "game/shell/hud/car_panel.h"

namespace Content::Hud {
namespace {

using namespace Ui;

constexpr Vec2 kPanelSize{156.f, 150.f};
constexpr float kPanelGap = 14.f;

Ref<CarPanel> AddPanel(Widget row, MissionType type, std::string_view picture) {
  // One word picks both pictures: "police" gives the frame hud/board/police and the car
  // missions/police, so both must exist under that name.
  const std::string frame = fmt::format("hud/board/{}", picture);
  const Widget button = PictureButton(row, fmt::format("{}Panel", Lumo::Utils::NameOf(type)), frame, kPanelSize);
  const Widget car = Picture(button, "Car", fmt::format("missions/{}", picture), {128.f, 110.f}).At(0.f, 7.f);
  CarPanel& panel = button.Add<CarPanel>(CarPanel::Setup{type, button, Sprite::Load(frame), car});
  button.OnClick({&panel, &CarPanel::OnPressed});
  return panel;
}

}  // namespace

void AddBoard(Widget edges, Parts& parts) {
  const Widget board = Group(edges, "MissionBoard");
  // The row is placed by its middle, which is the middle of the second of three panels: 106 + 156
  // + 14 = 276 from the left.
  const Widget row = Row(board, "Panels", kPanelGap)
                         .At(Anchor::UpperLeft, kFirstPanelPlace.x + kPanelSize.x + kPanelGap, kFirstPanelPlace.y);
  parts.missionsIndicatorsPanel = board;
  parts.missionsButtonsPanel = row;
  parts.missionsPanelsList = {AddPanel(row, MissionType::Police, "police"), AddPanel(row, MissionType::Taxi, "taxi"),
                              AddPanel(row, MissionType::FireFight, "fire")};
}

}  // namespace Content::Hud
