#include "PositionEditor.h"

#include "ExtensionWords.h"
#include "PhgWords.h"
#include "TypedCoordinates.h"
#include "WorldMap.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>

namespace rq817 {
namespace {

constexpr double FeetPerMetre = 1 / 0.3048;

// The directions of the PHG extension, as the list offers them: the points of the
// compass in the reader's abbreviations, found by their degrees.
struct Direction
{
    struct
    {
        const char *source;
        const char *comment;
    } name;
    int degrees;
};
constexpr Direction Directions[] = {
    {QT_TRANSLATE_NOOP3("rq817::PositionEditor", "Omni", "PHG direction: all round"), 0},
    {QT_TRANSLATE_NOOP3("rq817::PositionEditor", "N", "PHG direction: compass point"), 360},
    {QT_TRANSLATE_NOOP3("rq817::PositionEditor", "NE", "PHG direction: compass point"), 45},
    {QT_TRANSLATE_NOOP3("rq817::PositionEditor", "E", "PHG direction: compass point"), 90},
    {QT_TRANSLATE_NOOP3("rq817::PositionEditor", "SE", "PHG direction: compass point"), 135},
    {QT_TRANSLATE_NOOP3("rq817::PositionEditor", "S", "PHG direction: compass point"), 180},
    {QT_TRANSLATE_NOOP3("rq817::PositionEditor", "SW", "PHG direction: compass point"), 225},
    {QT_TRANSLATE_NOOP3("rq817::PositionEditor", "W", "PHG direction: compass point"), 270},
    {QT_TRANSLATE_NOOP3("rq817::PositionEditor", "NW", "PHG direction: compass point"), 315},
};

// How much of the position the text hides: digits given as blanks.
const char *const Ambiguities[] = {
    QT_TRANSLATE_NOOP("rq817::PositionEditor", "None: to a hundredth of a minute"),
    QT_TRANSLATE_NOOP("rq817::PositionEditor", "1 digit: to a tenth of a minute"),
    QT_TRANSLATE_NOOP("rq817::PositionEditor", "2 digits: to a minute"),
    QT_TRANSLATE_NOOP("rq817::PositionEditor", "3 digits: to 10 minutes"),
    QT_TRANSLATE_NOOP("rq817::PositionEditor", "4 digits: to a degree"),
};

// Degrees and minutes, as the text holds them: "30° 35.00' N" and "114° 17.00' E".
std::pair<QString, QString> degreesMinutes(double latitude, double longitude)
{
    const QStringList both = degreesMinutesText({latitude, longitude}).split(QStringLiteral(", "));
    return {both.value(0), both.value(1)};
}

QLabel *hint(const QString &text, QWidget *parent)
{
    auto *label = new QLabel(text, parent);
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(true);
    // The window's font is sized in pixels, a dialog's own in points.
    QFont small = label->font();
    if (small.pixelSize() > 0)
        small.setPixelSize(std::max(8, small.pixelSize() * 9 / 10));
    else
        small.setPointSizeF(small.pointSizeF() * 0.9);
    label->setFont(small);
    return label;
}

} // namespace

PositionEditor::PositionEditor(const QString &text, int maxLength, SymbolChooser chooser,
                               QWidget *parent)
    : QDialog(parent)
    , m_maxLength(maxLength)
    , m_chooser(std::move(chooser))
{
    setObjectName(QStringLiteral("PositionEditorDialog"));
    setWindowTitle(tr("Position"));
    auto *layout = new QVBoxLayout(this);

    // Where: the coordinates or the locator, and the maps.
    auto *where = new QGroupBox(tr("Where"), this);
    auto *whereLayout = new QVBoxLayout(where);
    auto *fields = new QFormLayout;
    m_latitude = new QLineEdit(where);
    m_longitude = new QLineEdit(where);
    m_locator = new QLineEdit(where);
    m_locator->setMaxLength(8);
    const std::pair<QLineEdit *, const char *> named[] = {
        {m_latitude, QT_TRANSLATE_NOOP("rq817::PositionEditor", "Latitude")},
        {m_longitude, QT_TRANSLATE_NOOP("rq817::PositionEditor", "Longitude")},
        {m_locator, QT_TRANSLATE_NOOP("rq817::PositionEditor", "Locator")}};
    for (const auto &[box, name] : named) {
        box->setObjectName(QLatin1String(name));
        box->setAccessibleName(tr(name));
    }
    fields->addRow(tr("L&atitude:"), m_latitude);
    fields->addRow(tr("L&ongitude:"), m_longitude);
    fields->addRow(tr("Lo&cator:"), m_locator);
    whereLayout->addLayout(fields);
    whereLayout->addWidget(
        hint(tr("Decimal degrees (30.5833, -70.25) or degrees and minutes (30 35.00 N, 114 "
                "17.00 E); or a Maidenhead locator of 4, 6 or 8 characters (OM70do), which "
                "places the position at its centre."),
             where));
    auto *maps = new QHBoxLayout;
    m_world = new WorldMap(where);
    m_world->setObjectName(QStringLiteral("WorldMap"));
    m_world->setFixedSize(360, 180);
    m_closeUp = new WorldMap(where);
    m_closeUp->setObjectName(QStringLiteral("CloseUpMap"));
    m_closeUp->setAccessibleName(tr("Close-up map"));
    m_closeUp->setFixedSize(180, 180);
    m_closeUp->setCloseUp(6);
    m_closeUp->setLocatorSquares({4, 6});
    maps->addWidget(m_world);
    maps->addWidget(m_closeUp);
    maps->addStretch();
    whereLayout->addLayout(maps);
    layout->addWidget(where);

    // The symbol and the flags of the text.
    auto *station = new QGroupBox(tr("Symbol and text"), this);
    auto *stationLayout = new QFormLayout(station);
    auto *symbolRow = new QHBoxLayout;
    m_table = new QLineEdit(station);
    m_code = new QLineEdit(station);
    const std::pair<QLineEdit *, const char *> symbolBoxes[] = {{m_table, "SymbolTable"},
                                                                {m_code, "SymbolCode"}};
    for (const auto &[box, name] : symbolBoxes) {
        box->setObjectName(QLatin1String(name));
        box->setMaxLength(1);
        box->setFixedWidth(box->fontMetrics().horizontalAdvance(QLatin1Char('W')) * 3);
    }
    m_table->setAccessibleName(tr("Symbol table or overlay"));
    m_code->setAccessibleName(tr("Symbol code"));
    m_symbolName = new QLabel(station);
    m_symbolName->setObjectName(QStringLiteral("SymbolName"));
    m_symbolName->setTextFormat(Qt::PlainText);
    m_chooseSymbol = new QPushButton(tr("Pic&k..."), station);
    m_chooseSymbol->setObjectName(QStringLiteral("ChooseSymbol"));
    m_chooseSymbol->setVisible(bool(m_chooser));
    symbolRow->addWidget(m_table);
    symbolRow->addWidget(m_code);
    symbolRow->addWidget(m_symbolName, 1);
    symbolRow->addWidget(m_chooseSymbol);
    auto *symbolCaption = new QLabel(tr("&Symbol:"), station);
    symbolCaption->setBuddy(m_table);
    stationLayout->addRow(symbolCaption, symbolRow);
    m_messaging = new QCheckBox(tr("Takes &messages (the text begins with =)"), station);
    m_messaging->setObjectName(QStringLiteral("Messaging"));
    stationLayout->addRow(m_messaging);
    m_ambiguity = new QComboBox(station);
    m_ambiguity->setObjectName(QStringLiteral("Ambiguity"));
    for (const char *item : Ambiguities)
        m_ambiguity->addItem(tr(item));
    stationLayout->addRow(tr("Am&biguity:"), m_ambiguity);
    m_rest = new QLineEdit(station);
    m_rest->setObjectName(QStringLiteral("AfterSymbol"));
    m_rest->setAccessibleName(tr("After the symbol"));
    stationLayout->addRow(tr("A&fter the symbol:"), m_rest);
    stationLayout->addRow(hint(tr("Kept as it is: another extension (course and speed as "
                                  "088/036, range as RNG0050) or a comment."),
                               station));
    layout->addWidget(station);

    // Power, height, gain and direction.
    auto *phgBox = new QGroupBox(tr("Power, height, gain"), this);
    auto *phgLayout = new QFormLayout(phgBox);
    m_withPhg = new QCheckBox(tr("Send them (PHG &extension)"), phgBox);
    m_withPhg->setObjectName(QStringLiteral("WithPhg"));
    phgLayout->addRow(m_withPhg);
    m_power = new QSpinBox(phgBox);
    m_power->setObjectName(QStringLiteral("PhgPower"));
    m_power->setRange(0, 81);
    m_power->setSuffix(QStringLiteral(" W"));
    m_power->setValue(1); // decoders pass over a PHG of no power

    phgLayout->addRow(tr("&Power:"), m_power);
    auto *heightRow = new QHBoxLayout;
    m_height = new QSpinBox(phgBox);
    m_height->setObjectName(QStringLiteral("PhgHeight"));
    m_height->setRange(0, 99999);
    m_heightUnit = new QComboBox(phgBox);
    m_heightUnit->setObjectName(QStringLiteral("PhgHeightUnit"));
    m_heightUnit->addItems({QStringLiteral("m"), QStringLiteral("ft")});
    m_heightUnit->setAccessibleName(tr("Height unit"));
    heightRow->addWidget(m_height, 1);
    heightRow->addWidget(m_heightUnit);
    auto *heightCaption = new QLabel(tr("&Height above average terrain:"), phgBox);
    heightCaption->setBuddy(m_height);
    phgLayout->addRow(heightCaption, heightRow);
    m_gain = new QSpinBox(phgBox);
    m_gain->setObjectName(QStringLiteral("PhgGain"));
    m_gain->setRange(0, 9);
    m_gain->setSuffix(QStringLiteral(" dB"));
    phgLayout->addRow(tr("&Gain:"), m_gain);
    m_direction = new QComboBox(phgBox);
    m_direction->setObjectName(QStringLiteral("PhgDirection"));
    for (const Direction &d : Directions)
        m_direction->addItem(tr(d.name.source, d.name.comment), d.degrees);
    // The code 9, which some stations send: kept when read, and offered.
    m_direction->addItem(tr("Undefined"), PhgNoDirection);
    phgLayout->addRow(tr("&Direction:"), m_direction);
    m_phgSent = hint({}, phgBox);
    m_phgSent->setObjectName(QStringLiteral("PhgSent"));
    phgLayout->addRow(m_phgSent);
    layout->addWidget(phgBox);

    // What the box will hold.
    auto *resultLayout = new QFormLayout;
    m_result = new QLineEdit(this);
    m_result->setObjectName(QStringLiteral("PositionText"));
    m_result->setAccessibleName(tr("Position text"));
    m_result->setReadOnly(true);
    m_result->setFont(QFont(QStringLiteral("monospace")));
    resultLayout->addRow(tr("Text:"), m_result);
    layout->addLayout(resultLayout);
    m_decoded = hint({}, this);
    m_decoded->setObjectName(QStringLiteral("PositionDecoded"));
    layout->addWidget(m_decoded);
    m_mistakeLine = new QLabel(this);
    m_mistakeLine->setObjectName(QStringLiteral("PositionMistake"));
    m_mistakeLine->setTextFormat(Qt::PlainText);
    m_mistakeLine->setWordWrap(true);
    QPalette red = m_mistakeLine->palette();
    red.setColor(QPalette::WindowText, QColor(0xb0, 0x10, 0x10));
    m_mistakeLine->setPalette(red);
    layout->addWidget(m_mistakeLine);

    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    m_ok = buttons->button(QDialogButtonBox::Ok);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);

