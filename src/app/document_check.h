#pragma once
// The self-check of a document the window built, by the command line's check: drawn at the
// check's resolution, every code read back, measured and graded.

#include <functional>

#include "toolkit/toolkit.h"

namespace kt {

// What the check finds on document, a text as copy puts it on the clipboard. progress is told
// tiles done of tiles and answers whether to go on; it is called from the thread that runs
// the check.
DocumentFindings checkBuiltDocument(const Text& document,
                                    const std::function<bool(int, int)>& progress);

}  // namespace kt
