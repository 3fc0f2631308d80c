#pragma once

#include "ExitStatus.h"
#include "Verification.h"

#include <QString>

namespace rq817 {

// A verify for people: every value with what was written, what the tracker holds and
// whether they agree, in aligned columns, then the one-line summary.
QString verificationTable(const Verification &verification);

// Success when the tracker holds every value written, ValuesDiffer otherwise.
ExitStatus verificationStatus(const Verification &verification);

} // namespace rq817