    // The fields as the text has them, before any change is watched.
    if (!text.isEmpty()) {
        const auto parsed = parsePosition(text);
        if (const auto *position = std::get_if<AprsPosition>(&parsed)) {
            fillFrom(*position);
            m_unchangedText = text;
        } else
            m_openingMistake = tr("The position box holds \"%1\", which is no position: %2 "
                                  "Fields changed make a new one.")
                                   .arg(text, std::get<QString>(parsed));
    }
    if (m_table->text().isEmpty() && m_code->text().isEmpty()) {
        m_table->setText(QStringLiteral("/"));
        m_code->setText(QStringLiteral(">"));
    }

    connect(m_latitude, &QLineEdit::textEdited, this, &PositionEditor::latitudeOrLongitudeTyped);
    connect(m_longitude, &QLineEdit::textEdited, this, &PositionEditor::latitudeOrLongitudeTyped);
    // Only once typing is done: "52.5, 1" on the way to "52.5, 13.4" is a position too.
    connect(m_latitude, &QLineEdit::editingFinished, this,
            [this] { spreadWholePosition(m_latitude, &parseLatitude); });
    connect(m_longitude, &QLineEdit::editingFinished, this,
            [this] { spreadWholePosition(m_longitude, &parseLongitude); });
    connect(m_locator, &QLineEdit::textEdited, this, &PositionEditor::locatorTyped);
    connect(m_world, &WorldMap::pointPicked, this, &PositionEditor::pointPicked);
    connect(m_closeUp, &WorldMap::pointPicked, this, &PositionEditor::pointPicked);
    connect(m_chooseSymbol, &QPushButton::clicked, this, &PositionEditor::chooseSymbol);
    for (QLineEdit *box : {m_table, m_code})
        connect(box, &QLineEdit::textChanged, this, &PositionEditor::changed);
    connect(m_messaging, &QCheckBox::toggled, this, &PositionEditor::changed);
    connect(m_ambiguity, &QComboBox::currentIndexChanged, this, &PositionEditor::changed);
    connect(m_rest, &QLineEdit::textChanged, this, &PositionEditor::changed);
    connect(m_withPhg, &QCheckBox::toggled, this, &PositionEditor::changed);
    for (QSpinBox *box : {m_power, m_height, m_gain})
        connect(box, &QSpinBox::valueChanged, this, &PositionEditor::changed);
    connect(m_direction, &QComboBox::currentIndexChanged, this, &PositionEditor::changed);
    // The height stays the same height in the other unit.
    connect(m_heightUnit, &QComboBox::currentIndexChanged, this, [this](int unit) {
        const double factor = unit == 1 ? FeetPerMetre : 1 / FeetPerMetre;
        m_height->setValue(int(std::lround(m_height->value() * factor)));
        changed();
    });
    update();
    m_latitude->setFocus();
}

