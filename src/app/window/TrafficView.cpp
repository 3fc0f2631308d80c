#include "TrafficView.h"

#include "FileDialogs.h"
#include "ToolWindow.h"
#include "TrafficLog.h"
#include "Translated.h"

#include <QDir>
#include <QFontDatabase>
#include <QHBoxLayout>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QShortcut>
#include <QTextCursor>
#include <QTimer>
#include <QVBoxLayout>
#include <vector>

namespace rq817 {

TrafficView::TrafficView(TrafficLog &log, FileDialogs &files, QWidget *parent)
    : QWidget(parent, Qt::Window)
    , m_log(log)
    , m_files(files)
    , m_text(new QPlainTextEdit)
    , m_catchUp(new QTimer(this))
{
    setObjectName(QStringLiteral("TrafficView"));
    closeOnEscape(this);
    resize(720, 420);

    m_text->setObjectName(QStringLiteral("TrafficText"));
    m_text->setReadOnly(true);
    m_text->setLineWrapMode(QPlainTextEdit::NoWrap);
    m_text->setUndoRedoEnabled(false); // else every line removed from the top is kept
    m_text->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));

    auto *save = new QPushButton;
    save->setObjectName(QStringLiteral("TrafficSave"));
    connect(save, &QPushButton::clicked, this, &TrafficView::save);
    auto *clear = new QPushButton;
    clear->setObjectName(QStringLiteral("TrafficClear"));
    connect(clear, &QPushButton::clicked, this, [this] {
        m_log.clear();
        m_text->clear();
        m_shownCharacters.clear();
        m_characters = 0;
    });
    auto *close = new QPushButton;
    connect(close, &QPushButton::clicked, this, &QWidget::close);
    keepTranslated(this, [this, save, clear, close] {
        setWindowTitle(tr("Port traffic"));
        m_text->setAccessibleName(tr("Port traffic"));
        save->setText(tr("Save..."));
        clear->setText(tr("Clear"));
        close->setText(tr("Close"));
    });
    new QShortcut(QKeySequence::Cancel, this, this, &QWidget::close);

    auto *buttons = new QHBoxLayout;
    buttons->addWidget(save);
    buttons->addWidget(clear);
    buttons->addStretch();
    buttons->addWidget(close);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_text);
    layout->addLayout(buttons);

    // Pieces come a byte at a time from a slow line and in floods from a fast one:
    // taking them in batches keeps the cost per piece small either way.
    constexpr int CatchUpMs = 100;
    m_catchUp->setSingleShot(true);
    m_catchUp->setInterval(CatchUpMs);
    connect(m_catchUp, &QTimer::timeout, this, &TrafficView::catchUp);
}

QString TrafficView::shownText() const
{
    return m_text->toPlainText();
}

void TrafficView::showEvent(QShowEvent *event)
{
    // A timer already running is left to run: restarting it on every piece would
    // put the update off for as long as the line keeps talking.
    QObject::disconnect(m_listening);
    m_listening = connect(&m_log, &TrafficLog::pieceAdded, m_catchUp, [this] {
        if (!m_catchUp->isActive())
            m_catchUp->start();
    });
    catchUp();
    QWidget::showEvent(event);
}

void TrafficView::hideEvent(QHideEvent *event)
{
    QObject::disconnect(m_listening);
    m_catchUp->stop();
    QWidget::hideEvent(event);
}

void TrafficView::catchUp()
{
    const auto &pieces = m_log.pieces();
    const auto fresh = static_cast<std::ptrdiff_t>(
        std::min<qint64>(m_log.added() - m_shown, static_cast<qint64>(pieces.size())));
    m_shown = m_log.added();

    // The newest first, and no more than the screen keeps: a flood of small pieces or
    // one huge piece costs no more than a screenful, and of the oldest piece that
    // finds too little room, only its end is formatted.
    std::vector<QString> texts;
    qsizetype incoming = 0; // their characters, each with its line break
    for (auto it = pieces.end(); it != pieces.end() - fresh && incoming < MaxCharacters;) {
        QString text = TrafficLog::format(*--it, MaxCharacters - incoming - 1);
        if (!texts.empty() && incoming + text.size() + 1 > MaxCharacters)
            break;
        incoming += text.size() + 1;
        texts.push_back(std::move(text));
    }
    if (texts.empty())
        return;

    // The oldest pieces on screen go, whole, before the new ones come, so that the
    // text never holds more than its bounds, not even for a moment.
    qsizetype gone = 0;
    while (!m_shownCharacters.empty() &&
           (m_characters + incoming > MaxCharacters ||
            m_shownCharacters.size() + texts.size() > TrafficLog::MaxPieces)) {
        gone += m_shownCharacters.front();
        m_characters -= m_shownCharacters.front();
        m_shownCharacters.pop_front();
    }
    if (gone > 0 && m_shownCharacters.empty()) {
        m_text->clear();
    } else if (gone > 0) {
        QTextCursor top(m_text->document());
        top.setPosition(static_cast<int>(gone), QTextCursor::KeepAnchor);
        top.removeSelectedText();
    }

    QString text;
    text.reserve(incoming);
    for (auto it = texts.rbegin(); it != texts.rend(); ++it) {
        if (!text.isEmpty())
            text += QLatin1Char('\n');
        text += *it;
        m_shownCharacters.push_back(it->size() + 1);
    }
    m_characters += incoming;
    m_text->appendPlainText(text);
}

void TrafficView::save()
{
    const QString path =
        m_files.saveFileName(QDir::home().filePath(QStringLiteral("rq817-traffic.txt")));
    if (path.isEmpty())
        return;
    const QString error = m_log.save(path);
    if (!error.isEmpty())
        m_files.showError(error);
}

} // namespace rq817
