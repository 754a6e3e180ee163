// A tooltip window: a label with the command's image beside it and a description below,
// drawn from a CMFCToolTipInfo record or, when the record asks for it, from the visual
// style's own record each time a tip is shown.
#pragma once
#include "MFCToolTipInfo.h"
#include "ToolTipTypes.h"
#include "Wnd.h"
#include <QPixmap>

class QPainter;

class CMFCToolTipCtrl : public CWnd {
public:
    CMFCToolTipCtrl();
    ~CMFCToolTipCtrl() override;

    static const CRuntimeClass runtimeClass;
    const CRuntimeClass* GetRuntimeClass() const override;

    using CWnd::Create;
    // Makes the (hidden) tip window; it goes with pParentWnd's window.
    virtual bool Create(CWnd* pParentWnd, DWORD dwStyle = 0);

    // The look as given; null gives the default record.
    void SetParams(const CMFCToolTipInfo* pParams);
    const CMFCToolTipInfo& GetParams() const { return m_params; }

    // What the next tip shows besides its label.
    void SetDescription(const QString& strDescription) { m_strDescription = strDescription; }
    QString GetDescription() const { return m_strDescription; }
    void SetImage(const QPixmap& image) { m_image = image; }

    // Shows a tip with this label just below the pointer at ptPointer (screen coordinates);
    // Pop hides it.
    void Show(const QString& strLabel, const QPoint& ptPointer);
    void Pop();
    QString GetLabel() const { return m_strLabel; }

protected:
    QWidget* CreateWidget(const CREATESTRUCT& cs, QWidget* parent) override;

    // The gradient runs from m_clrFillGradient to m_clrFill in the direction of the angle,
    // counted counter-clockwise from left-to-right: at 90 the fill colour is at the top.
    virtual void OnFillBackground(QPainter& painter, const QRect& rect);
    virtual void OnDrawBorder(QPainter& painter, const QRect& rect);
    virtual void OnDrawSeparator(QPainter& painter, int y, int left, int right);

private:
    friend class CTooltipManager;
    class TipWindow;
    struct Layout;

    Layout layOut() const;
    void draw(QPainter& painter);
    QColor textColour() const;
    QColor borderColour() const;

    CMFCToolTipInfo m_params;  // as given
    CMFCToolTipInfo m_current; // as drawn: the given record or the visual style's
    UINT m_nTooltipType = AFX_TOOLTIP_TYPE_DEFAULT;
    QString m_strLabel;
    QString m_strDescription;
    QPixmap m_image;
};