void PositionEditor::fillFrom(const AprsPosition &position)
{
    showCoordinates({position.latitude, position.longitude});
    m_locator->setText(locatorFor(position.latitude, position.longitude, 6));
    m_table->setText(position.table);
    m_code->setText(position.code);
    m_messaging->setChecked(position.messaging);
    m_ambiguity->setCurrentIndex(position.ambiguity);
    const auto phg = parsePhg(position.extension);
    // Any other extension stays with the comment, as it was.
    m_rest->setText(std::holds_alternative<Phg>(phg) ? position.comment
                                                     : position.extension + position.comment);
    if (const Phg *p = std::get_if<Phg>(&phg)) {
        m_withPhg->setChecked(true);
        m_power->setValue(p->powerWatts);
        // Heights in feet are the extension's own: shown so, they come back unchanged.
        m_heightUnit->setCurrentIndex(1);
        m_height->setValue(p->heightFeet);
        m_gain->setValue(p->gainDb);
        m_direction->setCurrentIndex(m_direction->findData(p->directionDegrees));
    }
}

void PositionEditor::showCoordinates(const Coordinates &point)
{
    const auto [latitude, longitude] = degreesMinutes(point.latitude, point.longitude);
    m_latitude->setText(latitude);
    m_longitude->setText(longitude);
}

