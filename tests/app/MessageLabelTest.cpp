// The status line never cuts a sentence unseen: what does not fit ends in "…", and the
// whole message is in its tooltip, its accessible name and one key away.
#include "MessageLabel.h"
#include "WindowFixture.h"

#include <QAccessible>
#include <QApplication>
#include <QTest>
#include <gtest/gtest.h>

using namespace rq817;
using namespace rq817::test;

namespace {

const QChar Ellipsis(0x2026);

class MessageLabelInTheWindow : public ActiveWindowTest
{
protected:
    MessageLabel *line() const { return find<MessageLabel>("statusLine"); }

    // Every line shown lies inside the line's room, so nothing is clipped unseen.
    void expectShownWithinRoom() const
    {
        const QStringList shown = line()->text().split(QLatin1Char('\n'));
        const QFontMetrics metrics = line()->fontMetrics();
        EXPECT_LE(shown.size() * metrics.lineSpacing(), line()->contentsRect().height());
        for (const QString &text : shown)
            EXPECT_LE(metrics.horizontalAdvance(text), line()->contentsRect().width())
                << qPrintable(text);
    }
};

TEST_F(MessageLabelInTheWindow, AMessageTooLongForTheRoomEndsInAnEllipsisAndIsWholeElsewhere)
{
    // A path has no blank to break at: it is broken where the line ends.
    const QString path = QStringLiteral("/home/someone/") + QStringLiteral("folder/").repeated(30) +
                         QStringLiteral("RUDEdar.ini");
    const QString message =
        QStringLiteral("Connection is successful\r\nRead successfully\r\n"
                       "(COM1 could not be stored in %1: it is locked by another program.)")
            .arg(path);
    w->setStatus(message);
    const QString whole = QString(message).replace(QLatin1String("\r\n"), QLatin1String("\n"));

    ASSERT_TRUE(line()->isCut());
    expectShownWithinRoom();
    EXPECT_TRUE(line()->text().startsWith(QLatin1String("Connection is successful\nRead")));
    EXPECT_TRUE(line()->text().endsWith(Ellipsis)) << qPrintable(line()->text());
    EXPECT_EQ(line()->toolTip(), whole) << "one hover away";
    EXPECT_EQ(QAccessible::queryAccessibleInterface(line())->text(QAccessible::Name), whole);

    // One key away, where it can be selected and copied; Escape puts it away.
    QTest::keyClick(w, Qt::Key_M, Qt::ControlModifier);
    auto *popup = qobject_cast<QLabel *>(QApplication::activePopupWidget());
    ASSERT_TRUE(popup);
    EXPECT_EQ(popup->text(), whole);
    EXPECT_TRUE(popup->textInteractionFlags() & Qt::TextSelectableByKeyboard);
    EXPECT_GE(popup->height(), popup->heightForWidth(popup->width()));
    QTest::keyClick(popup, Qt::Key_Escape);
    EXPECT_FALSE(QApplication::activePopupWidget());

    // A click on the cut line shows it too.
    QTest::mouseClick(line(), Qt::LeftButton, {}, QPoint(10, 5));
    ASSERT_TRUE(QApplication::activePopupWidget());
    QApplication::activePopupWidget()->close();
}

TEST_F(MessageLabelInTheWindow, AMessageThatFitsIsShownAsItIs)
{
    for (const char *message : {"Default Load Successed", "Connection is successful\r\nRead "
                                                          "successfully (kept as X.json)"}) {
        SCOPED_TRACE(message);
        w->setStatus(QLatin1String(message));
        EXPECT_FALSE(line()->isCut());
        EXPECT_EQ(line()->text(), QString(QLatin1String(message)).replace("\r\n", "\n"));
        EXPECT_TRUE(line()->toolTip().isEmpty()) << "nothing hidden to tell";
        expectShownWithinRoom();
    }
    // One long sentence wraps between words onto the second line.
    const QString sentence =
        QStringLiteral("The tracker may hold a mix of old and new settings; writing again mends "
                       "it, and the status line says so in words a user reads whole.");
    w->setStatus(sentence);
    EXPECT_FALSE(line()->isCut());
    EXPECT_EQ(line()->text().count(QLatin1Char('\n')), 1);
    EXPECT_EQ(QString(line()->text()).replace(QLatin1Char('\n'), QString()), sentence);
    expectShownWithinRoom();
}

} // namespace
