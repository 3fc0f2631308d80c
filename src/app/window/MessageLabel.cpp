/*
 * Shows a plain-text message in a label of fixed room, cutting what does not fit at an ellipsis.
 * The message and the details are kept whole, and fit() derives the label's text, its tooltip and
 * the cut flag from them, so it runs again after a change of either, of the size or of the font. A
 * click on a cut message opens the whole of it in a popup over the label.
 */
#include "MessageLabel.h"

#include <QEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QTextLayout>

namespace rq817 {
namespace {

// One line of the message as the room breaks it.
struct ShownLine
{
    QString text;
    // Set on the last line of a paragraph, so that lines joined again get a space only where the
    // message had a line break.
    bool endsParagraph;
};

QList<ShownLine> breakIntoLines(const QString &message, const QFont &font, int width)
{
    QTextOption option;
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    QList<ShownLine> lines;
    for (const QString &paragraph : message.split(QLatin1Char('\n'))) {
        QTextLayout layout(paragraph, font);
        layout.setTextOption(option);
        layout.beginLayout();
        const qsizetype first = lines.size();
        for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
            line.setLineWidth(width);
            lines.append({paragraph.mid(line.textStart(), line.textLength()), false});
        }
        layout.endLayout();
        // Each paragraph yields at least one line: a blank one keeps its height, and last() below
        // is sure to belong to this paragraph.
        if (lines.size() == first)
            lines.append({QString(), false});
        lines.last().endsParagraph = true;
    }
    return lines;
}

// The popup with the whole message; Escape and Enter close it, as a click elsewhere does.
class WholeMessage : public QLabel
{
public:
    explicit WholeMessage(QWidget *parent)
        : QLabel(parent, Qt::Popup)
    {
        setObjectName(QStringLiteral("WholeMessage"));
        setTextFormat(Qt::PlainText);
        setWordWrap(true);
        setAlignment(Qt::AlignLeft | Qt::AlignTop);
        setFrameShape(QFrame::Box);
        setMargin(4);
        setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
        setFocusPolicy(Qt::StrongFocus);
    }

protected:
    void keyPressEvent(QKeyEvent *event) override
    {
        if (event->key() == Qt::Key_Escape || event->key() == Qt::Key_Return ||
            event->key() == Qt::Key_Enter) {
            close();
            return;
        }
        QLabel::keyPressEvent(event);
    }
};

} // namespace

MessageLabel::MessageLabel(QWidget *parent)
    : QLabel(parent)
{
    setTextFormat(Qt::PlainText);
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // The lines are broken here, where a path may be broken too.
    setWordWrap(false);
}

void MessageLabel::setDetails(const QString &details)
{
    m_details = details;
    fit();
}

// The accessible name takes the message uncut, whatever the label has room for.
void MessageLabel::setMessage(const QString &message)
{
    m_message = message;
    setAccessibleName(message);
    fit();
}

void MessageLabel::fit()
{
    // Nothing to break: no font to measure with, which at start-up would be loaded
    // before the window shows.
    if (m_message.isEmpty()) {
        m_cut = false;
        setText(QString());
        setToolTip(m_details);
        return;
    }
    const QRect room = contentsRect().adjusted(margin(), margin(), -margin(), -margin());
    const QFontMetrics metrics(font());
    const int width = qMax(1, room.width());
    // Whole lines only, but at least one: 40 pixels at a spacing of 15 give 2, and 10 pixels still
    // give 1.
    const qsizetype roomLines = qMax(1, room.height() / metrics.lineSpacing());
    QList<ShownLine> lines = breakIntoLines(m_message, font(), width);

    m_cut = lines.size() > roomLines;
    if (m_cut) {
        // The last line shown takes the rest, cut at its "…".
        QString rest;
        for (qsizetype i = roomLines - 1; i < lines.size(); ++i) {
            rest += lines[i].text;
            if (lines[i].endsParagraph && i + 1 < lines.size())
                rest += QLatin1Char(' ');
        }
        lines.resize(roomLines);
        lines.last().text = metrics.elidedText(rest.simplified(), Qt::ElideRight, width);
    }
    QStringList shown;
    for (const ShownLine &line : lines)
        shown << line.text;
    setText(shown.join(QLatin1Char('\n')));
    // Details win over the message as tooltip; without them, only a cut message needs one.
    setToolTip(!m_details.isEmpty() ? m_details : m_cut ? m_message : QString());
}

void MessageLabel::showWhole()
{
    if (m_message.isEmpty())
        return;
    // Made at the first use and then reused, so font, text and size are set anew at each showing.
    if (!m_whole)
        m_whole = new WholeMessage(this);
    m_whole->setFont(font());
    m_whole->setText(m_message);
    m_whole->setFixedWidth(width());
    // As wide as the label and never lower than it, so the popup covers the cut text.
    m_whole->setFixedHeight(qMax(height(), m_whole->heightForWidth(width())));
    m_whole->move(mapToGlobal(QPoint(0, 0)));
    m_whole->show();
    m_whole->setFocus(Qt::PopupFocusReason);
}

void MessageLabel::resizeEvent(QResizeEvent *event)
{
    QLabel::resizeEvent(event);
    fit();
}

void MessageLabel::changeEvent(QEvent *event)
{
    QLabel::changeEvent(event);
    if (event->type() == QEvent::FontChange)
        fit();
}

void MessageLabel::mouseReleaseEvent(QMouseEvent *event)
{
    QLabel::mouseReleaseEvent(event);
    if (event->button() == Qt::LeftButton && m_cut)
        showWhole();
}

} // namespace rq817
