#pragma once

#include "AprsSymbols.h"

#include <QDialog>
#include <optional>

class QDialogButtonBox;
class QLabel;
class QLineEdit;
class QTreeWidget;
class QTreeWidgetItem;

namespace rq817 {

// Every APRS symbol of both tables by name, its table and code, and the SSID its
// convention suggests. Typing filters by name and code; the arrow keys move in the
// list while the search box keeps the keyboard; Enter picks, Esc cancels.
class SymbolPicker : public QDialog
{
    Q_OBJECT
public:
    // `overlayRefusal` says why the place the symbol goes holds no overlay; empty
    // where an overlay can be chosen for the alternate table's symbols.
    SymbolPicker(const AprsSymbol &current, const QString &overlayRefusal = {},
                 QWidget *parent = nullptr);

    // The symbol selected, with its overlay; none while the search matches nothing.
    std::optional<AprsSymbol> chosen() const;

    // How many symbols the search leaves in the list.
    int shownCount() const;

    void accept() override;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void fillList();
    void applySearch();
    void selectionMoved();
    QTreeWidgetItem *currentShownItem() const;

    QString m_overlayRefusal;
    QLineEdit *m_search = nullptr;
    QTreeWidget *m_list = nullptr;
    QLineEdit *m_overlay = nullptr;
    QLabel *m_overlayNote = nullptr;
    QLabel *m_found = nullptr;
    QDialogButtonBox *m_buttons = nullptr;
};

// Asks for a symbol, starting at `current`; none when the user cancels.
std::optional<AprsSymbol> chooseSymbol(QWidget *parent, const AprsSymbol &current,
                                       const QString &overlayRefusal = {});

// A symbol's name as a caption begins with it: "Car".
QString symbolCaption(const AprsSymbol &symbol);

} // namespace rq817
