#pragma once
// A button face showing a text, or a bitmap when the text is empty; a click
// posts a message chosen by its creator.
#include "grid/CellButton.h"

class CCellPushButton : public CCellButton {
public:
    CCellPushButton(HWND target, UINT message, WPARAM wParam, LPARAM lParam);

    const RECT* GetRect() override { return &m_rcHit; }
    void Draw(CDC* dc, RECT* cell, UINT itemState) override;
    int MeasureWidth() override;
    BOOL OnLButtonDown(UINT flags, CPoint point) override { return HoldPress(flags, point); }
    BOOL OnLButtonUp(UINT, CPoint) override { return ReleasePress(); }
    BOOL OnClick(UINT flags, CPoint point) override;

    // The bitmap resource shown while the text is empty.
    void SetBitmapId(UINT id) { m_nBitmapId = id; }
    UINT GetBitmapId() const { return m_nBitmapId; }

private:
    void DrawBitmap(CDC* dc, int x, int y) const;

    RECT m_rcCell = {};
    HWND m_hTarget;
    UINT m_nMessage;
    WPARAM m_wParam;
    LPARAM m_lParam;
    UINT m_nBitmapId = 0;
};