// A whole position pasted or typed into either box, as a map's "52.52, 13.40" or a
// locator, is spread over both.
void PositionEditor::spreadWholePosition(QLineEdit *box, AngleReader read)
{
    if (std::holds_alternative<double>(read(box->text())))
        return;
    // "52.52,13.40" is no pair here: a comma between digits is a decimal comma in this box.
    if (hasDecimalComma(box->text()) && !box->text().contains(QLatin1Char(';')))
        return;
    const auto whole = parseCoordinates(box->text());
    if (const Coordinates *c = std::get_if<Coordinates>(&whole)) {
        showCoordinates(*c);
        latitudeOrLongitudeTyped();
    }
}

void PositionEditor::latitudeOrLongitudeTyped()
{
    m_locatorTyped = false;
    const auto point = coordinates();
    // Beside a mistake the locator of the last good coordinates would mislead.
    const Coordinates *c = std::get_if<Coordinates>(&point);
    m_locator->setText(c ? locatorFor(c->latitude, c->longitude, 6) : QString());
    changed();
}

void PositionEditor::locatorTyped()
{
    m_locatorTyped = true;
    const auto point = coordinates();
    if (const Coordinates *c = std::get_if<Coordinates>(&point)) {
        showCoordinates(*c);
    }
    changed();
}

