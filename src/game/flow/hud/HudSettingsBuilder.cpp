/*
 * Builds the settings button and the panel it opens, both under the same root. UISettings sits on
 * the button's node rather than on the panel, so hiding the panel does not switch off the
 * component that watches for presses. The three switch rows come from a table and each gets its
 * own ButtonSwitch; the save file rows below them work through one SaveFilePanel on the panel. The
 * panel is filled first and deactivated at the end.
 */
#include "game/flow/hud/HudSettingsBuilder.h"

#include "engine/Animator.h"
#include "engine/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/flow/CanvasManager.h"
#include "game/flow/hud/ButtonSwitch.h"
#include "game/flow/hud/SaveFilePanel.h"
#include "game/flow/hud/UISettings.h"
#include "game/presentation/HudStyle.h"
#include "game/presentation/LocalText.h"

namespace game {

using namespace hud;

namespace {

// Export and import of the save file, under the switches.
void BuildSaveFileRows(engine::Node* panel) {
  // The component sits on the panel node itself, and its OnEnable resets the path, the message and
  // the question. Its fields are filled in step by step after it exists, and its methods check
  // them for null.
  auto* save = panel->AddComponent<SaveFilePanel>();
  engine::Text* path = Label(panel, "SaveFilePath", "", {0, -35}, {370, 44}, 16, Palette::kInk);
  path->bestFit = true;
  save->pathText = path;
  engine::Node* buttons = Box(panel, "SaveFileButtons", {0, -95}, {320, 60});
  engine::Button* exp = MakeButton(buttons, "BtnExportSave", "ui/button_green", {-90, 0}, {170, 56}, [save]() { save->Export(); });
  Label(exp->node(), "Label", LocalText("SaveExport"), {0, 0}, {160, 50}, 21)->bestFit = true;
  engine::Button* imp = MakeButton(buttons, "BtnImportSave", "ui/button_blue", {90, 0}, {170, 56}, [save]() { save->AskImport(); });
  Label(imp->node(), "Label", LocalText("SaveImport"), {0, 0}, {160, 50}, 21)->bestFit = true;
  save->buttons = buttons;
  save->message = Label(panel, "SaveFileMessage", "", {0, -165}, {360, 70}, 18, Palette::kInk);
  save->message->bestFit = true;

  // The question takes the place of the two buttons and also covers the message's area: it spans
  // -65 to -215, the buttons -65 to -125, the message -130 to -200. That is why AskImport blanks
  // the message and hides the buttons before showing it.
  engine::Node* confirm = Box(panel, "SaveImportConfirm", {0, -140}, {320, 150});
  Label(confirm, "Question", LocalText("SaveImportAsk"), {0, 30}, {360, 70}, 18, Palette::kWarning)->bestFit = true;
  engine::Button* yes = MakeButton(confirm, "BtnImportYes", "ui/button_red", {-78, -35}, {150, 52}, [save]() { save->ConfirmImport(); });
  Label(yes->node(), "Label", LocalText("SaveImportYes"), {0, 0}, {140, 46}, 21)->bestFit = true;
  engine::Button* no = MakeButton(confirm, "BtnImportNo", "ui/button_grey", {78, -35}, {150, 52}, [save]() { save->CancelImport(); });
  Label(no->node(), "Label", LocalText("SaveImportNo"), {0, 0}, {140, 46}, 21)->bestFit = true;
  save->confirm = confirm;
  confirm->SetActive(false);
}

}  // namespace

void BuildHudSettings(engine::Node* root) {
  // Made without a handler, because UISettings lives on this button's node and can be added only
  // once the node exists. The listener follows when the panel is wired.
  engine::Button* open = MakeButton(root, "BtnSettings", "ui/button_blue", {305, 585}, {70, 70}, nullptr);
  Picture(open->node(), "Icon", "ui/settings", {0, 0}, {46, 46});
  auto* ui = open->node()->AddComponent<UISettings>();

  // Opens under the top bar and the income row, clear of the counters.
  engine::Image* panel = Panel(root, "SettingsPanel", {165, 186}, {390, 470}, engine::Color::Rgb(255, 248, 232, 0.97f), true);
  panel->cornerRadius = 28;
  ui->panel = panel->node();
  ui->settings = panel->node()->AddComponent<engine::Animator>();
  open->AddListener([ui]() { ui->Toggle(); });

  const struct { const char* key; const char* icon; const char* label; } rows[] = {
      {"SoundEffect", "ui/sound", "SettingSound"},
      {"SoundMusic", "ui/music", "SettingMusic"},
      {"PhoneShake", "ui/heart", "SettingVibration"},
  };
  // The rows land at 185, 110 and 35. Each is 64 high, which leaves gaps of 11, and the last one
  // ends at 3, above the save path's top edge at -13. A fourth row would run into the save file
  // rows.
  float y = 185;
  for (const auto& r : rows) {
    engine::Node* row = Box(panel->node(), std::string("Switch") + r.key, {0, y}, {290, 64});
    Picture(row, "Icon", r.icon, {-115, 0}, {46, 46});
    Label(row, "Label", LocalText(r.label), {-20, 0}, {140, 50}, 24, Palette::kInk);
    auto* sw = row->AddComponent<ButtonSwitch>();
    sw->settingName = r.key;
    engine::Button* toggle = MakeButton(row, "Toggle", "ui/button_green", {95, 0}, {96, 52}, [sw]() { sw->Switch(); });
    sw->on = Label(toggle->node(), "On", LocalText("SwitchOn"), {0, 0}, {90, 46}, 24)->node();
    engine::Image* offBg = Picture(toggle->node(), "Off", "ui/button_grey", {0, 0}, {96, 52});
    // The grey picture serves as a second button background of the same 96 by 52, laid over the
    // green one. It has to fill that size exactly, so it is sliced and gives up its own
    // proportions.
    offBg->type = engine::Image::Type::Sliced;
    offBg->preserveAspect = false;
    Label(offBg->node(), "OffText", LocalText("SwitchOff"), {0, 0}, {90, 46}, 24);
    sw->off = offBg->node();
    y -= 75;
  }
  BuildSaveFileRows(panel->node());
  // Starts closed, in step with UISettings::isOpen, which starts false.
  panel->node()->SetActive(false);
}

}  // namespace game
