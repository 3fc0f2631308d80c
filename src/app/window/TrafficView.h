#pragma once

#include <QWidget>

class QPlainTextEdit;
class QTimer;

namespace rq817 {

class FileDialogs;
class TrafficLog;

// A window of its own showing what crossed the port, both directions, with times,
// as text and as hex. Hidden it does nothing at all; shown, it brings itself up to
// date a few times a second, so that it keeps up with the line whatever comes.
// Its history is bounded like the log's.
class TrafficView : public QWidget
{
    Q_OBJECT
public:
    // Lines kept on screen; the log keeps its own recent end for saving.
    static constexpr int MaxLines = 40000;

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
};

} // namespace rq817
