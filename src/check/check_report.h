#pragma once
// The self-check's findings as a table for people or as JSON for programs.

#include <QByteArray>
#include <QString>

#include "check/check_document.h"

namespace kt::check {

// One line a code, then one line for each failure, naming the code.
QString checkTable(const DocumentCheck& check);

QByteArray checkJson(const DocumentCheck& check, const QString& file, double dpi);

}  // namespace kt::check
