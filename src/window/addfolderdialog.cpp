/*
 * Asks for a folder, name patterns and whether to go into subfolders. The widgets themselves hold
 * the answer: the getters read them at the time of the call, so Cancel undoes nothing and the
 * caller must look at the dialog's result first. A change of the folder text, typed or browsed,
 * runs Check, which decides whether Add can be pressed.
 */
#include "addfolderdialog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QFileInfo>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QVBoxLayout>

namespace trovane::app {

QStringList FolderPatterns(const QString& aChoice)
{
    // A choice from the list carries its patterns in brackets.
    QString patterns = aChoice;
    // For "Text files (*.txt)" open is 11 and the size 18, so mid(12, 5) gives "*.txt". Text that
    // does not end in a bracket is taken whole, as typed.
    if (const qsizetype open = aChoice.lastIndexOf(QLatin1Char('('));
        open >= 0 && aChoice.endsWith(QLatin1Char(')')))
        patterns = aChoice.mid(open + 1, aChoice.size() - open - 2);
    // A run of semicolons, commas and white space is one separator: "*.md; *.txt" gives two
    // patterns, with no empty one between them.
    QStringList list =
        patterns.split(QRegularExpression(QStringLiteral("[;,\\s]+")), Qt::SkipEmptyParts);
    // "All files (*)" thus ends as an empty list, the same as blank text.
    list.removeAll(QStringLiteral("*"));
    return list;
}

TAddFolderDialog::TAddFolderDialog(const QString& aFolder, QWidget* aParent) : QDialog(aParent)
{
    setWindowTitle(tr("Add Folder"));
    FolderEdit = new QLineEdit(aFolder, this);
    auto* browse = new QPushButton(tr("&Browse..."), this);
    FilesBox = new QComboBox(this);
    FilesBox->setEditable(true);
    FilesBox->addItems({tr("All files (*)"), tr("Text files (*.txt)"),
                        tr("Subtitles (*.srt *.sub *.ass *.ssa *.vtt)"), tr("Tables (*.csv *.tsv)"),
                        tr("Source code (*.c *.h *.cpp *.hpp *.cs *.java *.js *.py *.pas)")});
    FilesBox->setToolTip(tr("Name patterns, separated by spaces or semicolons"));
    SubfoldersBox = new QCheckBox(tr("Include &subfolders"), this);
    SubfoldersBox->setChecked(true);
    SubfoldersBox->setToolTip(tr("Hidden folders and links to folders are left out"));

    // Created without a parent: the layouts they are added to take them over, and the dialog owns
    // the outermost one.
    auto* folderRow = new QHBoxLayout;
    folderRow->addWidget(FolderEdit, 1);
    folderRow->addWidget(browse);
    auto* form = new QFormLayout;
    form->addRow(tr("&Folder:"), folderRow);
    form->addRow(tr("F&iles:"), FilesBox);
    form->addRow(QString(), SubfoldersBox);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    buttons->button(QDialogButtonBox::Ok)->setText(tr("&Add"));
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(buttons);

    connect(browse, &QPushButton::clicked, this, &TAddFolderDialog::Browse);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(FolderEdit, &QLineEdit::textChanged, this, &TAddFolderDialog::Check);
    fOk = buttons->button(QDialogButtonBox::Ok);
    // The folder text was set before textChanged was connected, so the first state of Add is
    // settled here. It must follow the line that sets fOk, which Check uses.
    Check();
}

QString TAddFolderDialog::Folder() const
{
    return FolderEdit->text();
}

QStringList TAddFolderDialog::Patterns() const
{
    return FolderPatterns(FilesBox->currentText());
}

bool TAddFolderDialog::Subfolders() const
{
    return SubfoldersBox->isChecked();
}

void TAddFolderDialog::Browse()
{
    const QString folder = QFileDialog::getExistingDirectory(this, tr("Add Folder"), Folder());
    // Empty when the user cancels; the folder already entered then stays. Otherwise setText leads
    // to Check through textChanged.
    if (!folder.isEmpty())
        FolderEdit->setText(folder);
}

void TAddFolderDialog::Check()
{
    // Add only what is a folder.
    fOk->setEnabled(QFileInfo(Folder()).isDir());
}

} // namespace trovane::app
