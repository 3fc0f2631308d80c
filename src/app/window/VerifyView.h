#pragma once

#include "Verification.h"

#include <QWidget>
#include <optional>

class QLabel;
class QTableWidget;

namespace rq817 {

// A window of its own with a verify's values: field, what was written, what the
// tracker holds, and whether they agree. A differing row says so in words as well
// as in its look, so that it is found without telling colours apart.
class VerifyView : public QWidget
{
    Q_OBJECT
public:
    explicit VerifyView(QWidget *parent = nullptr);

    // Shows the window with this verify, brought to the front.
    void present(const Verification &verification);
    // Says that a later verify could not read the tracker, so that the table shown is
    // not taken for the tracker's present state.
    void markOutdated();

private:
    void fill();

    QLabel *m_summary;
    QTableWidget *m_table;
    std::optional<Verification> m_shown;
    bool m_outdated = false;
};

} // namespace rq817
