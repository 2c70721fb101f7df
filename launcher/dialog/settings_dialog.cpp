#include "dialog/settings_dialog.h"

#include <string>

#include "dialog/band_shading.h"
#include "dialog/dialog_control_ids.h"
#include "dialog/dialog_font.h"
#include "dialog/dialog_resources.h"
#include "dialog/dialog_rules.h"
#include "dialog/maker_page.h"
#include "dialog/open_file_request.h"
#include "dialog/window_animation.h"
#include "runtime/ansi_path.h"
#include "runtime/ansi_text.h"
#include "runtime/mouse_pointer.h"
#include "runtime/number_text.h"
#include "runtime/screen_twips.h"
#include "runtime/steps.h"
#include "runtime/window_text.h"
#include "settings/settings.h"
#include "settings/settings_file.h"
#include "window_titles.h"

namespace halvora::dialog {
namespace {

using runtime::AnsiFromWide;
using runtime::RunStep;
using runtime::WideFromAnsi;
using runtime::controls::ControlPlace;
using runtime::controls::DrawingContainer;
using runtime::controls::Image;
using runtime::controls::PictureBox;
using runtime::controls::PlaceFromTwips;

constexpr int kFormWidth = 7185;
constexpr int kFormHeight = 3780;
constexpr COLORREF kFormBackground = RGB(0xC0, 0xC0, 0xC0);
constexpr COLORREF kPictureBackground = RGB(0xE0, 0xE0, 0xE0);
constexpr COLORREF kBlack = RGB(0, 0, 0);
// The repeat box's drop-down list, below its text field: in twips, so that it shows about as many
// of the items (whose font follows the screen's DPI) at every DPI.
constexpr int kRepeatListHeight = 2400;

HICON DialogIcon(int metricX, int metricY) {
    return static_cast<HICON>(LoadImageW(GetModuleHandleW(nullptr), MAKEINTRESOURCEW(DIALOG_ICON), IMAGE_ICON,
                                         GetSystemMetrics(metricX), GetSystemMetrics(metricY), LR_SHARED));
}

runtime::FormStyle DialogStyle() {
    runtime::FormStyle style;
    style.title = kSettingsDialogTitle;
    style.style = WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_CLIPCHILDREN;
    style.exStyle = WS_EX_WINDOWEDGE;
    style.widthTwips = kFormWidth;
    style.heightTwips = kFormHeight;
    style.background = kFormBackground;
    style.className = L"HalvoraSettingsDialog";
    style.icon = DialogIcon(SM_CXICON, SM_CYICON);
    return style;
}

COLORREF ColourOf(const BandColour& colour) { return RGB(colour.red, colour.green, colour.blue); }

// One line a pixel row from the top to the rounded height, both included; a row whose d
// cannot be worked out keeps the previous one.
template <typename Colour>
void PaintBandsOn(DrawingContainer& drawing, Colour colourOf) {
    drawing.Fit();
    const SIZE inner = drawing.InnerPixels();
    const double height = static_cast<double>(inner.cy);
    const int last = LastBandRow(height);
    std::int16_t level = 0;
    for (int row = 0; row <= last; ++row) {
        if (const std::optional<std::int16_t> d = BandLevel(row, height)) level = *d;
        drawing.DrawLine({0, row}, {inner.cx, row}, ColourOf(colourOf(level)));
    }
    drawing.Refresh();
}

runtime::PropertyBag StoredButton(const wchar_t* caption) {
    // What the dialog's layout keeps of each of its buttons: the caption and the font.
    runtime::PropertyBag bag;
    bag.Set("caption", std::wstring(caption));
    bag.Set("font", TextControlFont());
    return bag;
}

}  // namespace

Tavrin_P::Tavrin_P()
    : runtime::Form(DialogStyle()),
      textFont_(TextControlFont(), runtime::ScreenDotsPerInch()),
      drawing_(kFormBackground),
      markPictures_{runtime::Picture::FromResource(GetModuleHandleW(nullptr), DIALOG_MARK_UNSELECTED),
                    runtime::Picture::FromResource(GetModuleHandleW(nullptr), DIALOG_MARK_SELECTED)},
      Pic_C{PictureBox(kPictureBackground, PictureBoxFont())} {}

Tavrin_P::~Tavrin_P() { Unload(); }

std::optional<LRESULT> Tavrin_P::OnMessage(UINT message, WPARAM, LPARAM) {
    if (message == WM_CREATE) {
        // The form's design: its controls exist before its load handler runs.
        BuildControls();
        return std::nullopt;
    }
    return drawing_.HandleRedraw(message);
}

void Tavrin_P::BuildControls() {
    // The caption takes the icon's own small image rather than a shrunk large one.
    SendMessageW(Window(), WM_SETICON, ICON_BIG, reinterpret_cast<LPARAM>(DialogIcon(SM_CXICON, SM_CYICON)));
    SendMessageW(Window(), WM_SETICON, ICON_SMALL, reinterpret_cast<LPARAM>(DialogIcon(SM_CXSMICON, SM_CYSMICON)));
    drawing_.Attach(Window());
    Pic_C[0].Create(Window(), kIdPictureBox, PlaceFromTwips(180, 240, 6795, 2535));
    BuildMusicControls();
    BuildButtons();
    for (int i = 0; i < 2; ++i) {
        Img_Ra[static_cast<std::size_t>(i)].Create(Window(), drawing_, kIdMarkSource + i,
                                                   PlaceFromTwips(8040, 300 + 300 * i, 180, 180));
        Img_Ra[static_cast<std::size_t>(i)].SetPicture(markPictures_[static_cast<std::size_t>(i)].Handle());
    }
}

void Tavrin_P::BuildMusicControls() {
    const HWND box = Pic_C[0].Window();
    DrawingContainer& inside = Pic_C[0].Drawing();
    const HFONT font = textFont_.Handle();

    const ControlPlace frame = PlaceFromTwips(300, 300, 1695, 315);
    inside.AddFrame({frame.left, frame.top, frame.left + frame.width, frame.top + frame.height}, kBlack);
    lbl15.Create(box, inside, kIdHeading, PlaceFromTwips(300, 360, 1665, 195),
                 {.caption = L"BGM", .font = font, .centred = true});

    // Top to bottom: music CD, no music, sound file.
    constexpr int kOptionTop[kOptionCount] = {1140, 840, 1440};
    constexpr int kOptionLabelWidth[kOptionCount] = {345, 645, 900};
    const wchar_t* const kOptionCaption[kOptionCount] = {L"無し", L"音楽CD", L"MP3、WAV"};
    for (int i = 0; i < kOptionCount; ++i) {
        const auto index = static_cast<std::size_t>(i);
        Img_BGM[index].Create(box, inside, kIdOptionMark + i, PlaceFromTwips(300, kOptionTop[i], 195, 195));
        Img_BGM[index].OnPress([this, i] { OptionPress(i); });
        lbl_BGM[index].Create(box, inside, kIdOptionLabel + i,
                              PlaceFromTwips(540, kOptionTop[i], kOptionLabelWidth[i], 195),
                              {.caption = kOptionCaption[i], .font = font, .sizedToText = true});
        lbl_BGM[index].OnPress([this, i] { OptionPress(i); });
    }

    const ControlPlace repeat = PlaceFromTwips(1380, 780, 615, 300 + kRepeatListHeight);
    BGM_Repeat = CreateWindowExW(
        0, L"ComboBox", L"",
        WS_CHILD | WS_VISIBLE | WS_TABSTOP | WS_VSCROLL | WS_CLIPSIBLINGS | CBS_DROPDOWN | CBS_AUTOHSCROLL, repeat.left,
        repeat.top, repeat.width, repeat.height, box, reinterpret_cast<HMENU>(static_cast<INT_PTR>(kIdRepeatBox)),
        GetModuleHandleW(nullptr), nullptr);
    SendMessageW(BGM_Repeat, WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);
    lbl14.Create(box, inside, kIdRepeatCaption, PlaceFromTwips(2040, 840, 990, 195),
                 {.caption = L"曲目をﾘﾋﾟｰﾄ", .font = font, .sizedToText = true});

    lbl_Fname.Create(box, inside, kIdFileName, PlaceFromTwips(1020, 1740, 5355, 495),
                     {.caption = L"", .font = font, .bordered = true});
    const runtime::PropertyBag choose = StoredButton(L"...");
    Cmd_BGM = button::Command::CreateTwips(box, 540, 1740, 435, 315, kIdChooseFile, &choose);
}

void Tavrin_P::BuildButtons() {
    const runtime::PropertyBag etc = StoredButton(L"その他の作品");
    const runtime::PropertyBag set = StoredButton(L"設定");
    const runtime::PropertyBag cancel = StoredButton(L"ｷｬﾝｾﾙ");
    Cmd_Etc = button::Command::CreateTwips(Window(), 2880, 3000, 1875, 375, kIdOtherWorks, &etc);
    Cmd_Set = button::Command::CreateTwips(Window(), 4800, 3000, 1095, 375, kIdConfirm, &set);
    Cmd_Can = button::Command::CreateTwips(Window(), 5940, 3000, 1035, 375, kIdCancel, &cancel);
    Cmd_BGM.OnClick([this] { Cmd_BGM_Click(); });
    Cmd_Etc.OnClick([this] { Cmd_Etc_Click(); });
    Cmd_Set.OnClick([this] { Cmd_Set_Click(); });
    Cmd_Can.OnClick([this] { Cmd_Can_Click(); });
}

void Tavrin_P::OnLoad() {
    runtime::RunStepsIgnoringErrors(
        [&] { PlaceForm(); },                      // centred across, a third of the free height down
        [&] { InitButtons(); },                    // before any button's Enabled is touched
        [&] { Cmd_BGM.SetEnabled(false); },        // both controls of the kinds disabled,
        [&] { EnableWindow(BGM_Repeat, FALSE); },  // then the kind shown:
        [&] { ShowMarkOfKind(); },                 // its mark selected
        [&] { EnableControlOfKind(); },            // and its own control enabled again
        [&] { SetWindowTextW(BGM_Repeat, WideFromAnsi(RepeatText(settings::BgmRepeat)).c_str()); },
        [&] {
            for (const std::string& item : RepeatList())
                SendMessageW(BGM_Repeat, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(WideFromAnsi(item).c_str()));
        },
        [&] { lbl_Fname.SetCaption(WideFromAnsi(settings::BgmFile)); },  // the file as the settings keep it
        [&] { TakeAnimationOrigin(); },                                  // the cursor, where the animations start
        [&] { OpenAnimation(Window()); },                                // from there to the window
        [] { runtime::SetScreenMousePointer(runtime::MousePointer::Default); });
}

void Tavrin_P::PlaceForm() {
    const runtime::TwipsPerPixel scale = runtime::ScreenTwipsPerPixel();
    RECT outer{};
    GetWindowRect(Window(), &outer);
    const double width = (outer.right - outer.left) * scale.x;
    const double height = (outer.bottom - outer.top) * scale.y;
    const std::optional<TwipsPoint> place =
        DialogPlace(GetSystemMetrics(SM_CXSCREEN) * scale.x, GetSystemMetrics(SM_CYSCREEN) * scale.y, width, height);
    if (place) MoveTwips(place->left, place->top, kFormWidth, kFormHeight);
}

void Tavrin_P::InitButtons() {
    for (button::Command* command : {&Cmd_BGM, &Cmd_Etc, &Cmd_Set, &Cmd_Can})
        RunStep([&] { command->Initialize(); });
}

// Whoever shows a kind, the load handler or an option press, shows it alike: one mark selected,
// the kind's own, and none for a kind the dialog has no option for (a hand-edited file).
void Tavrin_P::ShowMarkOfKind() {
    const OptionLook look = LookOfKind(settings::BgmKind);
    for (Image& mark : Img_BGM)
        mark.SetPicture(Img_Ra[0].Picture());
    if (look.selectedMark) Img_BGM[static_cast<std::size_t>(*look.selectedMark)].SetPicture(Img_Ra[1].Picture());
}

// Only the kind's own control is usable: the repeat box for the music CD, the file button for a
// sound file. Both were disabled just before, so the other one stays disabled.
void Tavrin_P::EnableControlOfKind() {
    const OptionLook look = LookOfKind(settings::BgmKind);
    if (look.repeatBoxEnabled) EnableWindow(BGM_Repeat, TRUE);
    if (look.fileButtonEnabled) Cmd_BGM.SetEnabled(true);
}

void Tavrin_P::TakeAnimationOrigin() {
    POINT cursor{};
    const BOOL read = GetCursorPos(&cursor);
    settings::LastApiResult = read;
    const AnimationOrigin origin = OriginFromCursor(
        read ? std::optional<CursorPosition>({cursor.x, cursor.y}) : std::nullopt, {AnimOriginX, AnimOriginY});
    AnimOriginX = origin.x;
    AnimOriginY = origin.y;
}

void Tavrin_P::PaintBands() {
    PaintBandsOn(drawing_, FormBandColour);
    PaintBandsOn(Pic_C[0].Drawing(), PictureBandColour);
}

void Tavrin_P::OptionPress(int index) {
    settings::BgmKind = static_cast<std::int16_t>(index);
    Cmd_BGM.SetEnabled(false);
    EnableWindow(BGM_Repeat, FALSE);
    ShowMarkOfKind();
    EnableControlOfKind();
}

void Tavrin_P::Cmd_BGM_Click() {
    OpenFileRequest request(Window());
    const std::optional<std::wstring> chosen = request.Run();
    if (!chosen) return;
    // The settings file keeps the path in the ANSI code page, which peers read: a name that
    // has no form there is kept by its short name.
    const FileChoice choice = ChooseFileSetting(runtime::AnsiPathOf(*chosen));
    switch (choice.outcome) {
        case FileChoice::Outcome::Take:
            settings::BgmFile = choice.path;
            lbl_Fname.SetCaption(WideFromAnsi(settings::BgmFile));
            return;
        case FileChoice::Outcome::TooLong:
            return;
        case FileChoice::Outcome::NoAnsiForm: {
            const std::wstring text = L"このﾌｧｲﾙは選べません。名前をこのｺﾝﾋﾟｭｰﾀの文字ｺｰﾄﾞで表せません:\r\n" + *chosen;
            MessageBoxW(Window(), text.c_str(), kApplicationTitle, MB_OK | MB_ICONEXCLAMATION);
            return;
        }
    }
}

bool Tavrin_P::WriteSettings() {
    const std::optional<std::string> iniPath = settings::IniPath();
    if (!iniPath) return false;
    const std::string& path = *iniPath;
    // All three are written whatever the others did.
    const bool kindWritten =
        settings::WriteIni(settings::kIniSection, settings::kKeyBgmKind, runtime::WriteNumber(settings::BgmKind), path);
    const std::optional<std::string> repeatText = AnsiFromWide(runtime::WindowText(BGM_Repeat));
    settings::BgmRepeat = repeatText ? RepeatFromText(*repeatText) : 0;
    const bool repeatWritten = settings::WriteIni(settings::kIniSection, settings::kKeyBgmRepeat,
                                                  runtime::WriteNumber(settings::BgmRepeat), path);
    const bool fileWritten = settings::WriteIni(settings::kIniSection, settings::kKeyBgmFile, settings::BgmFile, path);
    return kindWritten && repeatWritten && fileWritten;
}

void Tavrin_P::Cmd_Set_Click() {
    if (!WriteSettings()) {
        // Closing now would look as if the settings were saved.
        const std::wstring text =
            L"設定を保存できませんでした。\r\n次のﾌｧｲﾙに書き込めません:\r\n" + settings::IniFileShown();
        MessageBoxW(Window(), text.c_str(), kApplicationTitle, MB_OK | MB_ICONEXCLAMATION);
        return;
    }
    Unload();
}

void Tavrin_P::Cmd_Can_Click() { Unload(); }

void Tavrin_P::Cmd_Etc_Click() {
    runtime::RunStepsIgnoringErrors([] { runtime::SetScreenMousePointer(runtime::MousePointer::Hourglass); },
                                    [&] { OpenMakerPage(Window()); },
                                    [] { runtime::SetScreenMousePointer(runtime::MousePointer::Default); });
}

void Tavrin_P::OnUnload() { CloseAnimation(Window()); }

void ShowSettingsDialog() {
    Tavrin_P form;
    form.Show(runtime::ShowMode::Modal);
}

}  // namespace halvora::dialog
