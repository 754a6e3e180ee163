/*
 * Joins a command chooser with draggable rows to a label below it, which shows the prompt of
 * whichever command is selected.
 */
#include "CustomizeCommandsPage.h"
#include "CustomizeCommandChooser.h"
#include "CustomizeStrings.h"
#include "StringTable.h"
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QVBoxLayout>

CCustomizeCommandsPage::CCustomizeCommandsPage(const CFrameWnd* pFrame, QWidget* parent)
    : QWidget(parent)
{
    auto* chooser = new CCustomizeCommandChooser(CCustomizeCommands::Collect(pFrame), true, this);
    auto* description = new QGroupBox(AfxLoadString(AFX_IDS_CUSTOMIZE_DESCRIPTION), this);
    auto* prompt = new QLabel(description);
    prompt->setWordWrap(true);
    prompt->setObjectName(QStringLiteral("prompt"));
    (new QVBoxLayout(description))->addWidget(prompt);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(chooser, 1);
    layout->addWidget(description);

    // The lambda asks the chooser for the command instead of using the signal's items, so a lost
    // selection arrives as 0. With the label as context, Qt drops the connection when the label is
    // destroyed.
    connect(chooser->commandList(), &QListWidget::currentItemChanged, prompt,
            [chooser, prompt] { prompt->setText(AfxLoadCommandPrompt(chooser->currentCommand())); });
}
