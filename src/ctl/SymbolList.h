#pragma once

#include "AprsSymbols.h"

#include <QString>
#include <QVector>

namespace rq817 {

// The symbols as lines in aligned columns: the table and code as a position report
// carries them, the name, and the suggested SSID where the conventions give one.
QString symbolList(const QVector<AprsSymbol> &symbols);

} // namespace rq817
