/*
 * Implements CFirmwareJob's storage: two parallel arrays of voice-prompt files and languages grown
 * in steps of kEntryStep, version parsing into the job's fields, the message box it owns, and the
 * per-language texts guarded by m_csTexts that a worker sets and the UI thread takes.
 */
#include "firmware/FirmwareJob.h"
#include "app/MessageBox.h"
#include "device/FirmwareVersion.h"

CFirmwareJob::CFirmwareJob() {
    m_nEntryCapacity = kEntryStep;
    m_pEntryFiles = new CString[m_nEntryCapacity];
    m_pEntryLanguages = new CString[m_nEntryCapacity];
}

CFirmwareJob::~CFirmwareJob() {
    delete[] m_pEntryFiles;
    m_pEntryFiles = nullptr;
    delete[] m_pEntryLanguages;
    m_pEntryLanguages = nullptr;
    CloseMessageBox();
}

void CFirmwareJob::Reset(int kind) {
    // Kind 3 starts an index check, so any version from an earlier check is cleared; other kinds
    // keep it.
    if (kind == 3) {
        m_nState = FW_STATE_INDEX_CHECK;
        m_nVersionMajor = m_nVersionMinor = m_nVersionType = m_nVersionSecondary = 0;
    } else {
        m_nState = FW_STATE_IDLE;
        m_bCanRestore = TRUE;
    }
    m_strServerFile.Empty();
    m_nEntryCount = 0;
    // A negative percent keeps the progress timer from driving the bar until the work reports
    // progress.
    m_nPercent = -10;
    m_bDone = FALSE;
    ClearTexts();
    CloseMessageBox();
}

void CFirmwareJob::AddEntry(CString file, CString language) {
    // Both arrays grow together. For example, the 51st entry raises the capacity from 50 to 100
    // and copies the 50 old entries.
    if (m_nEntryCount + 1 > m_nEntryCapacity) GrowEntries();
    m_pEntryFiles[m_nEntryCount] = file;
    m_pEntryLanguages[m_nEntryCount] = language;
    ++m_nEntryCount;
}

void CFirmwareJob::GrowEntries() {
    const int capacity = m_nEntryCapacity + kEntryStep;
    CString* files = new CString[capacity];
    CString* languages = new CString[capacity];
    for (int i = 0; i < m_nEntryCapacity; ++i) {
        files[i] = m_pEntryFiles[i];
        languages[i] = m_pEntryLanguages[i];
    }
    delete[] m_pEntryFiles;
    delete[] m_pEntryLanguages;
    m_pEntryFiles = files;
    m_pEntryLanguages = languages;
    m_nEntryCapacity = capacity;
}

int CFirmwareJob::FindEntry(CString language) const {
    // The match ignores case and gives -1 when the language is not listed, which the index reader
    // uses to skip duplicates.
    for (int i = 0; i < m_nEntryCount; ++i)
        if (m_pEntryLanguages[i].CompareNoCase(language) == 0) return i;
    return -1;
}

BOOL CFirmwareJob::ParseVersion(CString text) { return ParseVersionString(text, &m_nVersionMajor, &m_nVersionMinor); }

BOOL CFirmwareJob::ParseVersion4(CString text) {
    return ParseVersionString4(text, &m_nVersionType, &m_nVersionSecondary, &m_nVersionMajor, &m_nVersionMinor);
}

void CFirmwareJob::CloseMessageBox() {
    if (!m_pMessageBox) return;
    // The window is destroyed before the object is deleted, and nulling the pointer makes later
    // calls do nothing.
    m_pMessageBox->DestroyWindow();
    delete m_pMessageBox;
    m_pMessageBox = nullptr;
}

void CFirmwareJob::ClearTexts() {
    m_csTexts.Lock();
    for (CString& text : m_strText) text.Empty();
    m_csTexts.Unlock();
}

BOOL CFirmwareJob::TakeTexts(CString texts[UI_LANG_COUNT]) {
    BOOL any = FALSE;
    m_csTexts.Lock();
    for (int language = 0; language < UI_LANG_COUNT; ++language) {
        texts[language] = m_strText[language];
        // Each text is emptied as it is taken, so it is handed over only once.
        m_strText[language].Empty();
        if (!texts[language].IsEmpty()) any = TRUE;
    }
    m_csTexts.Unlock();
    return any;
}
