#pragma once
// The self-check of a document the window built, by the command line's check: drawn at the
// check's resolution, every code read back, measured and graded. It speaks the check's own
// texts; the window turns them into its own where it shows them.

#include <QString>

#include <functional>

#include "check/report/check_document.h"

namespace kt {

// What the check finds on the document that read gives, the text copy puts on the clipboard,
// or why it could not check it; read is called on the check's thread, so that a document too
// large for memory is refused rather than fatal. progress is told tiles done of tiles and
// answers whether to go on; it is called from the thread that runs the check.
check::Result<check::DocumentCheck> checkBuiltDocument(
    const std::function<QString()>& read, const std::function<bool(int, int)>& progress);

}  // namespace kt
