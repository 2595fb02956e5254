// "Add Folder...": which folder, which of its files (a name pattern), and
// whether its subfolders too.
#pragma once

#include <QDialog>
#include <QStringList>

class QCheckBox;
class QComboBox;
class QLineEdit;
class QPushButton;

namespace trovane::app {

// The patterns a "Files:" choice names: "Subtitles (*.srt *.sub)" or a
// pattern typed in ("*.md;*.txt"); none for all files.
QStringList FolderPatterns(const QString& aChoice);

class TAddFolderDialog : public QDialog {
    Q_OBJECT

public:
    // Opens on aFolder (the last one used, or empty).
    explicit TAddFolderDialog(const QString& aFolder, QWidget* aParent = nullptr);

    QString Folder() const;
    QStringList Patterns() const;
    bool Subfolders() const;

    QLineEdit* FolderEdit;
    QComboBox* FilesBox;
    QCheckBox* SubfoldersBox;

private:
    void Browse();
    void Check();

    QPushButton* fOk;
};

} // namespace trovane::app
