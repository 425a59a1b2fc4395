#include "commands/separator.h"

#include "commands/messages.h"
#include "commands/text_size.h"
#include "core/text.h"
#include "toolkit/busy.h"

namespace kt {

void openSeparatorWindow(Toolkit& ui)
{
    ui.openSeparatorWindowModally();
}

void convertSeparators(Toolkit& ui)
{
    const BusyCursor busy(ui);
    const Text lines = replaceText(ui.editText(Control::SourceTextEdit),
                                   ui.editText(Control::SeparatorEdit), "\r\n");
    if (!boxTakes(textSizeOf(lines))) {
        ui.showMessage(conversionTooLargeMessage(), ErrorTitle, MessageIcon::Error,
                       MessageOwner::None);
        return;
    }
    // The source box, about to close, gives back what it holds before the list grows.
    ui.setEditText(Control::SourceTextEdit, Text());
    ui.setEditText(Control::CodeListEdit, lines);
    ui.closeSeparatorWindow();
}

}  // namespace kt
