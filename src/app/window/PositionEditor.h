#pragma once

#include "AprsPosition.h"
#include "AprsSymbols.h"

#include <QDialog>
#include <functional>
#include <optional>
#include <variant>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QSpinBox;

namespace rq817 {

class WorldMap;

// Makes the virtual GPS's position text from what people know of a place: its
// latitude and longitude (decimal degrees or degrees and minutes) or its Maidenhead
// locator, the symbol, and the station's power, height, gain and direction. The
// text it starts from is read back into those fields, and what the fields do not
// show (another extension, a comment) is kept as it was. Every mistake is named in a
// line under the fields, and OK waits until there is none.
class PositionEditor : public QDialog
{
    Q_OBJECT
public:
    // Asks the user for a symbol, starting from the one shown; none when cancelled.
    using SymbolChooser =
        std::function<std::optional<AprsSymbol>(QWidget *parent, const AprsSymbol &current)>;

    // `maxLength`: the most characters the position box holds. Without a chooser the
    // symbol is typed into its two boxes only.
    PositionEditor(const QString &text, int maxLength, SymbolChooser chooser,
                   QWidget *parent = nullptr);

    // The position text the fields make; empty while there is a mistake.
    QString text() const;
    // The first mistake in the fields, in plain words; empty when there is none.
    QString mistake() const { return m_mistake; }

private:
    void fillFrom(const AprsPosition &position);
    void showCoordinates(const Coordinates &point);
    void latitudeOrLongitudeTyped();
    using AngleReader = std::variant<double, QString> (*)(const QString &);
    void spreadWholePosition(QLineEdit *box, AngleReader read);
    void locatorTyped();
    void pointPicked(const Coordinates &point);
    void chooseSymbol();
    void changed();
    void update();
    std::variant<Coordinates, QString> coordinates() const;
    std::variant<AprsSymbol, QString> symbol() const;
    std::optional<Phg> phg() const;

    int m_maxLength;
    SymbolChooser m_chooser;
    QString m_openingMistake; // the box's text, unreadable, until the first change
    QString m_unchangedText;  // the box's text, read, until the first change
    bool m_locatorTyped = false;
    QString m_text;
    QString m_mistake;

    QLineEdit *m_latitude;
    QLineEdit *m_longitude;
    QLineEdit *m_locator;
    WorldMap *m_world;
    WorldMap *m_closeUp;
    QLineEdit *m_table;
    QLineEdit *m_code;
    QLabel *m_symbolName;
    QPushButton *m_chooseSymbol;
    QCheckBox *m_messaging;
    QComboBox *m_ambiguity;
    QLineEdit *m_rest; // what follows the symbol but a PHG extension
    QCheckBox *m_withPhg;
    QSpinBox *m_power;
    QSpinBox *m_height;
    QComboBox *m_heightUnit;
    QSpinBox *m_gain;
    QComboBox *m_direction;
    QLabel *m_phgSent;
    QLineEdit *m_result;
    QLabel *m_decoded;
    QLabel *m_mistakeLine;
    QPushButton *m_ok;
};

} // namespace rq817
