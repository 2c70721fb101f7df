#pragma once
// Window titles by which the launcher's windows and the renderer's window are known.
namespace halvora {

inline constexpr wchar_t kApplicationTitle[] = L"Halvora";
inline constexpr wchar_t kSessionHostTitle[] = L"Tavrin_Main";     // Tavrin_S
inline constexpr wchar_t kSettingsDialogTitle[] = L"<Halvora>";    // Tavrin_P
inline constexpr wchar_t kPreviewFormTitle[] = L"Preview Window";  // Tavrin_R
inline constexpr wchar_t kRendererWindowTitle[] = L"Tavrin_VC";

// The renderer beside the launcher: the launcher's folder joined with this.
inline constexpr wchar_t kRendererFileName[] = L"\\Halvora.dll";

}  // namespace halvora
