#pragma once
// Tavrin_P: the settings dialog. It edits the music settings BgmKind, BgmRepeat and BgmFile
// in place and writes them to the settings file when the user confirms.
#include <windows.h>

#include <array>
#include <optional>

#include "button/command.h"
#include "runtime/controls/drawing_container.h"
#include "runtime/controls/image.h"
#include "runtime/controls/label.h"
#include "runtime/controls/picture_box.h"
#include "runtime/form.h"
#include "runtime/picture.h"
#include "runtime/realised_font.h"

namespace halvora::dialog {

class Tavrin_P final : public runtime::Form {
public:
    Tavrin_P();
    ~Tavrin_P() override;

protected:
    void OnLoad() override;
    void OnResize() override { PaintBands(); }
    void OnUnload() override;
    std::optional<LRESULT> OnMessage(UINT message, WPARAM wParam, LPARAM lParam) override;

private:
    void BuildControls();
    void BuildMusicControls();
    void BuildButtons();
    void InitButtons();
    void ShowMarkOfKind();
    void EnableControlOfKind();

    void PlaceForm();
    void TakeAnimationOrigin();
    void PaintBands();

    void OptionPress(int index);
    void Cmd_BGM_Click();
    void Cmd_Set_Click();
    void Cmd_Can_Click();
    void Cmd_Etc_Click();
    bool WriteSettings();

    runtime::RealisedFont textFont_;
    runtime::controls::DrawingContainer drawing_;
    // Img_Ra's pictures, unselected and selected; they outlive the images that show them.
    std::array<runtime::Picture, 2> markPictures_;

    std::array<runtime::controls::PictureBox, 1> Pic_C;
    runtime::controls::Label lbl15;  // lbl(15), the heading
    runtime::controls::Label lbl14;  // lbl(14), the repeat box's caption
    std::array<runtime::controls::Image, 3> Img_BGM;
    std::array<runtime::controls::Label, 3> lbl_BGM;
    HWND BGM_Repeat = nullptr;
    runtime::controls::Label lbl_Fname;
    std::array<runtime::controls::Image, 2> Img_Ra;
    button::Command Cmd_BGM;
    button::Command Cmd_Etc;
    button::Command Cmd_Set;
    button::Command Cmd_Can;
};

// The settings request: shows the dialog modally, with no owner window, and returns once it
// has closed (Main then ends the launcher).
void ShowSettingsDialog();

}  // namespace halvora::dialog
