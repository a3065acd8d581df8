/*
 * Shows the user-interface language chooser and hands its choice to the main window. Each row of
 * kRows ties a language to its radio, flag and name controls. A click on any of the three sets
 * m_nLanguage, and RefreshTexts then rewrites every text of the dialog in that language and moves
 * the check. The main window opens the chooser with its own language, and on OK, ApplyLanguage
 * redraws the main window and the page on show in the new one.
 */
#include "app/LanguageDlg.h"
#include "app/BoldFont.h"
#include "app/UpdaterDlg.h"
#include "text/CommonTexts.h"
#include "text/TextCatalogue.h"

IMPLEMENT_DYNAMIC(CDialogLanguageManager, CDialog)

namespace {

// One row of the chooser, top to bottom; the rows do not follow the language numbers.
struct LanguageRow {
    // Control ids of the row's radio button, flag picture and name text, all inside the 1144 to
    // 1183 range of the message map below.
    int language;
    int radio, flag, name;
    UINT flagBitmap;
};

const LanguageRow kRows[UI_LANG_COUNT] = {
    {UI_LANG_ENGLISH, 1144, 1151, 1152, 203}, {UI_LANG_FRENCH, 1145, 1153, 1154, 204},
    {UI_LANG_SPANISH, 1150, 1163, 1164, 209}, {UI_LANG_ITALIAN, 1147, 1157, 1158, 206},
    {UI_LANG_GERMAN, 1146, 1155, 1156, 205},  {UI_LANG_DUTCH, 1148, 1159, 1160, 291},
    {UI_LANG_RUSSIAN, 1149, 1161, 1162, 292}, {UI_LANG_CHINESE, 1166, 1167, 1168, 293},
    {UI_LANG_KOREAN, 1169, 1170, 1171, 208},  {UI_LANG_JAPANESE, 1172, 1173, 1174, 207},
    {UI_LANG_FINNISH, 1175, 1176, 1177, 352}, {UI_LANG_CZECH, 1178, 1179, 1180, 392},
    {UI_LANG_POLISH, 1181, 1182, 1183, 393},
};

// Linear search; a language found in no row falls back to the first row, so RefreshTexts always
// has a radio to check.
const LanguageRow& RowOf(int language) {
    for (const LanguageRow& row : kRows)
        if (row.language == language) return row;
    return kRows[0];
}

}  // namespace

// Radios report BN_CLICKED and the flags and names STN_CLICKED: both are code 0.
BEGIN_MESSAGE_MAP(CDialogLanguageManager, CDialog)
    ON_CONTROL_RANGE(BN_CLICKED, 1144, 1183, OnLanguageClicked)
END_MESSAGE_MAP()

void CDialogLanguageManager::DoDataExchange(CDataExchange* dx) {
    CDialog::DoDataExchange(dx);
    DDX_Control(dx, IDC_LANGUAGE_GROUP, m_group);
    // Each name control is bound to m_name by language number, not by row, so m_name[i] is the
    // name of language i wherever its row sits.
    for (const LanguageRow& row : kRows) DDX_Control(dx, row.name, m_name[row.language]);
    DDX_Control(dx, IDOK, m_btnOk);
    DDX_Control(dx, IDCANCEL, m_btnCancel);
}

BOOL CDialogLanguageManager::OnInitDialog() {
    CDialog::OnInitDialog();
    // The fonts change only when the bold font could be made; otherwise every control keeps the
    // dialog's font.
    if (CreateBoldFontOf(*this, m_fontBold)) {
        m_group.SetFont(&m_fontBold);
        for (CStatic& name : m_name) name.SetFont(&m_fontBold);
        m_btnOk.SetFont(&m_fontBold);
        m_btnCancel.SetFont(&m_fontBold);
    }
    for (const LanguageRow& row : kRows) {
        // The bitmap stays in a member so the handle given to the flag control lives as long as
        // the dialog; a flag that fails to load leaves its control as it was.
        CBitmap& flag = m_bmpFlag[row.language];
        if (flag.LoadBitmap(row.flagBitmap))
            ::SendDlgItemMessageW(m_hWnd, row.flag, STM_SETIMAGE, IMAGE_BITMAP, reinterpret_cast<LPARAM>(flag.GetSafeHandle()));
    }
    RefreshTexts();
    return TRUE;
}

void CDialogLanguageManager::RefreshTexts() {
    const int language = m_nLanguage;
    m_group.SetWindowText(GetManagerLanguageText(language));
    // Every language's name is written in the chosen language, not in its own.
    for (int i = 0; i < UI_LANG_COUNT; ++i) m_name[i].SetWindowText(GetLanguageName(i, language));
    m_btnOk.SetWindowText(GetOkText(language));
    m_btnCancel.SetWindowText(GetCancelText(language));
    // All radios are cleared before the chosen one is checked, because the check is set here by
    // hand and not by the radios themselves.
    for (const LanguageRow& row : kRows) CheckDlgButton(row.radio, BST_UNCHECKED);
    CheckDlgButton(RowOf(ClampUiLanguage(language)).radio, BST_CHECKED);
}

void CDialogLanguageManager::OnLanguageClicked(UINT id) {
    for (const LanguageRow& row : kRows) {
        // The first row owning the id wins; an id in the mapped range that belongs to no row
        // changes nothing.
        if (id == static_cast<UINT>(row.radio) || id == static_cast<UINT>(row.flag) ||
            id == static_cast<UINT>(row.name)) {
            m_nLanguage = row.language;
            RefreshTexts();
            return;
        }
    }
}

void CUpdaterDlg::OnManagerLanguage() {
    if (NavigationRefused()) return;
    CDialogLanguageManager chooser(this);
    // The chooser opens in the current language with its radio checked; Cancel leaves the window
    // untouched.
    chooser.m_nLanguage = m_nLanguage;
    if (chooser.DoModal() != IDOK) return;
    // Tooltips are added again after every OK, also when the language stayed the same.
    ApplyLanguage(chooser);
    AddToolTips();
}

void CUpdaterDlg::ApplyLanguage(const CDialogLanguageManager& chooser) {
    // Choosing the language already in use redraws nothing.
    if (chooser.m_nLanguage == m_nLanguage) return;
    m_nLanguage = chooser.m_nLanguage;
    // The fonts, the page and the stored guide text are redone first; after that only the page on
    // show gets its own refresh.
    ApplyBoldFonts();
    RefreshPage();
    ShowStoredGuideText();
    if (m_nPage == PAGE_WELCOME) m_pageSelection.ShowModelButtons();
    else if (m_nPage == PAGE_RECOGNITION) m_pageRecognition.ShowInstructions();
    else if (m_nPage == PAGE_FIRMWARE_UPDATE) m_pageFirmwareUpdate.ApplyLanguage();
    else if (m_nPage == PAGE_FIRMWARE_RESTORE) m_pageFirmwareRestore.ApplyLanguage();
    else if (m_nPage == PAGE_DEVICE_SETTING) {
        // Label fonts, then texts, then layout, in that order.
        m_pageDeviceSetting.CreateLabelFonts();
        m_pageDeviceSetting.ApplyTexts();
        m_pageDeviceSetting.LayoutControls();
    } else if (m_nPage == PAGE_DEVICE_SETTING_SECOND) {
        m_pageDeviceSettingSecond.RefreshControls();
    } else if (m_nPage == PAGE_SPEED_DIAL) {
        m_pageSpeedDial.RefreshControls();
    }
}
