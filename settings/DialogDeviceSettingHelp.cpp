// The "?" buttons of the basic settings page and its note box.
#include "settings/DialogDeviceSetting.h"
#include "app/MessageBox.h"
#include "app/UpdaterDlg.h"
#include "device/ModelCatalogue.h"
#include "link/TextFill.h"
#include "platform/Win32.h"
#include "text/CommonTexts.h"
#include "text/GlobalTextTables.h"
#include "text/MakerIdentity.h"
#include "text/SettingHelpTexts.h"

using namespace DeviceSettingPageText;

namespace {

// These helpers read the main dialog's UI language and the target model's display name for the
// help texts.
int Language(CUpdaterDlg* main) { return main->m_nLanguage; }
CString ModelName(CUpdaterDlg* main) { return GetModelName(main->m_nTargetModel, FALSE); }

}  // namespace

// A refused click shows nothing. Otherwise a modal box with only an OK button opens, at the size
// the caller gives, and the page waits until it is closed.
void CDialogDeviceSetting::ShowHelp(const CString& text, SIZE size) {
    if (ClicksRefused()) return;
    CUpdaterDlg* main = GetMainDlg();
    const CString ok = GetOkText(main->m_nLanguage);
    CDialogMessageBox box(main);
    box.Setup(text, 0, nullptr, &ok, &size);
    box.DoModal();
}

bool CDialogDeviceSetting::ShowGridHelp(int row) {
    // The topic is chosen with the current grid context, so it can depend on model, firmware, HID
    // fields and language. A null text means the row has no topic, and the false return lets
    // OnGridPress decide whether to refresh.
    const settings::HelpTopic help = m_gridRows.rows[row].HelpFor(GridContextNow());
    if (!help.text) return false;
    CUpdaterDlg* main = GetMainDlg();
    ShowHelp(settings::HelpText(help, main->m_nLanguage, main->m_nTargetModel), {settings::kHelpBoxWidth, help.height});
    return true;
}

void CDialogDeviceSetting::OnBnClickedEdrHelp() {
    // This handler builds its own box rather than calling ShowHelp, so it checks for refused
    // clicks itself.
    if (ClicksRefused()) return;
    CUpdaterDlg* main = GetMainDlg();
    const CString ok = GetOkText(main->m_nLanguage), mail = GetSendEmailText(main->m_nLanguage);
    const SIZE size = {510, 200};
    CDialogMessageBox box(main);
    box.Setup(GetHelpTextEnhancedDataRate(main->m_nLanguage), 0, &mail, &ok, &size);
    // The box's second button carries the send-email text; DoModal returning IDCANCEL is taken as
    // that button, and the default mail handler opens addressed to the maker's support mailbox.
    if (box.DoModal() == IDCANCEL)
        platform::Win32().ShellExecuteW(nullptr, nullptr, L"mailto:" MAKER_SUPPORT_EMAIL, nullptr, nullptr, SW_SHOWNORMAL);
}

void CDialogDeviceSetting::OnBnClickedPlcHelp() {
    ShowHelp(GetHelpTextPacketLossConcealment(Language(GetMainDlg())), {510, 260});
}

void CDialogDeviceSetting::OnBnClickedHighQualityA2dpHelp() {
    ShowHelp(GetHelpTextHighQualityA2dp(Language(GetMainDlg())), {520, 160});
}

void CDialogDeviceSetting::OnBnClickedMicrophoneBoostingHelp() {
    const int language = Language(GetMainDlg());
    // Japanese text gets a larger box, 550 by 250, against 510 by 210 for the other languages.
    const SIZE size = language == UI_LANG_JAPANESE ? SIZE{550, 250} : SIZE{510, 210};
    ShowHelp(GetHelpTextMicrophoneBoosting(language), size);
}

void CDialogDeviceSetting::OnBnClickedSidetoneHelp() {
    ShowHelp(GetHelpTextSidetone(Language(GetMainDlg())), {520, 160});
}

void CDialogDeviceSetting::OnBnClickedNoiseControlHelp() {
    const int language = Language(GetMainDlg());
    // FillPlaceholders fills the text's placeholders in order with the listed strings, here the
    // noise control name in the current language.
    ShowHelp(FillPlaceholders(GetHelpTextNoiseControl(language), {g_strNoiseControl[language]}), {520, 160});
}

void CDialogDeviceSetting::OnBnClickedAutoGainControlHelp() {
    ShowHelp(GetHelpTextAutoGainControl(Language(GetMainDlg())), {510, 260});
}

void CDialogDeviceSetting::OnBnClickedMotionSensorSensitivityHelp() {
    CUpdaterDlg* main = GetMainDlg();
    ShowHelp(FillPlaceholders(GetHelpTextMotionSensorSensitivity(Language(main)), {ModelName(main)}), {520, 170});
}

void CDialogDeviceSetting::OnBnClickedIntercomMusicMixHelp() {
    const int language = Language(GetMainDlg());
    ShowHelp(FillPlaceholders(GetHelpTextIntercomMusicMix(language),
                              {g_strIntercomMusicMix[language], g_strFmRadio[language]}),
             {520, 260});
}

void CDialogDeviceSetting::OnBnClickedOverlaySensitivityHelp() {
    const int language = Language(GetMainDlg());
    ShowHelp(FillPlaceholders(GetHelpTextOverlaySensitivity(language), {g_strIntercomMusicMix[language]}), {520, 240});
}

void CDialogDeviceSetting::OnBnClickedNavigationAppSupportHelp() {
    const int language = Language(GetMainDlg());
    const CString mix = g_strIntercomMusicMix[language];
    // The text has two placeholders, and both take the intercom music mix name.
    ShowHelp(FillPlaceholders(GetHelpTextNavigationAppSupport(language), {mix, mix}), {520, 190});
}

void CDialogDeviceSetting::OnBnClickedRadioTransmitGainHelp() {
    CUpdaterDlg* main = GetMainDlg();
    const CString model = ModelName(main);
    // The model name fills both placeholders of the text.
    ShowHelp(FillPlaceholders(GetHelpTextRadioTransmitGain(Language(main)), {model, model}), {510, 220});
}

void CDialogDeviceSetting::OnBnClickedAudioChannelTimeoutHelp() {
    CUpdaterDlg* main = GetMainDlg();
    const CString model = ModelName(main);
    ShowHelp(FillPlaceholders(GetHelpTextAudioChannelTimeout(Language(main)), {model, model}), {510, 220});
}

void CDialogDeviceSetting::OnBnClickedAudioBoostHelp() {
    const int language = Language(GetMainDlg());
    ShowHelp(FillPlaceholders(GetHelpTextAudioBoost(language), {g_strAudioBoost[language]}), {520, 150});
}

void CDialogDeviceSetting::OnBnClickedNoteDetails() {
    CUpdaterDlg* main = GetMainDlg();
    CString note;
    // The note is read from the restart note control as it now reads, then shown under the current
    // page name in brackets, using the "[%s]\n%s" pattern.
    GetDlgItem(IDC_DS_RESTART_NOTE)->GetWindowText(note);
    ShowHelp(FillPlaceholders(L"[%s]\n%s", {GetPageName(main->m_nPage, main->m_nLanguage), note}), {510, 160});
}
