/*
 * Fills a list with the commands of the category picked in a combo box and tells callers which one
 * is selected. Each row keeps its command number under Qt::UserRole, and both currentCommand and
 * the drag data read it from there, never from the shown name. A change of category empties the
 * list and fills it again from the kept commands.
 */
#include "CustomizeCommandChooser.h"
#include "CustomizeStrings.h"
#include "MFCToolBar.h"
#include "StringTable.h"
#include <QComboBox>
#include <QLabel>
#include <QListWidget>
#include <QMimeData>
#include <QVBoxLayout>

namespace {

// A list whose dragged items carry their commands, to be copied onto a bar.
class CommandList : public QListWidget {
public:
    using QListWidget::QListWidget;

protected:
    QStringList mimeTypes() const override { return {QString::fromLatin1(CMFCToolBar::kCommandMimeType)}; }
    QMimeData* mimeData(const QList<QListWidgetItem*>& items) const override
    {
        // Packing the first item is enough because the chooser sets the list to single selection.
        // Without items the result is null, and Qt then starts no drag.
        return items.isEmpty() ? nullptr : CCustomizeCommandChooser::CommandMimeData(items.front()->data(Qt::UserRole).toUInt());
    }
};

} // namespace

CCustomizeCommandChooser::CCustomizeCommandChooser(CCustomizeCommands commands, bool bDragCommands, QWidget* parent)
    : QWidget(parent)
    , m_commands(std::move(commands))
    , m_categories(new QComboBox(this))
    , m_list(new CommandList(this))
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* categoriesLabel = new QLabel(AfxLoadString(AFX_IDS_CUSTOMIZE_CATEGORIES), this);
    categoriesLabel->setBuddy(m_categories);
    auto* listLabel = new QLabel(AfxLoadString(AFX_IDS_CUSTOMIZE_COMMAND_LIST), this);
    listLabel->setBuddy(m_list);
    layout->addWidget(categoriesLabel);
    layout->addWidget(m_categories);
    layout->addWidget(listLabel);
    layout->addWidget(m_list, 1);

    for (const CCustomizeCommands::Category& category : m_commands.categories)
        m_categories->addItem(category.name);
    m_list->setSelectionMode(QAbstractItemView::SingleSelection);
    if (bDragCommands) {
        m_list->setDragEnabled(true);
        m_list->setDragDropMode(QAbstractItemView::DragOnly);
        m_list->setDefaultDropAction(Qt::CopyAction);
    }
    // Connected after the combo is filled, so adding the categories calls nothing and the next
    // line shows the first one itself. Without categories the index is -1 and the list stays
    // empty.
    connect(m_categories, &QComboBox::currentIndexChanged, this, [this](int index) { showCategory(index); });
    showCategory(m_categories->currentIndex());
}

void CCustomizeCommandChooser::showCategory(int index)
{
    m_list->clear();
    if (index < 0 || index >= int(m_commands.categories.size()))
        return;
    for (const UINT nID : m_commands.categories[size_t(index)].commands) {
        // Naming the list as parent appends the item and hands it over, so clear() deletes it.
        auto* item = new QListWidgetItem(AfxLoadCommandName(nID), m_list);
        item->setData(Qt::UserRole, nID);
        if (const auto image = m_commands.images.find(nID); image != m_commands.images.end())
            item->setIcon(image->second);
    }
}

UINT CCustomizeCommandChooser::currentCommand() const
{
    const QListWidgetItem* item = m_list->currentItem();
    return item ? item->data(Qt::UserRole).toUInt() : 0;
}

QMimeData* CCustomizeCommandChooser::CommandMimeData(UINT nID)
{
    auto* data = new QMimeData;
    // The number travels as text: command 1234 becomes the four bytes "1234".
    data->setData(QString::fromLatin1(CMFCToolBar::kCommandMimeType), QByteArray::number(nID));
    return data;
}