void PositionEditor::pointPicked(const Coordinates &point)
{
    m_locatorTyped = false;
    showCoordinates(point);
    m_locator->setText(locatorFor(point.latitude, point.longitude, 6));
    changed();
}

void PositionEditor::chooseSymbol()
{
    const auto current = symbol();
    const AprsSymbol *shown = std::get_if<AprsSymbol>(&current);
    const auto chosen =
        m_chooser(this, shown ? *shown : *symbolFor(QLatin1Char('/'), QLatin1Char('>')));
    if (!chosen)
        return;
    m_table->setText(chosen->table);
    m_code->setText(chosen->code);
}

std::variant<Coordinates, QString> PositionEditor::coordinates() const
{
    if (m_locatorTyped)
        return positionOfLocator(m_locator->text().trimmed());
    const auto latitude = parseLatitude(m_latitude->text());
    if (const QString *error = std::get_if<QString>(&latitude))
        return *error;
    const auto longitude = parseLongitude(m_longitude->text());
    if (const QString *error = std::get_if<QString>(&longitude))
        return *error;
    return Coordinates{std::get<double>(latitude), std::get<double>(longitude)};
}

std::variant<AprsSymbol, QString> PositionEditor::symbol() const
{
    const QString table = m_table->text();
    const QString code = m_code->text();
    const QString tables = tr("/ (primary), \\ (alternate) or an overlay, 0 to 9 or A to Z");
    if (table.isEmpty())
        return tr("The symbol table is missing: give %1.").arg(tables);
    if (code.isEmpty())
        return tr("The symbol code is missing: give one character from ! to ~.");
    if (!symbolFor(table[0], QLatin1Char('>')))
        return tr("The symbol table '%1' is none of %2.").arg(table, tables);
    if (auto found = symbolFor(table[0], code[0]))
        return *found;
    return tr("The symbol code '%1' is no character from ! to ~.").arg(code);
}

std::optional<Phg> PositionEditor::phg() const
{
    if (!m_withPhg->isChecked())
        return std::nullopt;
    const double feet =
        m_heightUnit->currentIndex() == 1 ? m_height->value() : m_height->value() * FeetPerMetre;
    return Phg{m_power->value(), int(std::lround(feet)), m_gain->value(),
               m_direction->currentData().toInt()};
}

// Any change makes a new text, so the box's old one, unreadable, is no mistake any more.
void PositionEditor::changed()
{
    m_openingMistake.clear();
    m_unchangedText.clear();
    update();
}

