#include "TrafficView.h"

#include "FileDialogs.h"
#include "TrafficLog.h"

#include <QDir>
#include <QFontDatabase>
#include <QHBoxLayout>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QShortcut>
#include <QTimer>
#include <QVBoxLayout>

namespace rq817 {

TrafficView::TrafficView(TrafficLog &log, FileDialogs &files, QWidget *parent)
    : QWidget(parent, Qt::Window)
    , m_log(log)
    , m_files(files)
    , m_text(new QPlainTextEdit)
    , m_catchUp(new QTimer(this))
{
    setObjectName(QStringLiteral("TrafficView"));
    setWindowTitle(QStringLiteral("Port traffic"));
    resize(720, 420);

    m_text->setObjectName(QStringLiteral("TrafficText"));
    m_text->setReadOnly(true);
    m_text->setLineWrapMode(QPlainTextEdit::NoWrap);
    m_text->setMaximumBlockCount(MaxLines);
    m_text->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    m_text->setAccessibleName(QStringLiteral("Port traffic"));

    auto *save = new QPushButton(QStringLiteral("Save..."));
    save->setObjectName(QStringLiteral("TrafficSave"));
    connect(save, &QPushButton::clicked, this, &TrafficView::save);
    auto *clear = new QPushButton(QStringLiteral("Clear"));
    clear->setObjectName(QStringLiteral("TrafficClear"));
    connect(clear, &QPushButton::clicked, this, [this] {
        m_log.clear();
        m_text->clear();
    });
    auto *close = new QPushButton(QStringLiteral("Close"));
    connect(close, &QPushButton::clicked, this, &QWidget::close);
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
    const qint64 fresh = m_log.added() - m_shown;
    // Only what the log still keeps, and no more than the screen keeps.
    const auto count = static_cast<std::size_t>(
        std::min<qint64>({fresh, static_cast<qint64>(pieces.size()), MaxLines / 2}));
    QString text;
    for (auto it = pieces.end() - static_cast<std::ptrdiff_t>(count); it != pieces.end(); ++it) {
        if (!text.isEmpty())
            text += QLatin1Char('\n');
        text += TrafficLog::format(*it);
    }
    m_shown = m_log.added();
    if (!text.isEmpty())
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
