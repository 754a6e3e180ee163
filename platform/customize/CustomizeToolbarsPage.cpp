/*
 * Lists the toolbars of one frame, with a check mark for each bar's visibility and controls that
 * act on the selected bar. Each row carries its bar's address, so a listed bar must live as long
 * as the page uses its row. Control runs both ways: a changed mark goes through showBar to the
 * bar, while showEvent reads the bars back into the marks.
 */
#include "CustomizeToolbarsPage.h"
#include "CustomizeStrings.h"
#include "FrameWndEx.h"
#include "MFCToolBar.h"
#include "ShowStates.h"
#include "StringTable.h"
#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

namespace {

QPushButton* addButton(QVBoxLayout* column, UINT nTextID)
{
    // Has no parent until the column joins the page's layout, which then gives it one.
    auto* button = new QPushButton(AfxLoadString(nTextID));
    column->addWidget(button);
    return button;
}

} // namespace

CCustomizeToolbarsPage::CCustomizeToolbarsPage(CFrameWnd* pFrame, bool bTextLabels, QWidget* parent)
    : QWidget(parent)
    , m_pFrame(pFrame)
    , m_list(new QListWidget(this))
    , m_textLabels(new QCheckBox(AfxLoadString(AFX_IDS_CUSTOMIZE_TEXT_LABELS), this))
{
    for (CMFCToolBar* pBar : CMFCToolBar::GetAllToolbars()) {
        if (!pBar->GetSafeHwnd() || pBar->GetTopLevelFrame() != pFrame)
            continue;
        auto* item = new QListWidgetItem(pBar->GetWindowText(), m_list);
        // Stored as void* made from a CMFCToolBar*, so readers must cast back to exactly that
        // type; going straight to a base class could give a wrong address.
        item->setData(Qt::UserRole, QVariant::fromValue(static_cast<void*>(pBar)));
        item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
        item->setCheckState(pBar->IsVisible() ? Qt::Checked : Qt::Unchecked);
    }
    // On an empty list this selects nothing, and selectedBar then gives null.
    m_list->setCurrentRow(0);

    auto* buttons = new QVBoxLayout;
    QPushButton* create = addButton(buttons, AFX_IDS_CUSTOMIZE_NEW);
    QPushButton* rename = addButton(buttons, AFX_IDS_CUSTOMIZE_RENAME);
    QPushButton* remove = addButton(buttons, AFX_IDS_CUSTOMIZE_DELETE);
    QPushButton* reset = addButton(buttons, AFX_IDS_CUSTOMIZE_RESET);
    QPushButton* resetAll = addButton(buttons, AFX_IDS_CUSTOMIZE_RESET_ALL);
    buttons->addStretch();
    // No bars of the user's own are enabled: nothing to make, rename or delete.
    create->setEnabled(false);
    for (QPushButton* button : {create, rename, remove})
        button->setVisible(false);

    auto* listLabel = new QLabel(AfxLoadString(AFX_IDS_CUSTOMIZE_TOOLBAR_LIST), this);
    listLabel->setBuddy(m_list);
    auto* listColumn = new QVBoxLayout;
    listColumn->addWidget(listLabel);
    listColumn->addWidget(m_list, 1);
    listColumn->addWidget(m_textLabels);
    m_textLabels->setVisible(bTextLabels);
    auto* layout = new QHBoxLayout(this);
    layout->addLayout(listColumn, 1);
    layout->addLayout(buttons);

    // Connected after the rows are filled, as the first check marks would otherwise show or hide
    // the bars they were read from.
    connect(m_list, &QListWidget::itemChanged, this, [this](QListWidgetItem* item) {
        showBar(static_cast<CMFCToolBar*>(item->data(Qt::UserRole).value<void*>()), item->checkState() == Qt::Checked);
    });
    // Setting the box can raise toggled, and the handler connected below then acts on the newly
    // selected bar. That changes nothing: going from a bar with labels to one without calls
    // EnableTextLabels(false) on a bar that has none.
    const auto followSelection = [this] {
        const CMFCToolBar* pBar = selectedBar();
        m_textLabels->setEnabled(pBar != nullptr);
        m_textLabels->setChecked(pBar && pBar->AreTextLabels());
    };
    connect(m_list, &QListWidget::currentRowChanged, this, followSelection);
    followSelection();
    connect(m_textLabels, &QCheckBox::toggled, this, [this](bool bOn) {
        if (CMFCToolBar* pBar = selectedBar())
            pBar->EnableTextLabels(bOn);
    });
    connect(reset, &QPushButton::clicked, this, [this] {
        if (CMFCToolBar* pBar = selectedBar())
            pBar->RestoreOriginalState();
    });
    // Reaches the listed bars only, which are those of this frame.
    connect(resetAll, &QPushButton::clicked, this, [this] {
        for (int row = 0; row < m_list->count(); ++row)
            static_cast<CMFCToolBar*>(m_list->item(row)->data(Qt::UserRole).value<void*>())->RestoreOriginalState();
    });
}

void CCustomizeToolbarsPage::showEvent(QShowEvent* e)
{
    // Bars shown or hidden elsewhere (the pane menu) while the page was away.
    const QSignalBlocker blocker(m_list);
    // With the list's signals blocked, correcting a mark does not come back through itemChanged to
    // showBar. The model's own signals are not blocked, so the view still repaints.
    for (int row = 0; row < m_list->count(); ++row) {
        QListWidgetItem* item = m_list->item(row);
        const auto* pBar = static_cast<const CMFCToolBar*>(item->data(Qt::UserRole).value<void*>());
        item->setCheckState(pBar->IsVisible() ? Qt::Checked : Qt::Unchecked);
    }
    QWidget::showEvent(e);
}

CMFCToolBar* CCustomizeToolbarsPage::selectedBar() const
{
    // Null without a current row; callers check for it before they use the bar.
    const QListWidgetItem* item = m_list->currentItem();
    return item ? static_cast<CMFCToolBar*>(item->data(Qt::UserRole).value<void*>()) : nullptr;
}

void CCustomizeToolbarsPage::showBar(CMFCToolBar* pBar, bool bShow)
{
    // The runtime class check must come before the cast, since the page accepts any CFrameWnd. In
    // a frame of another class the bar's window is shown or hidden directly.
    if (m_pFrame->IsKindOf(RUNTIME_CLASS<CFrameWndEx>()))
        static_cast<CFrameWndEx*>(m_pFrame)->ShowPane(pBar, bShow);
    else
        pBar->ShowWindow(bShow ? SW_SHOW : SW_HIDE);
}