void PositionEditor::update()
{
    const bool phgShown = m_withPhg->isChecked();
    for (QWidget *w :
         std::initializer_list<QWidget *>{m_power, m_height, m_heightUnit, m_gain, m_direction})
        w->setEnabled(phgShown);

    const auto symbolRead = symbol();
    const AprsSymbol *chosenSymbol = std::get_if<AprsSymbol>(&symbolRead);
    m_symbolName->setText(chosenSymbol ? chosenSymbol->displayName() : QString());
    m_table->setToolTip(m_symbolName->text());
    m_code->setToolTip(m_symbolName->text());

    AprsPosition position;
    QString extension;
    if (const auto p = phg()) {
        extension = phgText(*p);
        // Said as the codes sent stand for it, not as typed: 39 ft goes as 40.
        const Phg sent = std::get<Phg>(parsePhg(extension));
        m_phgSent->setText(tr("Sent as %1: %2.").arg(extension, phgWords(sent)));
    } else {
        m_phgSent->setText(tr("No PHG extension: the text ends with the symbol."));
    }

    const auto point = coordinates();
    const Coordinates *where = std::get_if<Coordinates>(&point);
    const QString rest = m_rest->text();
    QString mistake = m_openingMistake;
    if (mistake.isEmpty() && !where)
        mistake = std::get<QString>(point);
    if (mistake.isEmpty() && !chosenSymbol)
        mistake = std::get<QString>(symbolRead);
    if (mistake.isEmpty() && !extension.isEmpty() && extensionKindAt(rest) != ExtensionKind::None)
        mistake = tr("The text after the symbol begins with the extension %1, and a position "
                     "carries one: uncheck PHG or remove %1.")
                      .arg(rest.left(extension.size()));

    QString text;
    if (mistake.isEmpty()) {
        position.latitude = where->latitude;
        position.longitude = where->longitude;
        position.table = chosenSymbol->table;
        position.code = chosenSymbol->code;
        position.extension = extension;
        position.comment = rest;
        position.ambiguity = m_ambiguity->currentIndex();
        position.messaging = m_messaging->isChecked();
        text = positionText(position);
        if (text.size() > m_maxLength)
            mistake = tr("The text would have %n characters; the position box holds %1.", nullptr,
                         int(text.size()))
                          .arg(m_maxLength);
    }
    // Until a field changes, the text is the box's own to the byte: a longitude left
    // unblanked beside an ambiguous latitude, say, stays so.
    if (!m_unchangedText.isEmpty() && m_unchangedText.size() <= m_maxLength) {
        mistake.clear();
        text = m_unchangedText;
    }
    m_mistake = mistake;
    m_text = mistake.isEmpty() ? text : QString();
    m_result->setText(m_text);

    QString decoded;
    if (!m_text.isEmpty()) {
        // Read back, as a receiver would: an ambiguous position is its square's corner.
        const auto back = std::get<AprsPosition>(parsePosition(m_text));
        decoded = positionInWords({back.latitude, back.longitude});
        if (chosenSymbol)
            decoded += QStringLiteral("; ") + chosenSymbol->displayName();
        if (extensionKindAt(back.extension) != ExtensionKind::Phg && !back.extension.isEmpty())
            decoded += QStringLiteral("; ") + extensionWords(back.extension);
        if (!back.comment.isEmpty())
            decoded += QStringLiteral("; ") + tr("comment \"%1\"").arg(back.comment);
    }
    m_decoded->setText(decoded);
    m_result->setAccessibleDescription(decoded);
    m_mistakeLine->setText(m_mistake);
    m_mistakeLine->setVisible(!m_mistake.isEmpty());
    m_ok->setEnabled(m_mistake.isEmpty());

    const std::optional<Coordinates> shown =
        where ? std::optional<Coordinates>(*where) : std::nullopt;
    m_world->setPoint(shown);
    m_closeUp->setPoint(shown);
    const int chars = m_locatorTyped ? m_locator->text().trimmed().size() : 6;
    m_world->setLocatorSquares({4});
    m_closeUp->setLocatorSquares(chars == 4 ? QVector<int>{4} : QVector<int>{4, chars});
}

QString PositionEditor::text() const
{
    return m_text;
}

} // namespace rq817
