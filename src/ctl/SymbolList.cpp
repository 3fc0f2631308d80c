#include "SymbolList.h"

#include "Columns.h"

namespace rq817 {

QString symbolList(const QVector<AprsSymbol> &symbols)
{
    QVector<QStringList> rows;
    rows.reserve(symbols.size());
    for (const AprsSymbol &symbol : symbols) {
        QStringList row{symbol.text(), symbol.displayName()};
        if (symbol.ssid)
            row << QStringLiteral("SSID -%1").arg(*symbol.ssid);
        rows << row;
    }
    return alignedColumns(rows);
}

} // namespace rq817
