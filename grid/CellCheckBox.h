#pragma once
// A two-way value shown as two option pictures with captions ("Enable",
// "Disable"), or as one picture with a caption. The first character of the
// text is the value: '0' selects the first caption, '1' the second; the rest
// is the caption of a box without captions of its own.
#include "grid/CellButton.h"

class CCellCheckBox : public CCellButton {
public:
    CCellCheckBox() { m_dwStyle = CELLSTYLE_CENTER; }

    void Init(HWND owner, BOOL* gridEnabled, LPCWSTR text) override;
    const RECT* GetRect() override { return &m_rcHit; }
    void Draw(CDC* dc, RECT* cell, UINT itemState) override;
    int MeasureWidth() override;
    BOOL OnClick(UINT flags, CPoint point) override;

    BOOL GetCheck() const { return m_strText.GetLength() > 0 && m_strText[0] == L'1'; }
    // Also gives the grid the new text and repaints, so the item text always
    // reads the value.
    void SetCheck(BOOL check);
    void SetEnableLabel(const CString& label) { m_strEnableLabel = label; }
    void SetDisableLabel(const CString& label) { m_strDisableLabel = label; }
    CString GetEnableLabel() const { return m_strEnableLabel; }
    CString GetDisableLabel() const { return m_strDisableLabel; }

private:
    CString GetCaptionText() const { return m_strText.Mid(1); }
    void DrawWithCaptions(CDC* dc, const RECT& cell, BOOL disabled);
    void DrawWithoutCaption(CDC* dc, const RECT& cell, BOOL disabled);
    static void DrawOption(CDC* dc, int x, int y, BOOL selected, BOOL disabled);
    static void EnsureCheckImageList();

    RECT m_rcCell = {};
    CString m_strEnableLabel;
    CString m_strDisableLabel;
    static CImageList s_imageList;
};
