#pragma once

#include <QWidget>
#include <deque>

class QPlainTextEdit;
class QTimer;

namespace rq817 {

class FileDialogs;
class TrafficLog;

// A window of its own showing what crossed the port, both directions, with times,
// as text and as hex. Hidden it does nothing at all; shown, it brings itself up to
// date a few times a second, so that it keeps up with the line whatever comes.
// Its text is bounded in characters and pieces, whatever the size of each piece.
class TrafficView : public QWidget
{
    Q_OBJECT
public:
    // Characters kept on screen, about 2 MiB of text, in no more pieces than the log
    // keeps (every line costs memory of its own); the log keeps its own recent end for
    // saving. A piece takes up to seven characters a byte, so this shows less traffic
    // than the log keeps.
    static constexpr qsizetype MaxCharacters = 1 << 20;

    TrafficView(TrafficLog &log, FileDialogs &files, QWidget *parent = nullptr);

    QString shownText() const;

protected:
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private:
    void catchUp();
    void save();

    TrafficLog &m_log;
    FileDialogs &m_files;
    QPlainTextEdit *m_text;
    QTimer *m_catchUp;
    QMetaObject::Connection m_listening;
    qint64 m_shown = 0; // pieces of the log shown so far, counting all ever added
    // The characters each piece on screen takes, with the line break after it, oldest
    // first, so that the oldest can go whole.
    std::deque<qsizetype> m_shownCharacters;
    qsizetype m_characters = 0; // their sum: the document's character count
};

} // namespace rq817
