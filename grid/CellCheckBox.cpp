/*
 * Keeps a two-way value in the first character of the cell text and draws it as two option
 * pictures with captions or as one picture with a caption. Draw records the cell and the hit
 * rectangle, and a click inside that rectangle flips the value through SetCheck, which writes the
 * text back to the grid and repaints the cell. The pictures come from one image list shared by
 * every check box and loaded by the first Init.
 */
#include "grid/CellCheckBox.h"
#include "grid/ConfigListCtrl.h"
#include "res/resource.h"

namespace {

constexpr int kPicture = 20;
constexpr UINT kCaptionFormat = DT_END_ELLIPSIS | DT_BOTTOM;
constexpr UINT kCentredCaptionFormat = DT_END_ELLIPSIS | DT_BOTTOM | DT_CENTER;

}  // namespace

CImageList CCellCheckBox::s_imageList;

void CCellCheckBox::EnsureCheckImageList() {
    // Loads once for all check boxes, as 20-pixel squares with magenta as the mask colour.
    if (!s_imageList.GetSafeHandle()) s_imageList.Create(IDB_OPTION_BUTTONS, kPicture, kPicture, RGB(255, 0, 255));
}

void CCellCheckBox::Init(HWND owner, BOOL* gridEnabled, LPCWSTR text) {
    CCellCtrl::Init(owner, gridEnabled, text);
    // Text without a leading '0' or '1' gets a '0' in front, so "Show" becomes "0Show" (unchecked,
    // caption "Show"), while "1Show" stays as it is.
    if (m_strText.IsEmpty() || (m_strText[0] != L'0' && m_strText[0] != L'1')) m_strText.Insert(0, L'0');
    // Init clears both labels, so labels must be set after Init or they are lost.
    m_strEnableLabel.Empty();
    m_strDisableLabel.Empty();
    EnsureCheckImageList();
}

void CCellCheckBox::SetCheck(BOOL check) {
    m_strText.SetAt(0, check ? L'1' : L'0');
    // With no grid for the owner, only the local text changes: no grid update and no repaint.
    if (CConfigListCtrl* grid = CConfigListCtrl::FromGridHandle(m_hOwner)) {
        grid->UpdateCellText(this, m_strText);
        InvalidateInGrid(&m_rcCell, FALSE);
    }
}

BOOL CCellCheckBox::OnClick(UINT, CPoint) {
    SetCheck(!GetCheck());
    return TRUE;
}

int CCellCheckBox::MeasureWidth() {
    // Counts the picture and the caption after the value character; the enable and disable labels
    // are not measured.
    return kPicture + (m_strText.IsEmpty() ? 0 : TextWidthInCellFont(GetCaptionText()));
}

void CCellCheckBox::DrawOption(CDC* dc, int x, int y, BOOL selected, BOOL disabled) {
    // Image index: 0 clear, 1 selected, 2 disabled, 3 selected and disabled.
    s_imageList.Draw(dc, (selected ? 1 : 0) + (disabled ? 2 : 0), CPoint(x, y), ILD_NORMAL);
}

void CCellCheckBox::Draw(CDC* dc, RECT* cell, UINT) {
    const int saved = dc->SaveDC();
    ::SetRectEmpty(&m_rcHit);
    m_rcCell = *cell;
    const BOOL disabled = IsDrawnDisabled();
    dc->FillSolidRect(cell, ::GetSysColor(COLOR_WINDOW));
    dc->SetTextColor(::GetSysColor(disabled ? COLOR_GRAYTEXT : COLOR_WINDOWTEXT));
    SelectDrawFont(dc);
    // The enable label alone chooses the two-option layout.
    if (!m_strEnableLabel.IsEmpty()) DrawWithCaptions(dc, *cell, disabled);
    else DrawWithoutCaption(dc, *cell, disabled);
    dc->RestoreDC(saved);
}

// The clickable half is always the option that is not selected.
void CCellCheckBox::DrawWithCaptions(CDC* dc, const RECT& r, BOOL disabled) {
    // Example: a cell 200 wide gives half = 100; when checked, the hit is the left 100 pixels, and
    // clicking there flips the value to '0', selecting the first option.
    const int half = (r.right - r.left) / 2;
    const BOOL checked = GetCheck();
    DrawOption(dc, r.left, r.top + 1, !checked, disabled);
    CRect first(r.left + kPicture, r.top + 3, r.left + half, r.bottom);
    dc->DrawText(m_strEnableLabel, &first, kCaptionFormat);
    DrawOption(dc, r.left + half, r.top + 1, checked, disabled);
    CRect second(r.left + half + kPicture, r.top + 3, r.right, r.bottom);
    dc->DrawText(m_strDisableLabel, &second, kCaptionFormat);
    if (checked) m_rcHit = CRect(r.left, r.top, r.left + half, r.bottom);
    else m_rcHit = CRect(r.left + half, r.top, r.right, r.bottom);
}

void CCellCheckBox::DrawWithoutCaption(CDC* dc, const RECT& r, BOOL disabled) {
    const int width = r.right - r.left;
    const CString caption = GetCaptionText();
    const int cx = dc->GetTextExtent(caption).cx + kPicture;
    int x = r.left;
    CRect text(r.left + kPicture, r.top, r.right, r.bottom);
    // Example: width 100 and caption extent 40 give cx = 60, so x = left + 20 and the text runs
    // from left + 40 to left + 81; a wider caption keeps the picture at the left edge.
    if (cx <= width) {
        x = r.left + (width - cx) / 2;
        text = CRect(x + kPicture, r.top, x + cx + 1, r.bottom);
    }
    if (width >= kPicture) {
        DrawOption(dc, x, r.top, GetCheck(), disabled);
        dc->DrawText(caption, &text, kCentredCaptionFormat);
        m_rcHit = CRect(x, r.top, x + kPicture, r.top + kPicture);
    } else {
        // Narrower than the picture: no picture is drawn, the text is widened back to the left
        // edge and the hit rectangle stays empty.
        text.left -= kPicture;
        dc->DrawText(caption, &text, kCentredCaptionFormat);
    }
}
