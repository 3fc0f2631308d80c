#pragma once

#include <QComboBox>
#include <QFont>
#include <optional>

namespace rq817 {

// A settings list or the port box. Typed text stays exactly as typed: Qt's default
// completer would complete it ("-4" to "-45") and change its case ("com4" to "COM4").
// picked() is raised for a pick from the list only: in the open list, by mouse or
// keys, or with the arrow keys or the wheel on the closed box. Leaving the box, or
// Enter, while the typed text equals an item makes Qt raise activated() as well; that
// is no pick.
class ListBox : public QComboBox
{
    Q_OBJECT
public:
    explicit ListBox(bool editable, QWidget *parent = nullptr);

    // A few words shown after an item in the open list, and read out with it: "COM3
    // CP2102 USB to UART (0001)". The item's text stays the bare name: it is what a
    // pick puts in the box, what findText() finds and what is typed.
    void setItemNote(int index, const QString &note);

    // The font of the text and of the open list. A font set on a box builds its open
    // list at once; this one reaches the list when it first opens.
    void setTextFont(const QFont &font);

    void showPopup() override;

Q_SIGNALS:
    void picked();
    // The list is about to open: a moment to bring its items up to date.
    void aboutToShowPopup();

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;

private:
    void fitPopupToNotes();

    bool m_endingTyping = false;
    bool m_hasNotes = false;
    std::optional<QFont> m_listFont;
};

} // namespace rq817
