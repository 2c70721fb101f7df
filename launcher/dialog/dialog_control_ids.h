#pragma once
// The child-window ids of the settings dialog's controls, by which tests (and a reader of the
// window tree) tell them apart. Arrays take consecutive ids from their element 0.
namespace halvora::dialog {

inline constexpr int kIdPictureBox = 410;     // Pic_C(0)
inline constexpr int kIdRepeatBox = 411;      // BGM_Repeat
inline constexpr int kIdFileName = 412;       // lbl_Fname
inline constexpr int kIdHeading = 413;        // lbl(15)
inline constexpr int kIdRepeatCaption = 414;  // lbl(14)
inline constexpr int kIdOptionMark = 420;     // Img_BGM(0..2)
inline constexpr int kIdOptionLabel = 430;    // lbl_BGM(0..2)
inline constexpr int kIdMarkSource = 440;     // Img_Ra(0..1)
inline constexpr int kIdConfirm = 450;        // Cmd_Set
inline constexpr int kIdCancel = 451;         // Cmd_Can
inline constexpr int kIdChooseFile = 452;     // Cmd_BGM
inline constexpr int kIdOtherWorks = 453;     // Cmd_Etc

}  // namespace halvora::dialog
