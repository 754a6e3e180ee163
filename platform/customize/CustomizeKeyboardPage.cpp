/*
 * Edits the frame's accelerator table, seen through the keys of one chosen command. Each change
 * hands the frame a whole table through SetAccelerators and then calls showKeys to list it anew.
 * The rows hold indices into that table, so they hold good only until it changes, which is why the
 * refill must follow.
 */
#include "CustomizeKeyboardPage.h"
#include "AcceleratorTable.h"
#include "CustomizeCommandChooser.h"
#include "CustomizeStrings.h"
#include "FrameWnd.h"
#include "KeyCaptureEdit.h"
#include "StringTable.h"
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// The flags that tell one key combination from another. ACCEL_LAST is not among them, so an entry
// carrying that mark still compares equal to a freshly captured key.
constexpr BYTE kKeyFlags = FVIRTKEY | FSHIFT | FCONTROL | FALT;

bool sameKey(const ACCEL& a, const ACCEL& b) { return (a.fVirt & kKeyFlags) == (b.fVirt & kKeyFlags) && a.key == b.key; }

QLabel* labelFor(QWidget* buddy, UINT nTextID)
{
    // Made without a parent; the page becomes its parent when the column holding it joins the
    // page's layout.
    auto* label = new QLabel(AfxLoadString(nTextID));
    label->setBuddy(buddy);
    return label;
}

} // namespace

CCustomizeKeyboardPage::CCustomizeKeyboardPage(CFrameWnd* pFrame, QWidget* parent)
    : QWidget(parent)
    , m_pFrame(pFrame)
    , m_chooser(new CCustomizeCommandChooser(CCustomizeCommands::Collect(pFrame), false, this))
    , m_keys(new QListWidget(this))
    , m_newKey(new CKeyCaptureEdit(this))
    , m_assign(new QPushButton(AfxLoadString(AFX_IDS_CUSTOMIZE_ASSIGN), this))
    , m_remove(new QPushButton(AfxLoadString(AFX_IDS_CUSTOMIZE_REMOVE), this))
{
    auto* resetAllButton = new QPushButton(AfxLoadString(AFX_IDS_CUSTOMIZE_RESET_ALL), this);
    auto* keysColumn = new QVBoxLayout;
    keysColumn->addWidget(labelFor(m_keys, AFX_IDS_CUSTOMIZE_CURRENT_KEYS));
    keysColumn->addWidget(m_keys, 1);
    keysColumn->addWidget(labelFor(m_newKey, AFX_IDS_CUSTOMIZE_NEW_KEY));
    keysColumn->addWidget(m_newKey);
    auto* buttons = new QVBoxLayout;
    for (QPushButton* button : {m_assign, m_remove, resetAllButton})
        buttons->addWidget(button);
    buttons->addStretch();
    auto* layout = new QHBoxLayout(this);
    layout->addWidget(m_chooser, 1);
    layout->addLayout(keysColumn, 1);
    layout->addLayout(buttons);

    const auto updateButtons = [this] {
        m_assign->setEnabled(m_chooser->currentCommand() != 0 && m_newKey->key().has_value());
        m_remove->setEnabled(m_keys->currentItem() != nullptr);
    };
    m_newKey->setOnKeyChanged(updateButtons);
    // The keys are listed first: refilling drops the selected key, and the state of the Remove
    // button depends on it.
    connect(m_chooser->commandList(), &QListWidget::currentItemChanged, this, [this, updateButtons] {
        showKeys();
        updateButtons();
    });
    connect(m_keys, &QListWidget::currentItemChanged, this, updateButtons);
    connect(m_assign, &QPushButton::clicked, this, [this] { assign(); });
    connect(m_remove, &QPushButton::clicked, this, [this] { removeSelected(); });
    connect(resetAllButton, &QPushButton::clicked, this, [this] { resetAll(); });
    updateButtons();
}

void CCustomizeKeyboardPage::showKeys()
{
    m_keys->clear();
    const UINT nID = m_chooser->currentCommand();
    const std::vector<ACCEL>& table = m_pFrame->GetAccelerators();
    for (size_t i = 0; i < table.size(); ++i) {
        // The row stores the entry's place in the whole table, not among the listed keys: with
        // commands 10, 20, 10 in the table, command 10 gets rows holding 0 and 2. Command 0 means
        // no choice and lists nothing.
        if (table[i].cmd == nID && nID != 0) {
            auto* item = new QListWidgetItem(AfxAcceleratorText(table[i]), m_keys);
            item->setData(Qt::UserRole, qulonglong(i));
        }
    }
}

void CCustomizeKeyboardPage::assign()
{
    const UINT nID = m_chooser->currentCommand();
    const std::optional<ACCEL> key = m_newKey->key();
    if (nID == 0 || !key)
        return;
    // A key sends one command: whichever had it gives it up.
    std::vector<ACCEL> table;
    for (const ACCEL& accel : m_pFrame->GetAccelerators()) {
        // If command 10 has this key and command 20 is to get it, the entry of 10 is left out here
        // and one for 20 is appended below; other keys of 10 stay. ACCEL_LAST is cleared from the
        // copies, since the new entry goes behind them.
        if (!sameKey(accel, *key))
            table.push_back({BYTE(accel.fVirt & ~ACCEL_LAST), accel.key, accel.cmd});
    }
    table.push_back({BYTE(key->fVirt), key->key, WORD(nID)});
    m_pFrame->SetAccelerators(std::move(table));
    m_newKey->clearKey();
    showKeys();
}

void CCustomizeKeyboardPage::removeSelected()
{
    const QListWidgetItem* item = m_keys->currentItem();
    if (!item)
        return;
    std::vector<ACCEL> table = m_pFrame->GetAccelerators();
    const size_t index = item->data(Qt::UserRole).toULongLong();
    // The index dates from the last showKeys, so it is checked against the table as it is now;
    // past the end, nothing is erased.
    if (index < table.size())
        table.erase(table.begin() + qsizetype(index));
    m_pFrame->SetAccelerators(std::move(table));
    showKeys();
}

void CCustomizeKeyboardPage::resetAll()
{
    // This brings back the keys of all commands, not just the chosen one's. If no table can be
    // loaded, the current keys stay.
    if (std::optional<std::vector<ACCEL>> table = AfxLoadAccelerators(m_pFrame->m_nIDHelp))
        m_pFrame->SetAccelerators(std::move(*table));
    showKeys();
}
