#pragma once
// Handing the unit to the outside world: the mail request to the firm, the
// drawing on the clipboard and the choice of the data sheet to print.
#include <string>

#include "model/Model.h"
#include "platform/Desktop.h"
#include "platform/Prompt.h"

namespace qo {

// The mail request as a "mailto:" address: the edition's mailbox, the
// customer of the project information in the subject and the designation of
// the status panel in the body, in the language. Subject and body are
// percent-encoded as UTF-8, so "&", "?", "#" or blanks in a text stay text.
std::string MailRequest(const Model& m);

// The Send command: hands the request to the desktop's mail handler; a
// failure is reported ("Сообщение не отправлено из-за возникшей ошибки: ").
void mnuMsg_Click(const Model& m, Shell& shell, Prompt& prompt);

// The surface whose picture the copy command takes: the unit drawing for
// sectional and compact units, the duct-line drawing for monoblock, mini and
// duct-line units; "" for the families without a drawing.
std::string DrawingSurface(int unitType);

// The Copy command: clears the clipboard and puts the family's drawing on
// it; a failure is reported.
void mnuCopyG_Click(const Model& m, Clipboard& clipboard, Prompt& prompt);

// The data-sheet windows the print command opens; they are modal.
class PrintWindows {
public:
    virtual ~PrintWindows() = default;
    virtual void ShowPrintV() = 0;   // the two-page sectional sheet
    virtual void ShowPrint() = 0;    // the one-page sectional sheet
    // The channel-unit sheet; true when it was left with its print button.
    virtual bool ShowPrintVOV() = 0;
    // Prints page 1 of the channel-unit sheet as many times as the printer
    // set-up asked, each copy on its own page.
    virtual void PrintPic() = 0;
};

// The Print command: the two-page sheet for edition 5 whatever the family,
// the one-page sheet for sectional and compact units, the channel-unit sheet
// (printed when asked) for the monoblock, mini, duct-line and roof-fan
// families, nothing for axial fans.
void mnuPrint_Click(Model& m, PrintWindows& windows);

} // namespace qo
