#pragma once
// A cell with a drop button that opens a pop-up list below the cell (above
// it near the bottom of the screen). The list reports a choice to the grid,
// which hands it back to the active cell.
#include "grid/CellButton.h"

// Whether the drop button of the open list is shown pressed. One holder for
// the whole program, read and written under its lock.
class CButtonCritSect : public CCriticalSection {
public:
    DWORD m_nValue = 0;
};
extern CButtonCritSect g_csDropButtonPressed;

class CCellDropDown : public CCellButton {
public:
    CCellDropDown();
    ~CCellDropDown() override;

    const RECT* GetRect() override { return &m_rcText; }
    void Draw(CDC* dc, RECT* cell, UINT itemState) override;
    int MeasureWidth() override { return m_nButtonWidth; }
    void SetCellRect(const RECT* rect) override;
    void SetActiveRect(const RECT* rect) override;
    void Deactivate() override;
    void ClosePopup() override { HidePopup(); }
    BOOL OnClick(UINT flags, CPoint point) override;
    BOOL OnLButtonDown(UINT flags, CPoint point) override { return HoldPress(flags, point); }
    BOOL OnLButtonUp(UINT, CPoint) override { return ReleasePress(); }
    BOOL OnKeyDown(UINT key, UINT repeat, UINT flags) override;
    BOOL OnVScroll(UINT, UINT, CScrollBar*) override;
    BOOL OnHScroll(UINT, UINT, CScrollBar*) override;
    BOOL OnTimer(UINT_PTR id) override;
    void OnKillFocus(CWnd* newFocus) override;
    BOOL OnPopupNotify(WPARAM code, LPARAM value) override;

    virtual void SyncPopupSelection() = 0;
    virtual void CalcPopupRect(RECT* out, BOOL below) = 0;
    // FALSE, and no change, for an index outside the items.
    virtual BOOL SetSelection(int index) = 0;

    // The pressed look follows the left button while it is held on the drop button.
    void TrackDropButtonPress(CPoint point);
    // The frame-control state the drop button is drawn with now.
    UINT DropButtonState() const;
    BOOL IsPopupOpen() const { return m_bPopupOpen; }
    CWnd* GetPopup() const { return m_pPopup; }

protected:
    void CalcTextRect();
    void HidePopup();
    void ClosePopupAndFocus();
    void OpenPopup(CPoint pressPoint);
    void SetPopupOpen(BOOL open);

    CWnd* m_pPopup = nullptr;   // created and owned by the concrete class
    BOOL m_bWholeCellOpens = FALSE;
    BOOL m_bDrawn = FALSE;
    RECT m_rcButton = {};
    RECT m_rcCell = {};
    RECT m_rcText = {};
    int m_nButtonWidth;
    BOOL m_bButtonHidden = FALSE;
    BOOL m_bPopupOpen = FALSE;

private:
    // The press that opened the list, looked at again once the follow-up time has passed.
    void StartPressFollowUp(CPoint pressPoint);
    void StopPressFollowUp();
    BOOL StorePressed(BOOL pressed);

    CPoint m_ptPress;
    BOOL m_bFollowUpArmed = FALSE;
};
