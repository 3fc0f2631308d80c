#pragma once

#include <QObject>
#include <QString>

class QPushButton;
class QToolButton;
class QWidget;

namespace rq817 {

class FieldControls;
class FileDialogs;
class Form;
class ShownValues;
class StatusLine;
class TrackerCore;
class WindowControls;

// Open File, the files used last beside it, and Save File: settings files in the
// strip below the form.
class FileActions : public QObject
{
    Q_OBJECT
public:
    struct Parts
    {
        QWidget &window;
        WindowControls &controls;
        TrackerCore &core;
        FieldControls &fields;
        ShownValues &values;
        StatusLine &status;
        FileDialogs &files;
        // Where every successful read is kept; where Open starts at first.
        QString backupFolder;
        // The list of settings files used last; empty keeps none.
        QString recentFilesList;
    };

    FileActions(Form &form, Parts parts);

    QPushButton *openButton() const { return m_openFile; }
    QToolButton *recentButton() const { return m_recentFiles; }
    QPushButton *saveButton() const { return m_saveFile; }
    // A file opened would change what a write sends; one saved would hold a read's
    // values half decoded.
    void setLocked(bool locked);

    // Shows the settings of a file, as Open File does once a file is chosen; a file
    // that cannot be used is said and changes nothing.
    void openAt(const QString &path);

private:
    void buildRecentFiles(Form &form);
    void fillRecentFiles();
    void open();
    void save(const QString &suggestedName);
    void noteUsedFile(const QString &path, const std::function<QString()> &done);
    QString openFolder() const;
    QString saveFolder() const;

    Parts m_parts;
    QPushButton *m_openFile;
    QToolButton *m_recentFiles = nullptr;
    QPushButton *m_saveFile = nullptr;
    QString m_fileFolder; // of the last file opened or saved
    QString m_saveFolder; // of the last file saved
};

} // namespace rq817
